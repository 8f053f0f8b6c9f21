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
const COLOURS = [['#ffc7de', '#c2357a'], ['#bfe6ff', '#3b8fc4'], ['#ffe680', '#cf8a12'], ['#a9eee0', '#2f9e8c'], ['#d3b4fa', '#7c4cc0']];

/** The plate a number sits on; empty, its dashed ring shows the gap. */
const plate = (R, edge) => `<circle r="${r(R)}" fill="#fffdf6" stroke="${edge}" stroke-width="3"/><circle r="${r(R - 6)}" fill="none" stroke="${edge}" stroke-width="2" stroke-dasharray="4 5" opacity=".55"/>`;

// Carriers about the number's place (local origin), with R the plate's radius and k its index.
const CARRIERS = {
  flower: (R, k) => { const [f, e] = COLOURS[k % 5]; let p = ''; for (let a = 0; a < 360; a += 45) p += `<ellipse cy="${r(-R - 10)}" rx="${r(R * 0.5)}" ry="${r(R * 0.55)}" transform="rotate(${a})"/>`;
    return `<path d="M0 ${r(R)}v${r(R * 1.3)}" stroke="#3f9e47" stroke-width="7"/><path d="M0 ${r(R * 1.9)}q14-12 26-4q-12 12-26 4z" fill="#9fe0a0" stroke="#3f9e47" stroke-width="3"/><g fill="${f}" stroke="${e}" stroke-width="3">${p}</g>${plate(R, e)}`; },
  balloon: (R, k) => { const [f, e] = COLOURS[k % 5]; return `<path d="M0 ${r(R * 1.8)}q-8 14 4 ${r(R * 0.7)}" fill="none" stroke="#8f7fb0" stroke-width="3"/><ellipse cy="${r(R * 0.2)}" rx="${r(R * 1.4)}" ry="${r(R * 1.55)}" fill="${f}" stroke="${e}" stroke-width="4"/><path d="M-8 ${r(R * 1.75)}l8-10 8 10z" fill="${f}" stroke="${e}" stroke-width="3"/><path d="M${r(-R)} ${r(-R * 0.6)}q10-18 30-22" fill="none" stroke="#fff" stroke-width="6"/>${plate(R, e)}`; },
  pennant: (R, k) => { const [f, e] = COLOURS[k % 5]; return `<path d="M${r(-R * 1.3)} ${r(-R * 1.2)}h${r(R * 2.6)}l${r(-R * 1.3)} ${r(R * 3.2)}z" fill="${f}" stroke="${e}" stroke-width="4"/>${plate(R, e)}`; },
  hexagon: (R) => { const s = R * 1.55; return `<path d="M${r(-s)} 0l${r(s / 2)} ${r(-s * 0.87)}h${r(s)}l${r(s / 2)} ${r(s * 0.87)}-${r(s / 2)} ${r(s * 0.87)}h${r(-s)}z" fill="#ffd45a" stroke="#cf8a12" stroke-width="5"/>${plate(R, '#cf8a12')}`; },
  fish: (R, k) => { const [f, e] = COLOURS[k % 5]; return `<path d="M${r(R * 1.2)} 0l${r(R * 1.2)} ${r(-R * 0.9)}v${r(R * 1.8)}z" fill="${f}" stroke="${e}" stroke-width="4"/><ellipse rx="${r(R * 1.6)}" ry="${r(R * 1.2)}" fill="${f}" stroke="${e}" stroke-width="4"/><circle cx="${r(-R * 1.15)}" cy="${r(-R * 0.35)}" r="${r(R * 0.16)}" fill="#3a2040"/>${plate(R, e)}`; },
  star: (R) => { let d = ''; for (let i = 0; i < 10; i++) { const a = -Math.PI / 2 + (i * Math.PI) / 5, q = i % 2 ? R * 0.95 : R * 1.45; d += `${i ? 'L' : 'M'}${r(Math.cos(a) * q)} ${r(Math.sin(a) * q)}`; } return `<path d="${d}Z" fill="#ffe680" stroke="#cf8a12" stroke-width="4"/>${plate(R * 0.85, '#cf8a12')}`; },
  cloud: (R) => `<g fill="#fff" stroke="#8ecff5" stroke-width="4"><circle cx="${r(-R * 1.5)}" cy="${r(R * 0.35)}" r="${r(R * 1.05)}"/><circle cx="${r(R * 1.5)}" cy="${r(R * 0.35)}" r="${r(R * 1.05)}"/><circle cy="${r(-R * 0.1)}" r="${r(R * 1.5)}"/></g><rect x="${r(-R * 2.4)}" y="${r(R * 0.3)}" width="${r(R * 4.8)}" height="${r(R * 1.1)}" rx="${r(R * 0.55)}" fill="#fff"/>${plate(R, '#3b8fc4')}`,
  cupcake: (R, k) => { const [f, e] = COLOURS[k % 5]; return `<path d="M${r(-R * 1.5)} ${r(-R * 0.5)}q0 ${r(-R * 1.6)} ${r(R * 1.5)} ${r(-R * 1.7)}q${r(R * 1.5)} ${r(R * 0.1)} ${r(R * 1.5)} ${r(R * 1.7)}z" fill="${f}" stroke="${e}" stroke-width="4"/><path d="M${r(-R * 1.4)} ${r(-R * 0.6)}h${r(R * 2.8)}l${r(-R * 0.3)} ${r(R * 2.1)}h${r(-R * 2.2)}z" fill="#fff1dc" stroke="#d9a066" stroke-width="4"/><circle cy="${r(-R * 2.3)}" r="${r(R * 0.28)}" fill="#ff5a5f"/>${plate(R * 0.92, '#d9a066')}`; },
  stone: (R) => `<ellipse cy="${r(R * 0.3)}" rx="${r(R * 1.9)}" ry="${r(R * 1.2)}" fill="#e6e0ee" stroke="#8f7fb0" stroke-width="4"/>${plate(R, '#8f7fb0')}`,
  leaf: (R, k) => `<path d="M${r(-R * 2.1)} 0Q${r(-R * 0.4)} ${r(-R * 2.9)} ${r(R * 2.1)} 0Q${r(-R * 0.4)} ${r(R * 2.9)} ${r(-R * 2.1)} 0z" fill="${k % 2 ? '#b7ec9a' : '#9fe0a0'}" stroke="#3f9e47" stroke-width="4"/>${plate(R, '#3f9e47')}`,
  wagon: (R, k) => { const [f, e] = COLOURS[k % 5]; const w = R * 2.6;
    const body = k % 8 === 0
      ? `<rect x="${r(-w / 2)}" y="${r(-R * 1.7)}" width="${r(w * 0.5)}" height="${r(R * 1.1)}" rx="6" fill="${f}" stroke="${e}" stroke-width="4"/><rect x="${r(w * 0.1)}" y="${r(-R * 2.2)}" width="${r(R * 0.5)}" height="${r(R * 0.9)}" fill="#8f7fb0" stroke="#5b3a8a" stroke-width="3"/>`
      : '';
    return `${body}<rect x="${r(-w / 2)}" y="${r(-R * 1.15)}" width="${r(w)}" height="${r(R * 2.2)}" rx="12" fill="${f}" stroke="${e}" stroke-width="4"/><circle cx="${r(-w / 3)}" cy="${r(R * 1.25)}" r="${r(R * 0.38)}" fill="#5b3a8a"/><circle cx="${r(w / 3)}" cy="${r(R * 1.25)}" r="${r(R * 0.38)}" fill="#5b3a8a"/>${plate(R, e)}`; },
  lilypad: (R) => { const q = R * 1.7, c = r(q * Math.cos(0.16)), d = r(q * Math.sin(0.16));
    return `<path d="M0 0L${c} ${-d}A${r(q)} ${r(q)} 0 1 0 ${c} ${d}z" fill="#8ed98a" stroke="#2c7a35" stroke-width="4"/>${plate(R, '#2c7a35')}`; },
  egg: (R) => `<ellipse cy="${r(R * 1.2)}" rx="${r(R * 1.9)}" ry="${r(R * 0.7)}" fill="url(#wood)" stroke="#8a5a2b" stroke-width="4"/><ellipse cy="${r(-R * 0.1)}" rx="${r(R * 1.25)}" ry="${r(R * 1.5)}" fill="#fff8ea" stroke="#d9a066" stroke-width="4"/><path d="M${r(-R * 1.8)} ${r(R * 0.9)}q${r(R * 1.8)} ${r(R)} ${r(R * 3.6)} 0" fill="none" stroke="#8a5a2b" stroke-width="6"/>${plate(R * 0.92, '#d9a066')}`,
  duck: (R) => `<ellipse cx="${r(R * 0.2)}" cy="${r(R * 0.3)}" rx="${r(R * 1.8)}" ry="${r(R * 1.2)}" fill="#ffe680" stroke="#cf8a12" stroke-width="4"/><circle cx="${r(-R * 1.3)}" cy="${r(-R * 1.2)}" r="${r(R * 0.8)}" fill="#ffe680" stroke="#cf8a12" stroke-width="4"/><path d="M${r(-R * 2)} ${r(-R * 1.2)}l${r(-R * 0.6)} ${r(R * 0.2)} ${r(R * 0.6)} ${r(R * 0.3)}z" fill="#f2994a"/><circle cx="${r(-R * 1.4)}" cy="${r(-R * 1.4)}" r="4" fill="#3a2040"/>${plate(R, '#cf8a12')}`,
  shirt: (R, k) => { const [f, e] = COLOURS[k % 5]; return `<path d="M${r(-R * 0.6)} ${r(-R * 1.7)}l${r(-R * 1.1)} ${r(R * 0.6)} ${r(R * 0.4)} ${r(R * 0.9)} ${r(R * 0.4)}-${r(R * 0.2)}v${r(R * 2.1)}h${r(R * 1.8)}v${r(-R * 2.1)}l${r(R * 0.4)} ${r(R * 0.2)} ${r(R * 0.4)}-${r(R * 0.9)}-${r(R * 1.1)}-${r(R * 0.6)}q${r(-R * 0.6)} ${r(R * 0.5)} ${r(-R * 1.2)} 0z" fill="${f}" stroke="${e}" stroke-width="4"/><rect x="-5" y="${r(-R * 2)}" width="10" height="${r(R * 0.5)}" rx="3" fill="url(#wood)"/>${plate(R * 0.9, e)}`; },
};

// Each picture: its carrier, and a backdrop panel (fill, edge) behind them.
const THEMES = [
  ['flower', '#dff7d0', '#5dbd5b'], ['balloon', '#e6f6ff', '#8ecff5'], ['pennant', '#f2f9ff', '#9fdcff'], ['hexagon', '#fff4cc', '#e8b84a'],
  ['fish', '#cdefff', '#3b8fc4'], ['star', '#5b4a9e', '#3f2f7a'], ['cloud', '#bfe6ff', '#74c9fa'], ['cupcake', '#fff1dc', '#d9a066'],
  ['stone', '#bfe9ff', '#3b8fc4'], ['leaf', '#f0fae8', '#7fc46e'], ['wagon', '#eaf6ff', '#9fdcff'], ['lilypad', '#c4ecff', '#3b8fc4'],
  ['egg', '#fff6e6', '#e2b98a'], ['duck', '#cdefff', '#3b8fc4'], ['shirt', '#f5fbff', '#9fdcff'],
];

function extent(pic, R) {
  const xs = pic.at.map(([x]) => x), ys = pic.at.map(([, y]) => y), pad = R * 2.8;
    // above the tile shelf and below the title's ribbon
  return { x0: Math.max(Math.min(...xs) - pad, 14), x1: Math.min(Math.max(...xs) + pad, 1010), y0: Math.max(Math.min(...ys) - pad, 176), y1: Math.min(Math.max(...ys) + pad, 572) };
}

// Lines that tie the carriers together: strings, rails, a vine, a clothes line.
function ties(n, pic, R) {
  const rows = [...new Set(pic.at.map(([, y]) => Math.round(y / 60)))];
  const rowsOf = rows.map((k) => pic.at.filter(([, y]) => Math.round(y / 60) === k));
  const line = (pts, dy, style) => `<path d="M${pts.map(([x, y]) => `${r(x)} ${r(Y(y) + dy)}`).join('L')}" fill="none" ${style}/>`;
  if (n === 3) return rowsOf.map((pts) => line(pts, -R * 1.2, 'stroke="#8f7fb0" stroke-width="4"')).join('');
  if (n === 10 || n === 15) return rowsOf.map((pts) => line(pts, n === 15 ? -R * 2 : 0, `stroke="${n === 10 ? '#3f9e47' : '#8f7fb0'}" stroke-width="${n === 10 ? 8 : 4}"`)).join('');
  if (n === 11) return rowsOf.map((pts) => line(pts, R * 1.6, 'stroke="#8a5a2b" stroke-width="6"') + line(pts, R * 0.2, 'stroke="#8f7fb0" stroke-width="6"')).join('');
  if (n === 8) return rowsOf.map((pts) => line(pts.map(([x, y], i) => [x + (i ? 0 : -60), y]), R * 1.6, 'stroke="#a8693a" stroke-width="14"')).join('');
  return '';
}

function fullImage(n) {
  const pic = PICTURES[n - 1], R = 36 * pic.scale + 6, [kind, fill, edge] = THEMES[n - 1];
  const e = extent(pic, R);
  const panel = `<rect x="${r(e.x0)}" y="${r(Y(e.y1))}" width="${r(e.x1 - e.x0)}" height="${r(e.y1 - e.y0)}" rx="36" fill="${fill}" stroke="${edge}" stroke-width="5"/>`;
  const carriers = pic.at.map(([x, y], k) => at(x, y, CARRIERS[kind](R, k))).join('');
  const w = Math.ceil(2 * Math.max(pic.place[0] - e.x0, e.x1 - pic.place[0]) + 120);
  const h = Math.ceil(2 * Math.max(pic.place[1] - e.y0, e.y1 - pic.place[1]) + 120);
  return picture(`View16_FullImg${n}`, pic.place, [w, h], `${panel}\n  ${ties(n, pic, R)}\n  ${carriers}`, { hidden: n !== 11 });
}

function tile(n) {
  const [f, e] = COLOURS[n % 5];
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
  return writeSheet('missingnumber.svg', 'Missing numbers: fifteen pictures with a carrier at every number, and the number tiles 0 to 20.', defs, parts);
}
