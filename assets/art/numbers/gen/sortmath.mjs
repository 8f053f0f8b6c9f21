// Sorting sums: ten pictures a child can name, each built of parts that lie at the table's places, and
// those parts once more as the loose pieces. Every part has a calm light face where its black sum, and
// its piece's number, are written; a part may be drawn in its picture larger than its drop target
// (\`inPicture\`), and a piece may carry a face its part in the picture does not need (\`piece\`).
import { picture, at, background, writeSheet, r, Y, calmSetting, FLAGS, titleRibbon, floorShadow } from './sheet.mjs';

// The table of the game: where each picture stands, its parts' places and scale, and its pieces' places.
export const PICTURES = [
  { place: [241, 294], scale: 0.3, size: [480, 620],
    pieces: [[570, 458], [730, 457], [890, 442], [572, 202], [730, 202], [903, 224]],
    slots: [[91, 265], [237, 350], [237, 290], [384, 265], [93, 151], [379, 152]] },
  { place: [221, 304], scale: 1.0, size: [480, 620],
    pieces: [[524, 354], [678, 397], [817, 328], [660, 217]], slots: [[126, 305], [223, 311], [325, 305], [221, 464]] },
  { place: [209, 342], scale: 0.45, size: [480, 620],
    pieces: [[563, 445], [511, 285], [512, 136], [684, 131], [771, 452], [858, 285], [858, 138], [671, 300]],
    slots: [[153, 222], [130, 150], [131, 80], [208, 79], [247, 224], [288, 149], [288, 81], [203, 155]] },
  { place: [253, 301], scale: 1.0, size: [480, 620],
    pieces: [[683, 489], [893, 479], [685, 320], [806, 146]], slots: [[254, 370], [255, 229], [256, 365], [254, 170]] },
  { place: [266, 316], scale: 0.5, size: [480, 620],
    pieces: [[627, 324], [759, 417], [900, 293]], slots: [[172, 328], [257, 305], [344, 326]] },
  { place: [259, 293], scale: 0.55, size: [480, 620],
    pieces: [[679, 462], [510, 284], [515, 136], [684, 131], [887, 375], [861, 138], [671, 301]],
    slots: [[190, 397], [122, 210], [91, 133], [187, 124], [172, 301], [281, 137], [242, 230]] },
  { place: [266, 320], scale: 0.4, size: [480, 620],
    pieces: [[565, 412], [835, 366], [584, 275], [650, 134], [831, 158]],
    slots: [[194, 394], [275, 335], [209, 333], [251, 277], [320, 282]] },
  { place: [236, 291], scale: 0.65, size: [480, 620],
    pieces: [[800, 286], [589, 201], [668, 383], [539, 458]], slots: [[335, 191], [134, 191], [234, 255], [235, 369]] },
  { place: [272, 303], scale: 0.75, size: [480, 620],
    pieces: [[653, 434], [888, 420], [657, 214], [871, 214], [768, 327]],
    slots: [[172, 394], [348, 381], [173, 223], [337, 224], [257, 310]] },
  { place: [258, 292], scale: 0.8, size: [480, 620],
    pieces: [[773, 250], [676, 394], [802, 460], [910, 298], [590, 183]],
    slots: [[248, 222], [176, 326], [267, 371], [347, 257], [112, 175]] },
];

const shadow = (body, dy = 5) => `<g transform="translate(0 ${dy})" fill="#3a2a4a" opacity=".16" stroke="none">${body}</g>`;
/** The colour the share t of the way from colour a to colour b, both '#rrggbb'. */
function mix(a, b, t) {
  const c = (h, i) => parseInt(h.slice(1 + 2 * i, 3 + 2 * i), 16);
  return `#${[0, 1, 2].map((i) => Math.round(c(a, i) + (c(b, i) - c(a, i)) * t).toString(16).padStart(2, '0')).join('')}`;
}
const LIGHT = [['#fff3c4', '#cf8a12'], ['#ffd6e7', '#c2357a'], ['#d6f0ff', '#3b8fc4'], ['#d4f7ec', '#2f9e8c'],
  ['#eadcff', '#7c4cc0'], ['#ffe2cc', '#d9824a'], ['#fffaf0', '#cf8a12']];

// the two-stop fills of the pictures and their parts, light on top; each light colour also as one
const OWN_DEFS = `<linearGradient id="sortWall" x2="0" y2="1"><stop stop-color="#fffdf6"/><stop offset="1" stop-color="#ffe6c4"/></linearGradient>
 <linearGradient id="sortDoor" x2="0" y2="1"><stop stop-color="#f9d9ae"/><stop offset="1" stop-color="#e0a56a"/></linearGradient>
 <linearGradient id="sortRoof" x2="0" y2="1"><stop stop-color="#ffc2da"/><stop offset="1" stop-color="#f07fb0"/></linearGradient>
 <linearGradient id="sortStone" x2="0" y2="1"><stop stop-color="#f8f4ff"/><stop offset="1" stop-color="#d9ccf0"/></linearGradient>
 <linearGradient id="sortTower" x2="0" y2="1"><stop stop-color="#efe8fb"/><stop offset="1" stop-color="#c9b8e8"/></linearGradient>
 <linearGradient id="sortKeep" x2="0" y2="1"><stop stop-color="#c2b2e0"/><stop offset="1" stop-color="#9f8ac8"/></linearGradient>
 <linearGradient id="sortLeaf" x2="0" y2="1"><stop stop-color="#e6fbd0"/><stop offset="1" stop-color="#a9e283"/></linearGradient>
 <linearGradient id="sortShell" x2="0" y2="1"><stop stop-color="#f0fbd2"/><stop offset="1" stop-color="#c4e690"/></linearGradient>
 <radialGradient id="sortPond" cy=".45" r=".6"><stop stop-color="#e6f7ff"/><stop offset="1" stop-color="#a9dcfa"/></radialGradient>
 <linearGradient id="sortPot" x2="0" y2="1"><stop stop-color="#ffdcc6"/><stop offset="1" stop-color="#f2a679"/></linearGradient>
 <linearGradient id="sortFir" x2="0" y2="1"><stop stop-color="#a6e69a"/><stop offset="1" stop-color="#5fbf62"/></linearGradient>
 ${LIGHT.map(([tint, edge], k) => `<linearGradient id="sortLight${k}" x2="0" y2="1"><stop stop-color="${mix(tint, '#ffffff', 0.35)}"/><stop offset="1" stop-color="${mix(tint, edge, 0.22)}"/></linearGradient>`).join('\n ')}`;
// Each part: its box (at scale 1) and its drawing about its centre.
// the ladybird's spots are the discs: a dark rim round a cream face; in the picture at half size, so
// that the two spots on the middle line, 60 points apart, stay clear of each other
const spot = { box: [150, 124], inPicture: { scale: 0.5 },
  svg: () => `${shadow('<ellipse rx="68" ry="54"/>', 4)}<ellipse rx="68" ry="54" fill="#4a2a4f" stroke="#2e1a33" stroke-width="4"/>
  <ellipse rx="58" ry="44" fill="#fff8e8" stroke="#e8d3b0" stroke-width="2"/><path d="M-50-28q12-16 34-20" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".35"/>` };
function wall(window, extra = '') {
  return { box: [104, 114], svg: () => `<rect x="-50" y="-55" width="100" height="110" rx="8" fill="url(#sortWall)" stroke="#d9a066" stroke-width="4"/>
    <rect x="-26" y="-48" width="52" height="26" rx="6" fill="url(#skyBlue)" stroke="#3b8fc4" stroke-width="3"/><path d="M0-48v26M-26-35h52" stroke="#fff" stroke-width="3"/>
    <path d="M-40-44v76" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".8"/>${window}${extra}` };
}
const door = { box: [104, 126], svg: () => `<rect x="-50" y="-61" width="100" height="122" rx="8" fill="url(#sortWall)" stroke="#d9a066" stroke-width="4"/>
  <path d="M-30 58v-78q0-26 30-26t30 26v78z" fill="url(#sortDoor)" stroke="#a8693a" stroke-width="4"/><path d="M0 16v42" stroke="#c98a52" stroke-width="3"/><path d="M-20 40v-58q0-12 10-16" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".7"/>
  <circle cx="14" cy="34" r="5" fill="url(#gold)" stroke="#cf8a12" stroke-width="2"/><use href="#heart" transform="translate(0 -36) scale(1.1)" fill="url(#rose)" stroke="#c2357a" stroke-width="1"/>
  <rect x="-29" y="-14" width="58" height="28" rx="12" fill="#fffaf0" stroke="#a8693a" stroke-width="3"/>` };
const roof = { box: [330, 156], svg: () => `${shadow('<path d="M-160 70L0-72 160 70z"/>')}<path d="M-160 70L0-72 160 70z" fill="url(#sortRoof)" stroke="#c2357a" stroke-width="5" stroke-linejoin="round"/>
  <path d="M-120 52L0-52 120 52" fill="none" stroke="#fff" stroke-width="3" stroke-dasharray="8 8" opacity=".9"/><path d="M-30-36L0-60" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".8"/>` };
const brick = { box: [144, 134], svg: () => `${shadow('<rect x="-68" y="-62" width="136" height="124" rx="16"/>')}<rect x="-68" y="-62" width="136" height="124" rx="16" fill="url(#sortStone)" stroke="#8f7fb0" stroke-width="6"/>
  <path d="M-48-42q26-7 52-5" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/><circle cx="38" cy="36" r="6" fill="#d5cbe9"/><circle cx="-36" cy="32" r="4" fill="#d5cbe9"/>` };
function petals() {
  let d = '';
  for (let k = 1; k <= 8; k++) d += `<ellipse cx="0" cy="-62" rx="32" ry="26" transform="rotate(${(k * 45) % 360})"/>`;
  return { box: [180, 180], svg: () => `<g fill="url(#sortLight1)" stroke="#e0669b" stroke-width="4">${d}</g><path d="M-16-70q8-10 22-10" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".8"/>` };
}
const stemBody = `<path d="M0 80V-80" stroke="#3f9e47" stroke-width="10"/>
  <path d="M-2-32Q-40-66-80-32Q-40 2-2-32z" fill="url(#sortLeaf)" stroke="#3f9e47" stroke-width="4"/><path d="M2-50Q32-78 62-58Q34-32 2-50z" fill="url(#sortLeaf)" stroke="#3f9e47" stroke-width="4"/>`;
const stem = { box: [168, 168], svg: () => stemBody,
  piece: () => `${stemBody}<ellipse rx="30" ry="22" fill="url(#sortLeaf)" stroke="#3f9e47" stroke-width="4"/>` };
const centre = { box: [88, 88], svg: () => `<circle r="40" fill="url(#gold)" stroke="#cf8a12" stroke-width="5"/><circle cx="-12" cy="-14" r="7" fill="#fff" opacity=".8"/>` };
const pot = { box: [180, 140], svg: () => `${shadow('<path d="M-70-38h140l-16 100h-108z"/>')}<path d="M-70-38h140l-16 100h-108z" fill="url(#sortPot)" stroke="#d9824a" stroke-width="5" stroke-linejoin="round"/>
  <rect x="-86" y="-66" width="172" height="34" rx="10" fill="url(#sortLight5)" stroke="#d9824a" stroke-width="5"/><path d="M-50-22l8 70" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".7"/>` };
const segment = { box: [156, 156], svg: () => `${shadow('<circle r="74"/>')}<circle r="74" fill="url(#sortLeaf)" stroke="#4f9e3a" stroke-width="7"/><circle cx="-28" cy="-30" r="14" fill="#fff" opacity=".7"/><circle cx="36" cy="34" r="7" fill="#8fdc6a"/>` };
function bauble(k) {
  const [fill, edge] = LIGHT[k];
  return { box: [124, 150], svg: () => `<path d="M0-70v8" stroke="#cf8a12" stroke-width="4"/><rect x="-14" y="-62" width="28" height="16" rx="4" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/>
    ${shadow('<circle cy="10" r="56"/>', 4)}<circle cy="10" r="56" fill="url(#sortLight${k})" stroke="${edge}" stroke-width="6"/><path d="M-36-24q12-16 30-20" fill="none" stroke="#fff" stroke-width="7"/>` };
}
function balloon(k) {
  const [fill, edge] = LIGHT[k];
  return { box: [150, 194], inPicture: { scale: 0.5 }, svg: () => `${shadow('<ellipse cy="-18" rx="62" ry="74"/>')}<path d="M0 56q-8 16 4 38" fill="none" stroke="${edge}" stroke-width="3"/>
    <path d="M-9 64l9-10 9 10z" fill="${fill}" stroke="${edge}" stroke-width="4"/><ellipse cy="-18" rx="62" ry="74" fill="url(#sortLight${k})" stroke="${edge}" stroke-width="6"/>
    <path d="M-36-54q12-22 34-24" fill="none" stroke="#fff" stroke-width="8"/>` };
}
const fin = (side) => ({ box: [154, 174], svg: () => `<path transform="scale(${side} 1)" d="M-70-40Q-30-50 10-84Q60-20 70 80Q20 60-70 40z" fill="url(#sortRoof)" stroke="#c2357a" stroke-width="6" stroke-linejoin="round"/><path transform="scale(${side} 1)" d="M-52-28q30-10 56-40" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".7"/>` });
const porthole = { box: [114, 114], svg: () => `<circle r="54" fill="url(#gold)" stroke="#cf8a12" stroke-width="4"/><circle r="45" fill="#e6f6ff" stroke="#3b8fc4" stroke-width="4"/><path d="M-28-22q10-12 26-14" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>` };
const nose = { box: [154, 134], svg: () => `<path d="M-72 60Q-60-10 0-64Q60-10 72 60z" fill="url(#sortRoof)" stroke="#c2357a" stroke-width="6"/><path d="M-30 0q12-30 30-44" fill="none" stroke="#fff" stroke-width="6" opacity=".8"/>` };
const leg = (tilt) => ({ box: [114, 114], svg: () => `<g transform="rotate(${tilt})"><ellipse rx="44" ry="52" fill="url(#sortLeaf)" stroke="#5d9a34" stroke-width="6"/><path d="M-18 30h36M-10 40h20" stroke="#5d9a34" stroke-width="4" stroke-linecap="round"/><path d="M-24-26q8-14 22-16" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".8"/></g>` });
function shell() {
  let hexes = '';
  for (const [x, y] of [[-52, -34], [52, -34], [-52, 32], [52, 32], [0, -56], [0, 50]]) hexes += `<path d="M${x - 20} ${y}l10-17h20l10 17-10 17h-20z"/>`;
  return { box: [184, 164], svg: () => `${shadow('<ellipse rx="88" ry="78"/>')}<ellipse rx="88" ry="78" fill="url(#sortShell)" stroke="#6a9a2a" stroke-width="7"/><g fill="#f7fde6" stroke="#8fbf4a" stroke-width="3">${hexes}<ellipse rx="44" ry="24"/></g><path d="M-70-30q14-26 40-36" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity=".8"/>` };
}
const mushroom = { box: [114, 114], svg: () => `<path d="M-52 16Q-54-42 0-42Q54-42 52 16z" fill="#f6dcb8" stroke="#b98a5a" stroke-width="5" stroke-linejoin="round"/>
  <path d="M-18 16v24q0 12 18 12t18-12v-24" fill="#fff6e8" stroke="#b98a5a" stroke-width="5"/><path d="M-34-28q14-10 30-10" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>` };
const tomato = { box: [114, 114], svg: () => `<circle r="52" fill="#ff9d92" stroke="#d94a3a" stroke-width="6"/><circle r="42" fill="#ffe3de" stroke="#f08a7a" stroke-width="3"/>${[40, 90, 140, 220, 270, 320].map((a) => `<ellipse cx="33" cy="0" rx="7" ry="4" transform="rotate(${a})" fill="#ffb0a4"/>`).join('')}` };
const pineapple = { box: [114, 114], svg: () => `<path d="M-52 36L-30-40H30L52 36z" fill="#fff0a0" stroke="#cf8a12" stroke-width="6" stroke-linejoin="round"/><path d="M-22-32h44" stroke="#f2c94c" stroke-width="4" stroke-linecap="round"/>` };
const basil = { box: [114, 114], svg: () => `<path d="M-54 0Q-20-58 54-8Q20 52-54 0z" fill="#d0f5b4" stroke="#3f9e47" stroke-width="6" stroke-linejoin="round"/><path d="M-54 0l16-1M38-7l14-1" stroke="#3f9e47" stroke-width="3" stroke-linecap="round"/>` };
const salami = { box: [114, 114], svg: () => `<circle r="50" fill="#ffd0d8" stroke="#c2357a" stroke-width="6"/>${[40, 140, 220, 320, 90, 270].map((a) => `<circle cx="34" cy="0" r="5" transform="rotate(${a})" fill="#fff3f6"/>`).join('')}` };

export const PARTS = [
  [spot],
  [wall(''), door, wall('<rect x="-30" y="-22" width="60" height="8" rx="4" fill="url(#go)" stroke="#2c8a25" stroke-width="2"/>'), roof],
  [brick, brick, brick, brick, brick, brick, brick, brick],
  [petals(), stem, centre, pot],
  [segment, segment, segment],
  [0, 1, 2, 3, 4, 5, 6].map(bauble),
  [1, 2, 0, 3, 4].map(balloon),
  [fin(1), fin(-1), porthole, nose],
  [leg(-30), leg(30), leg(30), leg(-30), shell()],
  [mushroom, tomato, pineapple, basil, salami],
];

const partAt = (pic, i) => {
  const [x, y] = PICTURES[pic - 1].slots[i], part = PARTS[pic - 1][pic === 1 ? 0 : i];
  const s = part.inPicture?.scale ?? PICTURES[pic - 1].scale;
  return `<g transform="translate(${x} ${Y(y)}) scale(${s})">${part.svg()}</g>`;
};
const partsOf = (pic) => PICTURES[pic - 1].slots.map((_, i) => partAt(pic, i)).join('\n  ');

// The pictures around their parts, in design points turned to SVG.
const P = (x, y) => `${r(x)} ${r(Y(y))}`;
const SCENES = [
  // a ladybird seen from above, its spots the parts: a shiny red back split down the middle and a
  // smiling head with its feelers up
  () => `<defs><linearGradient id="ladybirdBack" x2="0" y2="1"><stop stop-color="#ff8f8f"/><stop offset="1" stop-color="#e8414f"/></linearGradient>
  <linearGradient id="ladybirdHead" x2="0" y2="1"><stop stop-color="#7a5283"/><stop offset="1" stop-color="#4a2a4f"/></linearGradient></defs>
  <ellipse cx="237" cy="${Y(58)}" rx="200" ry="18" fill="url(#floorShadow)"/>
  <g stroke="#4a2a4f" stroke-width="10" fill="none">${[[-1, 320], [-1, 230], [-1, 140], [1, 320], [1, 230], [1, 140]].map(([s, y]) => `<path d="M${P(237 + s * 180, y)}Q${P(237 + s * 208, y + 6)} ${P(237 + s * 216, y - 30)}"/>`).join('')}</g>
  <path d="M${P(214, 470)}Q${P(196, 524)} ${P(160, 522)}M${P(260, 470)}Q${P(278, 524)} ${P(314, 522)}" fill="none" stroke="#4a2a4f" stroke-width="7"/>
  ${[160, 314].map((x) => `<use href="#heart" transform="translate(${x} ${Y(526)}) scale(.9)" fill="url(#rose)" stroke="#c2357a" stroke-width="3"/>`).join('')}
  <circle cx="237" cy="${Y(430)}" r="64" fill="url(#ladybirdHead)" stroke="#3a2040" stroke-width="4"/>
  ${[212, 262].map((x) => `<circle cx="${x}" cy="${Y(452)}" r="15" fill="#fff" stroke="#3a2040" stroke-width="3"/><circle cx="${x + 2}" cy="${Y(449)}" r="8" fill="#3a2040"/><circle cx="${x + 5}" cy="${Y(454)}" r="3" fill="#fff"/>`).join('')}
  <path d="M${P(222, 428)}q15 10 30 0" fill="none" stroke="#ffc2da" stroke-width="5"/>
  <circle cx="194" cy="${Y(430)}" r="8" fill="#ff9ec4" opacity=".7"/><circle cx="280" cy="${Y(430)}" r="8" fill="#ff9ec4" opacity=".7"/>
  <ellipse cx="237" cy="${Y(230)}" rx="212" ry="178" fill="url(#ladybirdBack)" stroke="#b3213a" stroke-width="6"/>
  <path d="M${P(237, 406)}V${Y(54)}" stroke="#b3213a" stroke-width="5"/>
  <path d="M${P(60, 300)}Q${P(96, 372)} ${P(170, 398)}" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity=".5"/>`,
  // a little house on the grass: two walls and a door under the roof
  () => `${floorShadow(221, Y(170), 220, 26)}
  <path d="M${P(10, 215)}Q${P(30, 272)} ${P(221, 268)}Q${P(412, 272)} ${P(432, 215)}Q${P(420, 160)} ${P(221, 162)}Q${P(22, 160)} ${P(10, 215)}z" fill="url(#grass)" stroke="#3f9e47" stroke-width="3"/>
  <path d="M${P(40, 236)}Q${P(120, 258)} ${P(200, 256)}" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".5"/>
  <rect x="258" y="${Y(545)}" width="36" height="70" rx="4" fill="url(#berry)" stroke="#c2357a" stroke-width="4"/><rect x="252" y="${Y(548)}" width="48" height="14" rx="5" fill="url(#rose)" stroke="#c2357a" stroke-width="3"/>
  <g fill="#fff" stroke="#d6e4f0" stroke-width="3" opacity=".95"><circle cx="280" cy="${Y(566)}" r="10"/><circle cx="266" cy="${Y(586)}" r="13"/></g>
  <rect x="66" y="${Y(392)}" width="314" height="28" rx="10" fill="url(#wood)" stroke="#8a5a2b" stroke-width="4"/><path d="M80 ${Y(385)}h120" stroke="#f0c48e" stroke-width="4" stroke-linecap="round"/>
  <path d="M${P(196, 250)}L${P(174, 172)}h94l-22 -78z" fill="url(#cream)" stroke="#e2b98a" stroke-width="3" stroke-linejoin="round"/>
  ${[[24, 228], [410, 224]].map(([x, y]) => `<g transform="translate(${x} ${Y(y)})">${['-14 4 18', '14 4 18', '0 -10 20'].map((c) => { const [dx, dy, rr] = c.split(' '); return `<circle cx="${dx}" cy="${dy}" r="${rr}" fill="url(#grass)" stroke="#2c7a35" stroke-width="3"/>`; }).join('')}<circle cx="-6" cy="-16" r="4" fill="#ffc2da"/><circle cx="10" cy="0" r="4" fill="#fff3c4"/></g>`).join('')}
  ${[[62, 206, 'rose', '#c2357a'], [382, 200, 'gold', '#cf8a12'], [96, 184, 'skyBlue', '#3b8fc4'], [350, 180, 'rose', '#c2357a']].map(([x, y, f, e]) => `<path d="M${P(x, y)}v22" stroke="#3f9e47" stroke-width="4"/><circle cx="${x}" cy="${Y(y)}" r="12" fill="url(#${f})" stroke="${e}" stroke-width="3"/><circle cx="${x}" cy="${Y(y)}" r="4" fill="#ffe680"/>`).join('')}
  <rect x="70" y="${Y(252)}" width="306" height="8" rx="4" fill="#d9a066"/>`,
  // a castle: its front wall of stones, battlements, a tower and two turrets
  () => `<ellipse cx="209" cy="${Y(52)}" rx="180" ry="14" fill="url(#floorShadow)"/>
  <rect x="70" y="${Y(340)}" width="60" height="300" rx="6" fill="url(#sortTower)" stroke="#8f7fb0" stroke-width="4"/><rect x="290" y="${Y(340)}" width="60" height="300" rx="6" fill="url(#sortTower)" stroke="#8f7fb0" stroke-width="4"/>
  <path d="M80 ${Y(330)}v60M300 ${Y(330)}v60" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".8"/>
  <path d="M${P(60, 340)}L${P(100, 420)}L${P(140, 340)}zM${P(280, 340)}L${P(320, 420)}L${P(360, 340)}z" fill="url(#sortRoof)" stroke="#c2357a" stroke-width="4" stroke-linejoin="round"/>
  ${[100, 320].map((x) => `<path d="M${P(x - 14, 352)}L${P(x - 4, 396)}" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".8"/><path d="M${P(x, 420)}v22" stroke="#8a5a2b" stroke-width="3"/><path d="M${P(x, 442)}l22 6-22 6z" fill="url(#rose)" stroke="#c2357a" stroke-width="2"/>`).join('')}
  <rect x="145" y="${Y(470)}" width="130" height="220" rx="8" fill="url(#sortTower)" stroke="#8f7fb0" stroke-width="4"/><path d="M158 ${Y(455)}v70" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".8"/>
  <path d="M${P(176, 420)}v-40q0-14 14-14t14 14v40zM${P(216, 420)}v-40q0-14 14-14t14 14v40z" fill="url(#skyBlue)" stroke="#3b8fc4" stroke-width="3"/>
  <use href="#heart" transform="translate(210 ${Y(444)}) scale(1.2)" fill="url(#rose)" stroke="#c2357a" stroke-width="1"/>
  <path d="M${P(130, 470)}L${P(210, 575)}L${P(290, 470)}z" fill="url(#sortRoof)" stroke="#c2357a" stroke-width="4" stroke-linejoin="round"/><path d="M${P(182, 500)}L${P(204, 538)}" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".8"/>
  <path d="M${P(210, 570)}v-40" stroke="#8a5a2b" stroke-width="4"/><path d="M${P(210, 610)}l36 10-36 10z" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/>
  <rect x="88" y="${Y(262)}" width="244" height="226" rx="10" fill="url(#sortKeep)" stroke="#7d6aa8" stroke-width="4"/>
  <path d="M${P(88, 262)}v22h30v-22h34v22h30v-22h34v22h30v-22h34v22h22v-22" fill="url(#sortTower)" stroke="#8f7fb0" stroke-width="4" stroke-linejoin="round"/>`,
  // a flower in its pot on a sill
  () => `<rect x="40" y="${Y(108)}" width="430" height="30" rx="10" fill="url(#wood)" stroke="#8a5a2b" stroke-width="4"/>
  <circle cx="410" cy="${Y(480)}" r="14" fill="#fff" opacity=".8"/><use href="#sparkle" transform="translate(90 ${Y(470)}) scale(1.2)" fill="#ffe680"/>`,
  // a caterpillar on a leaf, head to the right
  () => `<path d="M${P(50, 270)}Q${P(250, 200)} ${P(480, 262)}Q${P(260, 330)} ${P(50, 270)}z" fill="url(#grass)" stroke="#3f9e47" stroke-width="4"/>
  <path d="M${P(60, 270)}Q${P(260, 250)} ${P(470, 262)}" fill="none" stroke="#3f9e47" stroke-width="3"/>
  <circle cx="108" cy="${Y(320)}" r="30" fill="#c9f5a8" stroke="#4f9e3a" stroke-width="5"/>
  ${[[172, 290], [257, 268], [344, 288]].map(([x, y]) => `<path d="M${P(x - 16, y)}v-14M${P(x + 16, y)}v-14" stroke="#4f9e3a" stroke-width="6"/>`).join('')}
  <path d="M${P(410, 392)}Q${P(400, 430)} ${P(384, 440)}M${P(436, 392)}Q${P(450, 430)} ${P(466, 440)}" fill="none" stroke="#4f9e3a" stroke-width="5"/>
  <circle cx="384" cy="${Y(440)}" r="8" fill="#ffc2da"/><circle cx="466" cy="${Y(440)}" r="8" fill="#ffc2da"/>
  <circle cx="424" cy="${Y(352)}" r="48" fill="#a8eb86" stroke="#4f9e3a" stroke-width="6"/>
  <circle cx="410" cy="${Y(364)}" r="9" fill="#3a2040"/><circle cx="442" cy="${Y(364)}" r="9" fill="#3a2040"/><path d="M${P(408, 338)}q16 12 32 0" fill="none" stroke="#3a2040" stroke-width="4"/>`,
  // a fir tree hung with baubles, a star on top
  () => `<rect x="166" y="${Y(96)}" width="40" height="50" rx="6" fill="url(#wood)" stroke="#8a5a2b" stroke-width="4"/>
  <path d="M${P(30, 95)}L${P(186, 300)}L${P(342, 95)}z" fill="url(#sortFir)" stroke="#2c7a35" stroke-width="5" stroke-linejoin="round"/>
  <path d="M${P(40, 200)}L${P(186, 390)}L${P(332, 200)}z" fill="url(#sortFir)" stroke="#2c7a35" stroke-width="5" stroke-linejoin="round"/>
  <path d="M${P(70, 300)}L${P(186, 470)}L${P(302, 300)}z" fill="url(#sortFir)" stroke="#2c7a35" stroke-width="5" stroke-linejoin="round"/>
  <path d="M${P(60, 140)}Q${P(190, 180)} ${P(320, 130)}M${P(70, 250)}Q${P(190, 280)} ${P(300, 240)}" fill="none" stroke="#ffe680" stroke-width="5" stroke-dasharray="2 12"/>
  <use href="#star" transform="translate(186 ${Y(492)}) scale(1.6)" fill="url(#gold)" stroke="#cf8a12" stroke-width="2"/>`,
  // a bunch of balloons held by a bow over a meadow, the sun behind
  () => `<circle cx="400" cy="${Y(500)}" r="44" fill="#fff0a0" stroke="#f2c94c" stroke-width="4"/>
  <ellipse cx="262" cy="${Y(112)}" rx="200" ry="34" fill="url(#grass)" stroke="#3f9e47" stroke-width="4"/>
  ${[[130, 118, '#ffc2da'], [380, 112, '#fff3c4'], [200, 100, '#d6f0ff']].map(([x, y, f]) => `<circle cx="${x}" cy="${Y(y)}" r="8" fill="${f}" stroke="#8f7fb0" stroke-width="2"/>`).join('')}
  ${[[194, 394], [275, 335], [209, 333], [251, 277], [320, 282]].map(([x, y]) => `<path d="M${P(x, y - 36)}Q${P((x + 262) / 2, (y + 130) / 2 - 20)} ${P(262, 130)}" fill="none" stroke="#8f7fb0" stroke-width="3"/>`).join('')}
  <path d="M${P(262, 130)}l-26 14v-28zM${P(262, 130)}l26 14v-28z" fill="#ffc2da" stroke="#c2357a" stroke-width="3"/><circle cx="262" cy="${Y(130)}" r="7" fill="#c2357a"/>
  <path d="M${P(256, 122)}l-14-30M${P(268, 122)}l14-30" stroke="#c2357a" stroke-width="5"/>
  ${[[110, 480, 1], [410, 470, 0.8]].map(([x, y, k]) => `<g transform="translate(${x} ${Y(y)}) scale(${k})" fill="#fff" stroke="#bfe3f7" stroke-width="3"><ellipse rx="56" ry="22" cy="10"/><circle cx="-18" cy="-2" r="22"/><circle cx="16" cy="-8" r="26"/></g>`).join('')}`,
  // a rocket on its way up: nose, window and fins on the body
  () => `<path d="M${P(200, 140)}Q${P(235, 40)} ${P(270, 140)}z" fill="#ffe680" stroke="#f2994a" stroke-width="5"/><path d="M${P(218, 140)}Q${P(235, 80)} ${P(252, 140)}z" fill="#fff3c4"/>
  <path d="M${P(165, 150)}Q${P(160, 260)} ${P(180, 330)}h110q20 70 15 180z" fill="url(#cream)" stroke="#8f7fb0" stroke-width="6"/>
  <rect x="170" y="${Y(160)}" width="130" height="18" rx="6" fill="#eadcff" stroke="#8f7fb0" stroke-width="4"/>
  <use href="#star" transform="translate(70 ${Y(440)}) scale(1.2)" fill="#ffe680"/><use href="#star" transform="translate(400 ${Y(470)})" fill="#ffe680"/><circle cx="420" cy="${Y(300)}" r="6" fill="#ffe680"/><circle cx="60" cy="${Y(260)}" r="5" fill="#ffe680"/>`,
  // a turtle seen from above: four legs, its head and tail, and its shell
  () => `<ellipse cx="262" cy="${Y(300)}" rx="210" ry="200" fill="url(#sortPond)" stroke="#74b8e8" stroke-width="4"/>
  <g fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".8"><path d="M${P(90, 420)}q30 20 60 12"/><path d="M${P(380, 150)}q30 -8 50 -30"/><path d="M${P(96, 190)}q14 -26 40 -36"/></g>
  <g transform="translate(96 ${Y(300)}) rotate(-60)"><path d="M0 0L34 -6A34 34 0 1 0 34 6z" fill="url(#grass)" stroke="#2c7a35" stroke-width="3"/></g>
  <path d="M${P(245, 240)}l12-34 12 34z" fill="url(#sortLeaf)" stroke="#5d9a34" stroke-width="5" stroke-linejoin="round"/>
  <circle cx="258" cy="${Y(440)}" r="42" fill="url(#sortLeaf)" stroke="#5d9a34" stroke-width="6"/><path d="M${P(232, 466)}q10 12 28 12" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".8"/>
  <circle cx="242" cy="${Y(450)}" r="9" fill="#fff" stroke="#3a2040" stroke-width="2"/><circle cx="274" cy="${Y(450)}" r="9" fill="#fff" stroke="#3a2040" stroke-width="2"/>
  <circle cx="243" cy="${Y(448)}" r="5" fill="#3a2040"/><circle cx="275" cy="${Y(448)}" r="5" fill="#3a2040"/><circle cx="236" cy="${Y(432)}" r="6" fill="#ff9ec4" opacity=".7"/><circle cx="280" cy="${Y(432)}" r="6" fill="#ff9ec4" opacity=".7"/>
  <path d="M${P(248, 428)}q10 8 20 0" fill="none" stroke="#3a2040" stroke-width="4" stroke-linecap="round"/>`,
  // a pizza on its board, the toppings the parts
  () => `<rect x="60" y="${Y(140)}" width="20" height="10" fill="none"/>
  <ellipse cx="248" cy="${Y(252)}" rx="214" ry="206" fill="url(#wood)" stroke="#8a5a2b" stroke-width="5"/>
  <circle cx="243" cy="${Y(270)}" r="200" fill="#f7c46c" stroke="#c98a3a" stroke-width="6"/>
  <circle cx="243" cy="${Y(270)}" r="172" fill="#fff1b8" stroke="#f2c94c" stroke-width="4"/>
  <path d="M${P(120, 380)}q30 20 60 0M${P(300, 150)}q30 20 60 0M${P(330, 380)}q20 14 40 0" fill="none" stroke="#ffe27a" stroke-width="10"/>`,
];

export function build() {
  const { defs, body } = calmSetting({
    key: 'sort', wall: ['#fff0dc', '#fffaf2'], flags: FLAGS, floor: ['#d4f7ec', '#a9eee0', '#5ecdbb'], floorAt: 720,
    motif: `<g font-family="Fredoka" font-weight="700" font-size="26" fill="#fff" opacity=".9"><text x="18" y="42">+</text><text x="78" y="102">+</text></g><circle cx="90" cy="30" r="6" fill="#fff" opacity=".8"/>`,
  });
  // a soft tray behind the loose pieces
  const tray = `<rect x="452" y="${Y(560)}" width="540" height="490" rx="40" fill="#fff" opacity=".55" stroke="#a9eee0" stroke-width="4" stroke-dasharray="14 10"/>`;
  const parts = [background('SortMath_Bg', ` ${body}\n ${tray}\n ${titleRibbon(507, 608, 330)}`)];
  PICTURES.forEach((pic, k) => {
    const n = k + 1, shown = n === 2;
    parts.push(picture(`SortMath_FullImg${n}`, pic.place, pic.size, `${SCENES[k]()}\n  ${partsOf(n)}`, { hidden: !shown }));
    const names = n === 1 ? [0] : pic.slots.map((_, i) => i);
    for (const i of names) {
      const part = PARTS[k][i], place = pic.pieces[i];
      parts.push(picture(`SortMath_Part${n}_${i + 1}`, place, part.box, at(...place, (part.piece ?? part.svg)()), { hidden: !shown }));
    }
  });
  return writeSheet('sortmath.svg', 'Sorting sums: ten pictures built of parts, and the parts again as pieces to sort.', `${defs}\n ${OWN_DEFS}`, parts);
}
