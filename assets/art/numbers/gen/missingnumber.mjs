// Missing numbers: fifteen pictures, each with a carrier at every number's place (a flower, a balloon, a
// wagon...) so that a missing number leaves a plain empty plate; and the 21 number tiles below.
import { picture, at, background, writeSheet, r, Y, calmSetting, FLAGS, titleRibbon } from './sheet.mjs';

// The game's table: where each picture stands, its labels' scale and places.
export const PICTURES = [
  { place: [528, 373], scale: 1.0, at: [[170, 436], [318, 436], [469, 436], [639, 437], [814, 438], [169, 227], [316, 229], [470, 228], [637, 229], [813, 229]] },
  { place: [497, 355], scale: 1.0, at: [[151, 395], [378, 393], [610, 394], [837, 393], [157, 230], [394, 229], [627, 230]] },
  { place: [529, 359], scale: 1.0, at: [[109, 499], [250, 500], [382, 499], [500, 497], [642, 500], [776, 498], [907, 500], [142, 325], [284, 327], [417, 327], [534, 326], [676, 328], [809, 326], [941, 327]] },
  { place: [516, 357], scale: 1.0, at: [[220, 496], [363, 491], [510, 490], [658, 485], [793, 489], [288, 362], [436, 361], [581, 355], [719, 359], [221, 235], [363, 229], [510, 229], [657, 224], [793, 230]] },
  { place: [511, 355], scale: 0.8, at: [[280, 549], [479, 544], [664, 547], [842, 546], [278, 344], [472, 341], [656, 342], [829, 343]] },
  { place: [516, 357], scale: 0.7, at: [[254, 535], [325, 537], [533, 539], [699, 540], [805, 534], [191, 336], [402, 331], [540, 329], [604, 335], [811, 331]] },
  { place: [518, 352], scale: 0.7, at: [[182, 465], [407, 466], [631, 457], [853, 464], [223, 230], [444, 242], [687, 226]] },
  { place: [543, 374], scale: 0.7, at: [[189, 463], [380, 459], [555, 457], [723, 456], [914, 450], [188, 265], [377, 257], [554, 257], [721, 256], [911, 249]] },
  { place: [518, 369], scale: 0.7, at: [[90, 320], [235, 222], [409, 245], [588, 255], [773, 250], [935, 302]] },
  { place: [510, 366], scale: 0.7, at: [[120, 431], [312, 434], [510, 435], [707, 437], [898, 436], [119, 223], [312, 223], [509, 227], [709, 228]] },
  { place: [520, 364], scale: 0.8, at: [[123, 505], [236, 507], [347, 506], [461, 504], [573, 506], [687, 505], [800, 505], [912, 506], [127, 312], [240, 313], [354, 313], [467, 314], [580, 314], [692, 314], [805, 314], [919, 314]] },
  { place: [510, 375], scale: 0.8, at: [[205, 463], [359, 462], [513, 463], [667, 462], [819, 464], [195, 286], [352, 286], [511, 286], [669, 287], [826, 286]] },
  { place: [493, 372], scale: 0.9, at: [[271, 460], [425, 460], [578, 459], [732, 460], [253, 282], [414, 281], [570, 282], [727, 281]] },
  { place: [528, 371], scale: 0.7, at: [[126, 277], [276, 274], [438, 274], [598, 273], [754, 277], [905, 274]] },
  { place: [517, 371], scale: 0.7, at: [[96, 279], [233, 280], [373, 279], [513, 279], [652, 279], [792, 279], [931, 280]] },
];
const TILES = [[136, 124], [219, 123], [302, 124], [387, 124], [470, 124], [554, 124], [638, 124], [722, 124], [805, 125], [887, 125],
  [53, 45], [135, 45], [217, 45], [303, 45], [388, 44], [471, 44], [556, 44], [638, 45], [722, 44], [804, 44], [889, 45]];
// The five colours of the carriers: the palette's two-stop fill, a light tint and the outline's shade.
const COLOURS = [['rose', '#ffc7de', '#c2357a'], ['skyBlue', '#bfe6ff', '#3b8fc4'], ['gold', '#ffe680', '#cf8a12'], ['mint', '#a9eee0', '#2f9e8c'], ['lilac', '#d3b4fa', '#7c4cc0']];
const hue = (k) => { const [g, tint, edge] = COLOURS[k % 5]; return { fill: `url(#${g})`, tint, edge }; };
// the one highlight of a rounded shape, and the soft shadow under a thing that stands
const shine = (d, w = 5) => `<path d="${d}" fill="none" stroke="#fff" stroke-width="${w}" stroke-linecap="round" opacity=".8"/>`;
const shadow = (y, rx) => `<ellipse cy="${r(y)}" rx="${r(rx)}" ry="${r(rx * 0.2)}" fill="url(#floorShadow)"/>`;
const defsOwn = `<linearGradient id="missPebble" x2="0" y2="1"><stop stop-color="#f1ecf7"/><stop offset="1" stop-color="#bdb2d3"/></linearGradient>
 <linearGradient id="missCloud" x2="0" y2="1"><stop stop-color="#fff"/><stop offset="1" stop-color="#d8eeff"/></linearGradient>
 <linearGradient id="missNight" x2="0" y2="1"><stop stop-color="#4a3d8f"/><stop offset="1" stop-color="#6f5bb5"/></linearGradient>
 <linearGradient id="missEgg" x2="0" y2="1"><stop stop-color="#fffdf6"/><stop offset="1" stop-color="#f6dfc0"/></linearGradient>
 <linearGradient id="missWater" x2="0" y2="1"><stop stop-color="#dff4ff"/><stop offset="1" stop-color="#a9dcfa"/></linearGradient>`;

/** The plate a number sits on; empty, its dashed ring shows the gap. */
const plate = (R, edge) => `<circle cy="2" r="${r(R)}" fill="#3a2a4a" opacity=".12"/><circle r="${r(R)}" fill="#fffdf6" stroke="${edge}" stroke-width="3"/><circle r="${r(R - 6)}" fill="none" stroke="${edge}" stroke-width="2" stroke-dasharray="4 5" opacity=".55"/>`;

/** A five-pointed star of outer radius `o` and inner radius `i`, point up. */
function starPath(o, i) {
  let d = '';
  for (let n = 0; n < 10; n++) { const a = -Math.PI / 2 + (n * Math.PI) / 5, q = n % 2 ? i : o; d += `${n ? 'L' : 'M'}${r(Math.cos(a) * q)} ${r(Math.sin(a) * q)}`; }
  return `${d}Z`;
}

// Carriers about the number's place (local origin), with R the plate's radius, k its index and `room` the
// distance to the nearest other carrier; each keeps within about 1.8 R below its place, so that the lower
// row stays off the tile shelf.
const CARRIERS = {
  flower: (R, k) => { const { fill, edge } = hue(k); let p = '';
    for (let a = 0; a < 360; a += 45) p += `<ellipse cy="${r(-R * 1.02)}" rx="${r(R * 0.5)}" ry="${r(R * 0.52)}" transform="rotate(${a + 22.5})"/>`;
    const leaf = (s) => `<path d="M0 ${r(R * 0.9)}q${r(s * R * 0.9)} ${r(-R * 0.1)} ${r(s * R * 1.35)} ${r(R * 0.55)}q${r(-s * R * 0.7)} ${r(R * 0.35)} ${r(-s * R * 1.35)} ${r(-R * 0.55)}z" fill="url(#go)" stroke="#2c8a25" stroke-width="3"/>`;
    return `${leaf(1)}${leaf(-1)}<g fill="${fill}" stroke="${edge}" stroke-width="3">${p}</g>${shine(`M${r(-R * 0.75)} ${r(-R * 1.2)}q${r(R * 0.3)} ${r(-R * 0.45)} ${r(R * 0.75)} ${r(-R * 0.55)}`)}${plate(R, edge)}`; },
  balloon: (R, k) => { const { fill, edge } = hue(k);
    return `<path d="M0 ${r(R * 1.42)}q-7 ${r(R * 0.2)} 2 ${r(R * 0.38)}" fill="none" stroke="#8f7fb0" stroke-width="3"/>
    <ellipse cy="${r(-R * 0.05)}" rx="${r(R * 1.25)}" ry="${r(R * 1.36)}" fill="${fill}" stroke="${edge}" stroke-width="3"/><path d="M-7 ${r(R * 1.44)}l7-9 7 9z" fill="${fill}" stroke="${edge}" stroke-width="3"/>
    ${shine(`M${r(-R * 0.95)} ${r(-R * 0.55)}q${r(R * 0.2)} ${r(-R * 0.55)} ${r(R * 0.7)} ${r(-R * 0.75)}`, 6)}${plate(R, edge)}`; },
  pennant: (R, k) => { const { fill, edge } = hue(k);
    return `<path d="M${r(-R * 1.3)} ${r(-R * 1.2)}h${r(R * 2.6)}l${r(-R * 1.3)} ${r(R * 3)}z" fill="${fill}" stroke="${edge}" stroke-width="3" stroke-linejoin="round"/>
    ${shine(`M${r(-R * 1)} ${r(-R * 0.95)}l${r(R * 0.45)} ${r(R * 1.05)}`)}<circle cy="${r(-R * 1.2)}" r="4" fill="url(#gold)" stroke="#cf8a12" stroke-width="2"/>${plate(R, edge)}`; },
  hexagon: (R) => { const s = R * 1.5, h = s * 0.87;
    return `<path d="M${r(-s)} 0l${r(s / 2)} ${r(-h)}h${r(s)}l${r(s / 2)} ${r(h)}-${r(s / 2)} ${r(h)}h${r(-s)}z" fill="url(#gold)" stroke="#cf8a12" stroke-width="4" stroke-linejoin="round"/>
    ${shine(`M${r(-s * 0.62)} ${r(-h * 0.45)}l${r(s * 0.22)} ${r(-h * 0.38)}h${r(s * 0.3)}`)}${plate(R, '#cf8a12')}`; },
  fish: (R, k) => { const { fill, edge } = hue(k);
    return `<path d="M${r(R * 1.25)} 0l${r(R * 1.05)} ${r(-R * 0.8)}q${r(-R * 0.25)} ${r(R * 0.8)} 0 ${r(R * 1.6)}z" fill="${fill}" stroke="${edge}" stroke-width="3" stroke-linejoin="round"/>
    <ellipse rx="${r(R * 1.6)}" ry="${r(R * 1.02)}" fill="${fill}" stroke="${edge}" stroke-width="3"/>
    <path d="M${r(R * 0.2)} ${r(R * 0.95)}q${r(R * 0.45)} ${r(R * 0.5)} ${r(R * 0.85)} ${r(R * 0.05)}" fill="${fill}" stroke="${edge}" stroke-width="3"/>
    <circle cx="${r(-R * 1.12)}" cy="${r(-R * 0.3)}" r="${r(R * 0.2)}" fill="#3a2040"/><circle cx="${r(-R * 1.18)}" cy="${r(-R * 0.38)}" r="${r(R * 0.07)}" fill="#fff"/>
    ${shine(`M${r(-R * 0.95)} ${r(-R * 0.62)}q${r(R * 0.5)} ${r(-R * 0.32)} ${r(R * 1.1)} ${r(-R * 0.2)}`)}${plate(R * 0.9, edge)}`; },
  // two stars that stand close lean apart, so that their points pass and do not collide
  star: (R, k, room, away) => { const o = Math.min(R * 1.55, room * 0.56), i = Math.max(o * 0.5, R * 0.74 + 3), tilt = o < R * 1.5 ? away * 14 : 0;
    return `<g transform="rotate(${tilt})"><path d="${starPath(o, i)}" fill="url(#gold)" stroke="#cf8a12" stroke-width="3" stroke-linejoin="round"/>
    ${shine(`M${r(-o * 0.2)} ${r(-o * 0.62)}l${r(o * 0.12)} ${r(-o * 0.22)}`, 4)}</g><use href="#spark" transform="translate(${r(o * 0.7)} ${r(-o * 0.75)}) scale(.45)"/>${plate(R * 0.74, '#cf8a12')}`; },
  cloud: (R) => `<g fill="url(#missCloud)" stroke="#74b8e8" stroke-width="3"><circle cx="${r(-R * 1.35)}" cy="${r(R * 0.3)}" r="${r(R * 0.95)}"/><circle cx="${r(R * 1.35)}" cy="${r(R * 0.3)}" r="${r(R * 0.95)}"/><circle cy="${r(-R * 0.15)}" r="${r(R * 1.4)}"/></g>
    <rect x="${r(-R * 2.1)}" y="${r(R * 0.2)}" width="${r(R * 4.2)}" height="${r(R * 1.02)}" rx="${r(R * 0.5)}" fill="#eef7ff"/><path d="M${r(-R * 2.05)} ${r(R * 1.23)}h${r(R * 4.1)}" stroke="#74b8e8" stroke-width="3"/>
    ${shine(`M${r(-R * 0.95)} ${r(-R * 1.05)}q${r(R * 0.45)} ${r(-R * 0.45)} ${r(R * 1)} ${r(-R * 0.35)}`)}${plate(R, '#3b8fc4')}`,
  cupcake: (R, k) => { const { fill, edge } = hue(k);
    let ribs = ''; for (let x = -1; x <= 1; x += 0.5) ribs += `M${r(x * R)} ${r(R * 0.05)}l${r(x * R * 0.15)} ${r(R * 1.4)}`;
    return `${shadow(R * 1.6, R * 1.35)}<path d="M${r(-R * 1.3)} 0h${r(R * 2.6)}l${r(-R * 0.3)} ${r(R * 1.55)}h${r(-R * 2)}z" fill="url(#cream)" stroke="#d9a066" stroke-width="3" stroke-linejoin="round"/><path d="${ribs}" stroke="#e8c49c" stroke-width="3"/>
    <path d="M${r(-R * 1.5)} ${r(R * 0.1)}q${r(-R * 0.1)} ${r(-R * 1.9)} ${r(R * 1.5)} ${r(-R * 2)}q${r(R * 1.6)} ${r(R * 0.1)} ${r(R * 1.5)} ${r(R * 2)}q${r(-R * 0.75)} ${r(R * 0.35)} ${r(-R * 1.5)} 0t${r(-R * 1.5)} 0z" fill="${fill}" stroke="${edge}" stroke-width="3"/>
    <circle cy="${r(-R * 2.05)}" r="${r(R * 0.3)}" fill="url(#berry)" stroke="#b8325e" stroke-width="2.5"/><circle cx="${r(-R * 0.1)}" cy="${r(-R * 2.15)}" r="${r(R * 0.08)}" fill="#fff"/>
    ${shine(`M${r(-R * 1.15)} ${r(-R * 0.55)}q${r(R * 0.2)} ${r(-R * 0.8)} ${r(R * 0.8)} ${r(-R * 1.1)}`)}${plate(R * 0.88, edge)}`; },
  stone: (R, k) => `<ellipse cy="${r(R * 0.55)}" rx="${r(R * 2.1)}" ry="${r(R * 0.95)}" fill="none" stroke="#fff" stroke-width="3" opacity=".8"/>
    <path d="M${r(-R * 1.8)} ${r(R * 0.2)}q${r(-R * 0.1)} ${r(-R * 1.2)} ${r(R * 1.1)} ${r(-R * 1.3)}q${r(R * 1.5)} ${r(-R * 0.2)} ${r(R * 2.4)} ${r(R * 0.5)}q${r(R * 0.6)} ${r(R * 1.15)} ${r(-R * 0.6)} ${r(R * 1.45)}h${r(-R * 1.8)}q${r(-R * 1.1)} 0 ${r(-R * 1.1)} ${r(-R * 0.65)}z" fill="url(#missPebble)" stroke="#7d6f9c" stroke-width="3" transform="scale(${k % 2 ? -1 : 1} 1)"/>
    ${shine(`M${r(-R * 1.35)} ${r(-R * 0.45)}q${r(R * 0.35)} ${r(-R * 0.55)} ${r(R * 0.95)} ${r(-R * 0.6)}`)}${plate(R, '#7d6f9c')}`,
  leaf: (R, k) => `<path d="M${r(-R * 2)} 0Q${r(-R * 0.5)} ${r(-R * 2.2)} ${r(R * 2)} 0Q${r(-R * 0.5)} ${r(R * 2.2)} ${r(-R * 2)} 0z" fill="${k % 2 ? 'url(#go)' : 'url(#grass)'}" stroke="#2c8a25" stroke-width="3"/>
    <path d="M${r(-R * 1.95)} 0h${r(R * 0.9)}M${r(R * 1.05)} 0h${r(R * 0.9)}" stroke="#2c8a25" stroke-width="3"/>
    ${shine(`M${r(-R * 1.3)} ${r(-R * 0.5)}q${r(R * 0.6)} ${r(-R * 0.75)} ${r(R * 1.4)} ${r(-R * 0.85)}`)}${plate(R, '#2c8a25')}`,
  wagon: (R, k) => { const { fill, edge } = hue(k); const w = R * 2.6, engine = k % 8 === 0;
    const cab = engine
      ? `<rect x="${r(-w / 2)}" y="${r(-R * 1.75)}" width="${r(w * 0.46)}" height="${r(R * 0.9)}" rx="8" fill="${fill}" stroke="${edge}" stroke-width="3"/><rect x="${r(-w / 2 - 6)}" y="${r(-R * 1.9)}" width="${r(w * 0.46 + 12)}" height="${r(R * 0.28)}" rx="5" fill="url(#lilac)" stroke="#7c4cc0" stroke-width="3"/>
    <path d="M${r(w * 0.12)} ${r(-R * 1.15)}v${r(-R * 0.6)}h${r(-R * 0.1)}v${r(-R * 0.25)}h${r(R * 0.7)}v${r(R * 0.25)}h${r(-R * 0.1)}v${r(R * 0.6)}z" fill="url(#lilac)" stroke="#7c4cc0" stroke-width="3"/>
    <g fill="url(#missCloud)" stroke="#b9c7dd" stroke-width="2"><circle cx="${r(w * 0.42)}" cy="${r(-R * 2.15)}" r="${r(R * 0.22)}"/><circle cx="${r(w * 0.6)}" cy="${r(-R * 2.25)}" r="${r(R * 0.16)}"/></g>
    <path d="M${r(-w / 2)} ${r(R * 0.7)}l${r(-R * 0.45)} ${r(R * 0.45)}h${r(R * 0.45)}z" fill="url(#gold)" stroke="#cf8a12" stroke-width="3" stroke-linejoin="round"/>`
      : '';
    const wheel = (x) => `<circle cx="${r(x)}" cy="${r(R * 1.28)}" r="${r(R * 0.36)}" fill="#6c4a9e" stroke="#3f2a66" stroke-width="3"/><circle cx="${r(x)}" cy="${r(R * 1.28)}" r="${r(R * 0.12)}" fill="url(#gold)"/>`;
    return `${cab}<rect x="${r(-w / 2)}" y="${r(-R * 1.15)}" width="${r(w)}" height="${r(R * 2.2)}" rx="12" fill="${fill}" stroke="${edge}" stroke-width="3"/>
    ${shine(`M${r(-w / 2 + 10)} ${r(-R * 0.95)}h${r(w * 0.4)}`)}${wheel(-w / 3)}${wheel(w / 3)}${plate(R, edge)}`; },
  lilypad: (R, k) => { const q = R * 1.7, c = r(q * Math.cos(0.2)), d = r(q * Math.sin(0.2)), { fill, edge } = hue(k);
    const bloom = k % 3 === 1 ? `<g transform="translate(${r(-R * 1.2)} ${r(-R * 1.05)})" fill="${fill}" stroke="${edge}" stroke-width="2"><ellipse cx="-6" rx="6" ry="11" transform="rotate(-30)"/><ellipse cx="6" rx="6" ry="11" transform="rotate(30)"/><ellipse rx="6" ry="12"/></g>` : '';
    return `<ellipse cy="${r(R * 0.35)}" rx="${r(q * 1.12)}" ry="${r(q * 0.45)}" fill="none" stroke="#fff" stroke-width="3" opacity=".7"/>
    <path d="M0 0L${c} ${-d}A${r(q)} ${r(q)} 0 1 0 ${c} ${d}z" fill="url(#grass)" stroke="#2c7a35" stroke-width="3" stroke-linejoin="round"/>
    ${shine(`M${r(-q * 0.75)} ${r(-q * 0.35)}q${r(q * 0.25)} ${r(-q * 0.4)} ${r(q * 0.7)} ${r(-q * 0.5)}`)}${bloom}${plate(R, '#2c7a35')}`; },
  egg: (R) => `<path d="M${r(-R * 1.85)} ${r(R * 0.75)}q0 ${r(R * 1.05)} ${r(R * 1.85)} ${r(R * 1.05)}t${r(R * 1.85)} ${r(-R * 1.05)}z" fill="url(#wood)" stroke="#7a4a22" stroke-width="3"/>
    <ellipse cy="${r(-R * 0.15)}" rx="${r(R * 1.22)}" ry="${r(R * 1.5)}" fill="url(#missEgg)" stroke="#d9a066" stroke-width="3"/>
    <g fill="#e8c49c"><circle cx="${r(R * 0.75)}" cy="${r(-R * 0.95)}" r="3"/><circle cx="${r(-R * 0.3)}" cy="${r(-R * 1.3)}" r="2.5"/><circle cx="${r(R * 0.95)}" cy="${r(R * 0.35)}" r="2.5"/></g>
    <path d="M${r(-R * 1.9)} ${r(R * 0.75)}q${r(R * 1.9)} ${r(R * 0.55)} ${r(R * 3.8)} 0" fill="url(#wood)" stroke="#7a4a22" stroke-width="3"/><path d="M${r(-R * 1.4)} ${r(R * 1.2)}l${r(R * 0.6)} ${r(R * 0.25)}M${r(R * 0.3)} ${r(R * 1.35)}l${r(R * 0.7)} ${r(-R * 0.2)}" stroke="#f0c48e" stroke-width="3"/>
    ${shine(`M${r(-R * 0.85)} ${r(-R * 0.9)}q${r(R * 0.25)} ${r(-R * 0.5)} ${r(R * 0.7)} ${r(-R * 0.62)}`)}${plate(R * 0.9, '#d9a066')}`,
  duck: (R) => `<ellipse cy="${r(R * 1.2)}" rx="${r(R * 2.1)}" ry="${r(R * 0.35)}" fill="#fff" opacity=".6"/>
    <path d="M${r(-R * 1.7)} ${r(-R * 0.1)}q${r(R * 0.1)} ${r(R * 1.35)} ${r(R * 1.9)} ${r(R * 1.3)}q${r(R * 1.6)} 0 ${r(R * 1.75)} ${r(-R * 1.1)}q${r(R * 0.3)} ${r(-R * 0.6)} ${r(R * 0.2)} ${r(-R * 1)}q${r(-R * 0.6)} ${r(R * 0.55)} ${r(-R * 1.7)} ${r(R * 0.25)}z" fill="url(#gold)" stroke="#cf8a12" stroke-width="3" stroke-linejoin="round"/>
    <circle cx="${r(-R * 1.2)}" cy="${r(-R * 1.05)}" r="${r(R * 0.78)}" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/>
    <path d="M${r(-R * 1.85)} ${r(-R * 1.05)}q${r(-R * 0.55)} ${r(-R * 0.05)} ${r(-R * 0.7)} ${r(R * 0.2)}q${r(R * 0.3)} ${r(R * 0.3)} ${r(R * 0.75)} ${r(R * 0.15)}z" fill="#f7934a" stroke="#c4580e" stroke-width="2.5"/>
    <circle cx="${r(-R * 1.35)}" cy="${r(-R * 1.25)}" r="${r(R * 0.13)}" fill="#3a2040"/><circle cx="${r(-R * 1.39)}" cy="${r(-R * 1.3)}" r="${r(R * 0.05)}" fill="#fff"/><circle cx="${r(-R * 1.1)}" cy="${r(-R * 0.88)}" r="${r(R * 0.15)}" fill="#ff9ebf" opacity=".7"/>
    ${shine(`M${r(-R * 1.6)} ${r(-R * 1.45)}q${r(R * 0.2)} ${r(-R * 0.3)} ${r(R * 0.55)} ${r(-R * 0.35)}`, 4)}${plate(R * 0.92, '#cf8a12')}`,
  shirt: (R, k) => { const { fill, edge } = hue(k);
    return `<path d="M${r(-R * 0.6)} ${r(-R * 1.6)}l${r(-R * 1.05)} ${r(R * 0.55)} ${r(R * 0.4)} ${r(R * 0.85)} ${r(R * 0.35)}${r(-R * 0.15)}v${r(R * 2)}h${r(R * 1.8)}v${r(-R * 2)}l${r(R * 0.35)} ${r(R * 0.15)} ${r(R * 0.4)}${r(-R * 0.85)}${r(-R * 1.05)}${r(-R * 0.55)}q${r(-R * 0.6)} ${r(R * 0.5)} ${r(-R * 1.2)} 0z" fill="${fill}" stroke="${edge}" stroke-width="3" stroke-linejoin="round"/>
    ${shine(`M${r(-R * 0.7)} ${r(-R * 0.9)}v${r(R * 1.5)}`)}<g fill="url(#wood)" stroke="#7a4a22" stroke-width="2"><rect x="${r(-R * 0.85)}" y="${r(-R * 1.95)}" width="8" height="${r(R * 0.6)}" rx="3"/><rect x="${r(R * 0.85 - 8)}" y="${r(-R * 1.95)}" width="8" height="${r(R * 0.6)}" rx="3"/></g>${plate(R * 0.85, edge)}`; },
};

// Each picture: its carrier, and a backdrop panel (fill, edge) behind them.
const THEMES = [
  ['flower', '#e6f8d8', '#5dbd5b'], ['balloon', '#eaf7ff', '#8ecff5'], ['pennant', '#f4faff', '#9fdcff'], ['hexagon', '#fff6d6', '#e8b84a'],
  ['fish', 'url(#missWater)', '#3b8fc4'], ['star', 'url(#missNight)', '#3f2f7a'], ['cloud', '#bfe6ff', '#74c9fa'], ['cupcake', '#fff3e2', '#d9a066'],
  ['stone', 'url(#missWater)', '#3b8fc4'], ['leaf', '#f0fae8', '#7fc46e'], ['wagon', '#eef7ff', '#9fdcff'], ['lilypad', 'url(#missWater)', '#3b8fc4'],
  ['egg', '#fff6e6', '#e2b98a'], ['duck', 'url(#missWater)', '#3b8fc4'], ['shirt', '#f5fbff', '#9fdcff'],
];

function extent(pic, R) {
  const xs = pic.at.map(([x]) => x), ys = pic.at.map(([, y]) => y), pad = R * 2.6;
  // above the tile shelf and below the title's ribbon
  return { x0: Math.max(Math.min(...xs) - pad, 14), x1: Math.min(Math.max(...xs) + pad, 1010), y0: Math.max(Math.min(...ys) - pad, 176), y1: Math.min(Math.max(...ys) + pad, 572) };
}

// Lines that tie the carriers together: strings, rails, a vine, a clothes line.
function ties(n, pic, R) {
  const rows = [...new Set(pic.at.map(([, y]) => Math.round(y / 60)))];
  const rowsOf = rows.map((k) => pic.at.filter(([, y]) => Math.round(y / 60) === k));
  const line = (pts, dy, style) => `<path d="M${pts.map(([x, y]) => `${r(x)} ${r(Y(y) + dy)}`).join('L')}" fill="none" ${style}/>`;
  if (n === 3) return rowsOf.map((pts) => line(pts, -R * 1.2, 'stroke="#8f7fb0" stroke-width="4"')).join('');
  if (n === 10) return rowsOf.map((pts) => line(pts, 0, 'stroke="#2c8a25" stroke-width="9" stroke-linecap="round"') + line(pts, 0, 'stroke="#7fd36b" stroke-width="4" stroke-linecap="round"')).join('');
  if (n === 15) return rowsOf.map((pts) => line(pts, -R * 1.75, 'stroke="#8f7fb0" stroke-width="4"')).join('');
  if (n === 11) return rowsOf.map((pts) => line(pts, R * 1.68, 'stroke="#8a5a2b" stroke-width="6"') + line(pts, R * 0.2, 'stroke="#8f7fb0" stroke-width="6"')).join('');
  if (n === 8) return rowsOf.map((pts) => line(pts.map(([x, y], i) => [x + (i ? 0 : -60), y]), R * 1.6, 'stroke="#a8693a" stroke-width="12" stroke-linecap="round"')).join('');
  return '';
}

// a few twinkles on the night sky, clear of the stars
const NIGHT = [[60, 30], [180, 70], [300, 20], [420, 80], [560, 35], [690, 75], [800, 25], [900, 60]];

function fullImage(n) {
  const pic = PICTURES[n - 1], R = 32 * pic.scale + 6, [kind, fill, edge] = THEMES[n - 1];
  const e = extent(pic, R);
  const others = (x, y) => pic.at.filter(([a, b]) => a !== x || b !== y);
  const room = (x, y) => Math.min(...others(x, y).map(([a, b]) => Math.hypot(a - x, b - y)));
  // -1 when the nearest other carrier lies to the right, +1 when to the left
  const away = (x, y) => { const [a] = others(x, y).reduce((m, p) => (Math.hypot(p[0] - x, p[1] - y) < Math.hypot(m[0] - x, m[1] - y) ? p : m)); return a > x ? -1 : 1; };
  const panel = `<rect x="${r(e.x0)}" y="${r(Y(e.y1))}" width="${r(e.x1 - e.x0)}" height="${r(e.y1 - e.y0)}" rx="36" fill="${fill}" stroke="${edge}" stroke-width="5"/>
  <rect x="${r(e.x0 + 10)}" y="${r(Y(e.y1) + 10)}" width="${r(e.x1 - e.x0 - 20)}" height="${r(e.y1 - e.y0 - 20)}" rx="28" fill="none" stroke="#fff" stroke-width="3" stroke-dasharray="3 9" opacity=".7"/>`;
  const sky = kind === 'star' ? NIGHT.map(([x, y]) => `<circle cx="${r(e.x0 + x * (e.x1 - e.x0) / 960)}" cy="${r(Y(e.y1) + 14 + y * (e.y1 - e.y0 - 28) / 100)}" r="2.5" fill="#fff6c2" opacity=".8"/>`).join('') : '';
  const carriers = pic.at.map(([x, y], k) => at(x, y, CARRIERS[kind](R, k, room(x, y), away(x, y)))).join('');
  const w = Math.ceil(2 * Math.max(pic.place[0] - e.x0, e.x1 - pic.place[0]) + 120);
  const h = Math.ceil(2 * Math.max(pic.place[1] - e.y0, e.y1 - pic.place[1]) + 120);
  return picture(`View16_FullImg${n}`, pic.place, [w, h], `${panel}${sky}\n  ${ties(n, pic, R)}\n  ${carriers}`, { hidden: n !== 11 });
}

function tile(n) {
  const { tint: f, edge: e } = hue(n);
  return `<rect x="-36" y="-32" width="72" height="72" rx="18" fill="#3a2a4a" opacity=".18"/>
  <rect x="-36" y="-37" width="72" height="72" rx="18" fill="${f}" stroke="#fff" stroke-width="4"/>
  <rect x="-29" y="-30" width="58" height="58" rx="13" fill="#fffdf6" stroke="${e}" stroke-width="3"/>
  <text y="14" font-family="Fredoka" font-weight="700" font-size="${n > 9 ? 36 : 42}" text-anchor="middle" fill="${e}">${n}</text>`;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'miss', wall: ['#e8f4ff', '#f7fbff'], flags: FLAGS, floor: null,
    motif: `<g font-family="Fredoka" font-weight="600" font-size="24" fill="#fff" opacity=".9"><text x="18" y="40">1</text><text x="74" y="100">3</text></g><circle cx="90" cy="32" r="8" fill="#fff" stroke="#d6eaff" stroke-dasharray="3 3"/>`,
  });
  const shelf = `<rect x="-171" y="${Y(170)}" width="1366" height="213" fill="url(#wood)" stroke="#8a5a2b" stroke-width="4"/>
 <rect x="-171" y="${Y(170)}" width="1366" height="10" fill="#f6d3a8"/><rect x="-171" y="${Y(86)}" width="1366" height="8" rx="4" fill="#8a5a2b" opacity=".5"/>`;
  const parts = [background('MissingNumber_Bg', ` ${body}\n ${shelf}\n ${titleRibbon(515, 609, 400)}`)];
  for (let n = 1; n <= 15; n++) parts.push(fullImage(n));
  TILES.forEach((place, n) => parts.push(picture(`MathSumNo${n}`, place, [80, 80], at(...place, tile(n)))));
  return writeSheet('missingnumber.svg', 'Missing numbers: fifteen pictures with a carrier at every number, and the number tiles 0 to 20.', `${defs}\n ${defsOwn}`, parts);
}
