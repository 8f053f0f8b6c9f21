// Spot-the-difference game: ten pairs of pictures drawn from one scene each. The five differences of
// a pair stand at the table's spots on the right picture, and copyOffsetX further left on the left
// one: the left picture shows the same scene moved by (460 - copyOffsetX) inside its frame, so
// every spot falls on the same place of the scene on both sides.
import { picture, at, background, writeSheet, emoji, titleRibbon, r, Y } from './sheet.mjs';
import { calmSetting, FLAGS } from './setting.mjs';

export const PAIRS = [null,
  { spots: [[727, 385], [737, 351], [733, 301], [781, 71], [695, 539]], copyOffsetX: 460 },
  { spots: [[585, 455], [675, 302], [805, 296], [721, 239], [615, 399]], copyOffsetX: 448 },
  { spots: [[737, 479], [742, 227], [743, 155], [862, 211], [739, 299]], copyOffsetX: 458 },
  { spots: [[631, 465], [748, 320], [628, 234], [850, 284], [591, 405]], copyOffsetX: 460 },
  { spots: [[638, 427], [688, 302], [751, 159], [827, 149], [644, 383]], copyOffsetX: 440 },
  { spots: [[732, 519], [757, 465], [810, 436], [736, 274], [737, 243]], copyOffsetX: 460 },
  { spots: [[736, 329], [720, 482], [876, 206], [687, 136], [739, 177]], copyOffsetX: 460 },
  { spots: [[733, 434], [794, 324], [733, 250], [674, 203], [733, 380]], copyOffsetX: 460 },
  { spots: [[853, 406], [829, 353], [621, 176], [729, 498], [697, 443]], copyOffsetX: 468 },
  { spots: [[824, 379], [761, 277], [838, 493], [738, 353], [666, 366]], copyOffsetX: 471 },
];
const LEFT = [275, 298], RIGHT = [735, 298], SIZE = [440, 520];
const [W, H] = SIZE;

// scene-local point of a spot (origin at the right picture's centre, SVG y down)
const local = ([x, y]) => [x - RIGHT[0], RIGHT[1] - y];

const sky = (top) => `<rect x="${-W / 2 - 40}" y="${-H / 2}" width="${W + 80}" height="${H}" fill="url(#fd${top})"/>`;
const ground = (y, fill, edge) => `<path d="M${-W / 2 - 40} ${y}q${W / 4} -24 ${W / 2 + 40} -6t${W / 2 + 40} 4V${H / 2 + 10}H${-W / 2 - 40}z" fill="${fill}" stroke="${edge}" stroke-width="3"/>`;
const cloud = (x, y, s = 1) => `<use href="#cloud" transform="translate(${x} ${y}) scale(${s})"/>`;
const E = (name, s) => ([x, y]) => emoji(name, x, y, s);
const dot = (fill, edge, rad = 14) => ([x, y]) => `<circle cx="${x}" cy="${y}" r="${rad}" fill="${fill}" stroke="${edge}" stroke-width="3"/>`;
const none = () => '';
// our pink castle, the one the child mends, `w` wide and centred on the spot, on a low mound of
// darker sand that sets its pale stone off the beach
const castle = (w) => ([x, y]) => {
  const k = w / 530, g = y + (344 * k) / 2, half = w / 2 + 2;
  return `<path d="M${r(x - half)} ${r(g + 3)}q${r(half)} -14 ${r(2 * half)} 0q${r(-half)} 7 ${r(-2 * half)} 0z" fill="#f5cf82" stroke="#e2b98a" stroke-width="2.5"/>
      <use href="#castle" transform="translate(${r(x)} ${r(g)}) scale(${r(k * 1e4) / 1e4})"/>`;
};

// each scene: its base drawing (scene-local) and five differences in spot order, [left, right]
const SCENES = {
  1: { // a snowman on a winter day
    base: () => `${sky('Winter')}${cloud(120, -170, .8)}${cloud(-150, -215, .55)}
      <path d="M${-W / 2 - 40} 70q120-60 240-10t${W / 2 + 40} -20V${H / 2}H${-W / 2 - 40}z" fill="#e3f3fd" stroke="#bfe3f7" stroke-width="3"/>${ground(120, 'url(#fdSnow)', '#bfe3f7')}
      <g fill="#fff" opacity=".9">${[[-180, -120], [-110, -196], [-60, -150], [60, -236], [150, -100], [190, -30], [-190, 30], [120, 0], [-140, -60]].map(([x, y]) => `<circle cx="${x}" cy="${y}" r="${4 + ((x + y) & 3)}"/>`).join('')}</g>
      <ellipse cx="0" cy="204" rx="120" ry="16" fill="url(#floorShadow)"/>
      <g stroke="#8fbde0" stroke-width="3"><circle cx="0" cy="110" r="96" fill="url(#fdBall)"/><circle cx="0" cy="-20" r="70" fill="url(#fdBall)"/><circle cx="-6" cy="-110" r="50" fill="url(#fdBall)"/></g>
      <path d="M-70-40q-30-20-70-40M-116-66l-6-22M-116-66l-22 2M70-40q30-26 66-46M112-70l4-22M112-70l22 6" fill="none" stroke="#7a4b22" stroke-width="7"/>
      <path d="M-54-72q48 22 96 0l4 18q-52 24-104 0z" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/><path d="M-40-60l-14 56 22 4 8-56z" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/><path d="M-50-30h20M-48-16h18" stroke="#cf8a12" stroke-width="3"/>
      <rect x="-50" y="-178" width="88" height="20" rx="8" fill="url(#fdHat)" stroke="#4a2a80" stroke-width="3"/><rect x="-34" y="-226" width="56" height="54" rx="10" fill="url(#fdHat)" stroke="#4a2a80" stroke-width="3"/><rect x="-34" y="-186" width="56" height="12" fill="#ee5a9e" stroke="#c2357a" stroke-width="2"/><path d="M-26-218q10-4 20-4" stroke="#b69ae6" stroke-width="4" fill="none"/>
      <circle cx="-26" cy="-124" r="7" fill="#3b2a40"/><circle cx="14" cy="-124" r="7" fill="#3b2a40"/><circle cx="-24" cy="-127" r="2.4" fill="#fff"/><circle cx="16" cy="-127" r="2.4" fill="#fff"/><ellipse cx="-36" cy="-100" rx="9" ry="5" fill="#ff9fc0"/><ellipse cx="24" cy="-100" rx="9" ry="5" fill="#ff9fc0"/>
      <circle cx="0" cy="80" r="11" fill="#3b2a40"/><circle cx="0" cy="130" r="11" fill="#3b2a40"/>${emoji('evergreen-tree', -150, 150, 110)}`,
    diffs: [[E('carrot', 46), none], [dot('url(#rose)', '#c2357a', 16), dot('url(#skyBlue)', '#2a78b0', 16)], [dot('#3b2a40', '#3b2a40', 11), none], [E('wrapped-gift', 56), none], [none, E('bird', 56)]],
  },
  2: { // a little house with an apple tree
    base: () => `${sky('Day')}${cloud(110, -200, .7)}${ground(130, '#8fdc7e', '#4fb85a')}
      <rect x="-158" y="-60" width="24" height="210" rx="8" fill="url(#wood)" stroke="#8a5a2b" stroke-width="3"/><circle cx="-140" cy="-130" r="78" fill="#6fcf62" stroke="#2f8a43" stroke-width="4"/>
      <rect x="-110" y="-50" width="220" height="176" rx="6" fill="url(#cream)" stroke="#e2b98a" stroke-width="4"/><path d="M-130-44L0-150 130-44z" fill="url(#rose)" stroke="#c2357a" stroke-width="4"/>
      <rect x="-86" y="-30" width="52" height="52" rx="6" fill="#bfeaff" stroke="#3b8fc4" stroke-width="4"/><rect x="44" y="-26" width="52" height="52" rx="6" fill="#bfeaff" stroke="#3b8fc4" stroke-width="4"/>
      <rect x="-40" y="30" width="52" height="96" rx="24" fill="url(#wood)" stroke="#8a5a2b" stroke-width="4"/>${emoji('tulip', 150, 170, 60)}`,
    diffs: [[E('red-apple', 44), none], [E('cat-face', 42), none], [E('potted-plant', 44), E('sunflower', 44)], [E('red-heart', 36), none], [none, E('red-apple', 44)]],
  },
  3: { // a rocket on the moon
    base: () => `${sky('Night')}<g fill="#fff">${[[-170, -220], [-120, -140], [-180, -40], [150, -230], [170, -150], [-60, -230], [80, -200]].map(([x, y]) => `<use href="#spark" transform="translate(${x} ${y}) scale(.7)"/>`).join('')}</g>
      ${ground(150, '#cfc3d6', '#9a8aa8')}<circle cx="-140" cy="200" r="18" fill="#b3a6be"/><circle cx="120" cy="220" r="12" fill="#b3a6be"/>
      <path d="M4-200q60 70 56 200v110h-112v-110q-4-130 56-200z" fill="url(#cream)" stroke="#c2357a" stroke-width="4"/><path d="M-52 40l-40 80h40zM60 40l40 80h-40z" fill="url(#rose)" stroke="#c2357a" stroke-width="4"/>
      <circle cx="4" cy="-2" r="32" fill="#bfeaff" stroke="#3b8fc4" stroke-width="6"/>`,
    diffs: [[dot('#ee5a9e', '#c2357a', 18), dot('#ffd652', '#cf8a12', 18)], [E('star', 44), E('red-heart', 44)], [E('fire', 60), none], [none, E('ringed-planet', 64)], [E('alien', 40), none]],
  },
  4: { // under the sea
    base: () => `${sky('Sea')}<path d="M-270 160q60-30 120 0t120 0 120 0 120 0 120 0V270H-270z" fill="#ffe6a8" stroke="#e2b98a" stroke-width="3"/>
      <path d="M150 200q-20-80 10-140M170 200q30-70 0-130" fill="none" stroke="#4fb85a" stroke-width="12"/>${emoji('spiral-shell', 60, 200, 56)}
      <g fill="#fff" opacity=".7"><circle cx="40" cy="-180" r="10"/><circle cx="60" cy="-210" r="7"/><circle cx="30" cy="-236" r="5"/></g>`,
    diffs: [[E('tropical-fish', 60), none], [E('blowfish', 64), E('fish', 64)], [none, E('crab', 56)], [E('octopus', 60), none], [E('jellyfish', 60), none]],
  },
  5: { // a red barn on the farm
    base: () => `${sky('Day')}${cloud(120, -190, .7)}${ground(110, '#8fdc7e', '#4fb85a')}
      <rect x="-160" y="-70" width="160" height="190" rx="4" fill="url(#berry)" stroke="#8a1f45" stroke-width="4"/><path d="M-176-64L-80-170 16-64z" fill="#8a5a2b" stroke="#5a3a1a" stroke-width="4"/>
      <rect x="-80" y="36" width="64" height="84" fill="#fff8ef" stroke="#8a1f45" stroke-width="3"/><path d="M-80 36l64 84M-16 36l-64 84" stroke="#e2b98a" stroke-width="4"/>
      <path d="M30 150h180M40 120v60M100 120v60M160 120v60" stroke="#fff" stroke-width="8"/>`,
    diffs: [[E('rooster', 50), none], [none, E('pig-face', 48)], [E('hatching-chick', 52), none], [E('sunflower', 56), E('tulip', 56)], [dot('#ffd652', '#cf8a12', 19), dot('#7fd0fb', '#3b8fc4', 19)]],
  },
  6: { // a birthday cake on the table
    base: () => `${sky('Party')}<path d="M-270-240q135 50 270 0t270 0" fill="none" stroke="#ff94c2" stroke-width="6"/>
      <rect x="-270" y="180" width="540" height="90" fill="url(#wood)" stroke="#8a5a2b" stroke-width="3"/><ellipse cx="0" cy="180" rx="170" ry="20" fill="#fff" stroke="#bfe3f7" stroke-width="4"/>
      <rect x="-140" y="0" width="280" height="176" rx="20" fill="url(#rose)" stroke="#c2357a" stroke-width="4"/><rect x="-90" y="-120" width="180" height="126" rx="18" fill="url(#lilac)" stroke="#7c4cc0" stroke-width="4"/>
      <rect x="-8" y="-196" width="16" height="76" rx="5" fill="#9fdcff" stroke="#3b8fc4" stroke-width="3"/>
      <path d="M-140 20q20 24 40 0t40 0 40 0 40 0 40 0 40 0 40 0" fill="#fff8ef" stroke="#e2b98a" stroke-width="3"/>`,
    diffs: [[E('fire', 40), none], [E('cherries', 40), none], [none, E('strawberry', 44)], [E('red-heart', 32), E('star', 32)], [E('candy', 34), none]],
  },
  7: { // an apple tree in the park
    base: () => `${sky('Day')}${ground(110, '#8fdc7e', '#4fb85a')}<rect x="-24" y="0" width="48" height="150" rx="14" fill="url(#wood)" stroke="#8a5a2b" stroke-width="4"/>
      <circle cx="0" cy="-80" r="118" fill="#6fcf62" stroke="#2f8a43" stroke-width="4"/><circle cx="-60" cy="-110" r="40" fill="#8fdc7e" opacity=".6"/>
      <rect x="110" y="140" width="100" height="14" rx="6" fill="url(#wood)"/>`,
    diffs: [[E('red-apple', 48), E('pear', 48)], [E('bird', 52), none], [none, E('rabbit', 60)], [E('blossom', 44), none], [E('mushroom', 44), none]],
  },
  8: { // a teddy bear dressed for a party
    base: () => `${sky('Room')}<rect x="-270" y="170" width="540" height="100" fill="url(#floor)"/>${emoji('teddy-bear', 0, 10, 300)}`,
    diffs: [[none, E('crown', 60)], [E('balloon', 60), none], [dot('#ee5a9e', '#c2357a', 18), dot('#7fd0fb', '#3b8fc4', 18)], [none, E('soccer-ball', 50)], [E('ribbon', 44), none]],
  },
  9: { // a day at the beach
    base: () => `${sky('Day')}<rect x="-270" y="-40" width="540" height="150" fill="#5ec8f0"/><path d="M-270-40q40-10 80 0t80 0 80 0 80 0 80 0 80 0 80 0" fill="#9fe1fb"/>
      <path d="M-270 90q130-40 260 0t260 0V270H-270z" fill="#ffe6a8" stroke="#e2b98a" stroke-width="3"/>
      <path d="M94-150V-20M40-20h110l-20 26H60z" fill="#fff" stroke="#8a5a2b" stroke-width="5"/><path d="M94-150l-60 110h60z" fill="#fff" stroke="#3b8fc4" stroke-width="3"/>${emoji('umbrella-on-ground', 60, 170, 90)}`,
    diffs: [[E('triangular-flag', 40), none], [dot('#ee5a9e', '#c2357a', 18), dot('#ffd652', '#cf8a12', 18)], [castle(76), E('spiral-shell', 50)], [E('sun', 70), none], [none, E('cloud', 60)]],
  },
  10: { // a flower garden with butterflies
    base: () => `${sky('Day')}${ground(90, '#8fdc7e', '#4fb85a')}<path d="M3-20V140M-69-30V150M110 0V150" stroke="#2f8a43" stroke-width="8"/>
      <path d="M3 60q-40-10-50 20 40 10 50-20zM-69 80q40-10 50 20-40 10-50-20z" fill="#6fcf62" stroke="#2f8a43" stroke-width="3"/>
      ${emoji('blossom', 110, -10, 70)}`,
    diffs: [[E('butterfly', 56), none], [E('lady-beetle', 36), none], [E('sun-with-face', 70), E('rainbow', 70)], [E('sunflower', 70), E('tulip', 70)], [none, E('honeybee', 50)]],
  },
};

const SKIES = {
  Winter: ['#bfe6ff', '#eef9ff'], Day: ['#8fd3ff', '#e0f5ff'], Night: ['#3d2e7a', '#7a5bbf'], Sea: ['#7fd0fb', '#2a9ad6'],
  Party: ['#ffe0ee', '#fff6fa'], Room: ['#e6d4fb', '#f7f0ff'],
};

function pairPicture(n, side) {
  const scene = SCENES[n];
  const shift = side === 1 ? 460 - PAIRS[n].copyOffsetX : 0;
  const diffs = scene.diffs.map(([left, right], i) => (side === 1 ? left : right)(local(PAIRS[n].spots[i]))).join('');
  const [cx, cy] = side === 1 ? LEFT : RIGHT;
  return `<g transform="translate(${cx} ${Y(cy)})">
  <rect x="${-W / 2}" y="${-H / 2 + 6}" width="${W}" height="${H - 6}" rx="30" fill="#3a2a4a" opacity=".18"/>
  <g clip-path="url(#fdFrame)"><g transform="translate(${shift} 0)">${scene.base()}${diffs}</g></g>
  <rect x="${-W / 2 + 3}" y="${-H / 2 + 3}" width="${W - 6}" height="${H - 8}" rx="28" fill="none" stroke="#fff" stroke-width="7"/>
 </g>`;
}

// The mark of a found difference, its size the tap area: a soft golden glow round the place and a gold star
// with a tick hanging at its upper right. Two differences of a pair may lie only 31 points apart, so
// the mark has no hard ring to cross its neighbour's: glows melt together, and the stars, all at the
// same corner, never touch.
const ring = `<circle r="40" fill="url(#fdFound)"/>
  <g transform="translate(25 -25)"><circle r="14" fill="#3a2a4a" opacity=".25" transform="translate(0 2)"/><circle r="13" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/><path d="M-5.5 0l4 4.5 7-8" fill="none" stroke="#fff" stroke-width="3.5"/></g>`;

function tab() {
  return `<rect x="-58" y="-30" width="116" height="66" rx="33" fill="#3a2a4a" opacity=".25"/>
  <rect x="-58" y="-36" width="116" height="66" rx="33" fill="#7a3fb5" stroke="#fff" stroke-width="5"/>
  <path d="M-38-24q20-6 40-6" fill="none" stroke="#c9a5f5" stroke-width="4"/>`;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'fd', wall: ['#ffe3ec', '#fff6f9'], flags: FLAGS, floor: null,
    motif: `<use href="#heart" transform="translate(30 30) scale(.9)" fill="#fff" opacity=".8"/><circle cx="90" cy="90" r="9" fill="none" stroke="#fff" stroke-width="3" opacity=".8"/><path d="M97 97l8 8" stroke="#fff" stroke-width="4" opacity=".8"/>`,
  });
  const snowDefs = `<radialGradient id="fdBall" cx=".38" cy=".32" r=".75"><stop stop-color="#fff"/><stop offset=".6" stop-color="#f4faff"/><stop offset="1" stop-color="#cfe6f7"/></radialGradient>
 <linearGradient id="fdSnow" x2="0" y2="1"><stop stop-color="#fff"/><stop offset="1" stop-color="#e6f4fd"/></linearGradient>
 <linearGradient id="fdHat" x2="0" y2="1"><stop stop-color="#9a74d6"/><stop offset="1" stop-color="#6a42a8"/></linearGradient>`;
  const skyDefs = snowDefs + Object.entries(SKIES).map(([k, [a, b]]) => `<linearGradient id="fd${k}" x2="0" y2="1"><stop stop-color="${a}"/><stop offset="1" stop-color="${b}"/></linearGradient>`).join('\n ');
  const fdDefs = `${defs}\n ${skyDefs}\n <radialGradient id="fdFound"><stop offset=".5" stop-color="#fff3a0" stop-opacity="0"/><stop offset=".68" stop-color="#fff3a0" stop-opacity=".55"/><stop offset=".8" stop-color="#ffb52e" stop-opacity=".8"/><stop offset="1" stop-color="#ffb52e" stop-opacity="0"/></radialGradient>
 <clipPath id="fdFrame"><rect x="${-W / 2 + 3}" y="${-H / 2 + 3}" width="${W - 6}" height="${H - 8}" rx="28"/></clipPath>`;
  const parts = [background('FindDifference_Bg', ` ${body}\n ${titleRibbon(536, 621, 500)}`)];
  for (let n = 1; n <= 10; n++) {
    parts.push(picture(`Difference${n}_1`, LEFT, SIZE, pairPicture(n, 1), { hidden: n > 1 }));
    parts.push(picture(`Difference${n}_2`, RIGHT, SIZE, pairPicture(n, 2), { hidden: n > 1 }));
  }
  const [sx, sy] = PAIRS[1].spots[0];
  parts.push(picture('DifferenceWrong', [sx, sy], [84, 84], at(sx, sy, ring)));
  parts.push(picture('Difference_Tab', [964, 625], [124, 78], at(964, 625, tab())));
  parts.push(`<text x="536" y="${Y(621) + 18}" font-family="Fredoka" font-weight="600" font-size="50" text-anchor="middle" fill="#fff">Find The Difference</text>`);
  return writeSheet('finddifference.svg', 'The spot-the-difference game: ten pairs, five differences each, the mark of a found one and the counter tab.', fdDefs, parts);
}
