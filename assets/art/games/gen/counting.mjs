// Counting-boxes game: six boxes with their things and three number labels under each, the 31
// things to count (one each, so that every icon is one thing), and the two rings that mark an answer.
import { picture, at, background, writeSheet, emoji, r, Y } from './sheet.mjs';
import { calmSetting, FLAGS } from './setting.mjs';

export const THINGS = ['', 'red-apple', 'banana', 'strawberry', 'pear', 'tangerine', 'lemon', 'carrot', 'mushroom',
  'soccer-ball', 'basketball', 'teddy-bear', 'duck', 'tropical-fish', 'butterfly', 'glowing-star', 'sunflower',
  'lollipop', 'cupcake', 'balloon', 'turtle', 'rabbit-face', 'frog', 'snail', 'honeybee', 'lady-beetle',
  'hatching-chick', 'doughnut', 'rocket', 'kite', 'umbrella', 'crown'];
// A thing's picture is 84 points but its drawing 64: at the counts' fixed places and scales the
// drawings then keep inside the box's window and clear of one another (seven at 0.8 stand 55 apart).
const BOX = [272, 290], THING = 84, DRAWN = 64;
export const BOX_CENTRES = [[190, 445], [527, 445], [873, 446], [191, 145], [527, 145], [868, 145]];

// box-local places and scale of n things (origin at the box's lower left corner, y up)
export const LAYOUTS = {
  1: [1.0, [[136, 178]]], 2: [1.0, [[88, 178], [185, 178]]], 3: [1.0, [[57, 216], [212, 216], [151, 148]]],
  4: [1.0, [[47, 224], [135, 224], [125, 140], [215, 140]]],
  5: [0.8, [[46, 229], [128, 229], [208, 229], [112, 146], [195, 146]]],
  6: [0.8, [[43, 233], [133, 233], [218, 233], [43, 139], [133, 139], [218, 139]]],
  7: [0.8, [[46, 222], [101, 222], [157, 222], [217, 222], [98, 133], [157, 133], [210, 133]]],
  8: [0.7, [[48, 241], [128, 241], [206, 241], [97, 182], [178, 182], [53, 125], [139, 125], [214, 125]]],
  9: [0.7, [[44, 234], [114, 234], [182, 234], [80, 170], [156, 170], [230, 170], [43, 115], [129, 115], [204, 115]]],
  10: [0.7, [[43, 247], [110, 247], [178, 247], [234, 247], [80, 186], [150, 186], [214, 186], [54, 129], [131, 129], [205, 129]]],
};

function box() {
  const [w, h] = BOX;
  // local origin at the box centre, SVG y down; the window holds the things from 88 to 280 points
  // above the box's bottom and 10 from its sides, and the label band lies from 12 to 82
  const up = (y) => h / 2 - y;
  return `<rect x="${-w / 2 + 4}" y="${-h / 2 + 9}" width="${w - 8}" height="${h - 11}" rx="30" fill="#2d5f58" opacity=".2"/>
  <rect x="${-w / 2 + 3}" y="${-h / 2 + 3}" width="${w - 6}" height="${h - 9}" rx="30" fill="url(#mint)" stroke="#fff" stroke-width="4"/>
  <rect x="${-w / 2 + 10}" y="${up(280)}" width="${w - 20}" height="${280 - 88}" rx="22" fill="#f3fffb" stroke="#2f9e8c" stroke-width="3"/>
  <path d="M${-w / 2 + 30} ${up(272)}q50-6 100-4" fill="none" stroke="#fff" stroke-width="5" opacity=".8"/>
  <rect x="${-w / 2 + 10}" y="${up(82)}" width="${w - 20}" height="70" rx="20" fill="url(#cream)" stroke="#2f9e8c" stroke-width="3"/>
  <rect x="${-w / 2 + 17}" y="${up(75)}" width="${w - 34}" height="56" rx="15" fill="none" stroke="#e2b98a" stroke-width="2" stroke-dasharray="6 6"/>`;
}

const ring = (colour, edge, badge) => `<circle r="33" fill="none" stroke="#fff" stroke-width="12"/><circle r="33" fill="none" stroke="${colour}" stroke-width="7"/>
  <g transform="translate(25 22)"><circle r="13" fill="${colour}" stroke="#fff" stroke-width="3"/><path d="${badge}" fill="none" stroke="#fff" stroke-width="4.5"/></g>
  <circle r="33" fill="none" stroke="${edge}" stroke-width="1.5" opacity=".6"/>`;

export function build() {
  const { defs, body } = calmSetting({
    key: 'count', wall: ['#d9f7ef', '#f4fffb'], flags: FLAGS, floor: ['#ffe9c9', '#f7d6a6', '#e2b98a'], floorAt: 760,
    motif: `<use href="#star" transform="translate(30 30) scale(.35)" fill="#fff" opacity=".8"/><use href="#heart" transform="translate(90 90) scale(.9)" fill="#fff" opacity=".7"/><circle cx="90" cy="28" r="4" fill="#fff" opacity=".7"/>`,
  });
  const parts = [background('Counting_Bg', ` ${body}`)];
  parts.push(picture('Counting_Box', BOX_CENTRES[0], BOX, at(...BOX_CENTRES[0], box())));
  // sheet view only: the other five boxes
  const look = BOX_CENTRES.slice(1).map(([x, y]) => at(x, y, box())).join('');
  parts.push(`<g>${look}</g>`);
  // the things, each shown once in the sheet: thing b in box b with count b, the rest hidden
  for (let k = 1; k < THINGS.length; k++) {
    const b = k <= 6 ? k : 1, [bx, by] = BOX_CENTRES[b - 1];
    const [s, places] = LAYOUTS[k <= 6 ? [3, 5, 8, 1, 10, 6][k - 1] : 1];
    const [lx, ly] = places[0];
    const x = bx - BOX[0] / 2 + lx, y = by - BOX[1] / 2 + ly;
    parts.push(picture(`MathSumObj${k}`, [x, y], [THING, THING], emoji(THINGS[k], x, Y(y), DRAWN), { hidden: k > 6 }));
    if (k <= 6) {
      const rest = places.slice(1).map(([px, py]) => emoji(THINGS[k], bx - BOX[0] / 2 + px, Y(by - BOX[1] / 2 + py), DRAWN * s)).join('');
      parts.push(`<g>${rest}</g>`);
    }
  }
  parts.push(picture('Counting_Right', [183, 347], [80, 80], at(183, 347, ring('#2c8a25', '#1f5c2c', 'M-6 0l4 5 8-9'))));
  parts.push(picture('Counting_Wrong', [521, 347], [80, 80], at(521, 347, ring('#d23c6e', '#8a1f45', 'M-5-5L5 5M5-5L-5 5'))));
  return writeSheet('counting.svg', 'The counting-boxes game: boxes, the things to count, and the rings that mark an answer.', defs, parts);
}
