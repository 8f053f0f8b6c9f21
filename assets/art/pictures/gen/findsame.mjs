// Same-object game: seventeen boards, each with an object on the left and its look-alikes on the
// right at the table's places. Choice 1 is the very same picture; every other look-alike is the same
// thing turned round, upside down, in other colours or grey, so a child sees at once that it differs.
// All objects face one way, so that a turned one plainly differs.
import { picture, at, background, writeSheet, emoji, titleRibbon, calmSetting, FLAGS, plate, lookFilters, r, Y } from './sheet.mjs';

export const OBJECTS = ['', 'racing-car', 'tropical-fish', 'snail', 'elephant', 'giraffe', 'dolphin', 'horse', 'rooster',
  'teapot', 'locomotive', 'sailboat', 'kangaroo', 'camel', 't-rex', 'crocodile', 'helicopter', 'tractor'];
export const BOARDS = [null,
  { at: [478, 300], choices: [[570, 164], [842, 443], [576, 443], [837, 164]] },
  { at: [503, 303], choices: [[806, 164], [500, 442], [689, 442], [878, 441], [613, 164]] },
  { at: [475, 313], choices: [[562, 150], [557, 439], [851, 439], [857, 149]] },
  { at: [493, 300], choices: [[552, 446], [872, 445], [555, 154], [865, 156]] },
  { at: [466, 302], choices: [[557, 456], [832, 455], [562, 158], [841, 159]] },
  { at: [521, 306], choices: [[911, 425], [540, 438], [735, 442], [628, 166], [815, 163]] },
  { at: [500, 311], choices: [[583, 160], [574, 452], [856, 448], [855, 162]] },
  { at: [502, 296], choices: [[509, 430], [705, 425], [897, 427], [582, 176], [785, 172]] },
  { at: [495, 305], choices: [[543, 431], [851, 443], [705, 171]] },
  { at: [504, 302], choices: [[879, 415], [535, 410], [704, 180]] },
  { at: [494, 294], choices: [[560, 103], [565, 467], [846, 467], [563, 279], [839, 280], [851, 103]] },
  { at: [498, 315], choices: [[838, 179], [558, 174], [557, 451], [838, 453]] },
  { at: [499, 293], choices: [[552, 151], [837, 429], [535, 438], [833, 148]] },
  { at: [499, 291], choices: [[848, 150], [548, 154], [562, 435], [838, 431]] },
  { at: [492, 300], choices: [[840, 151], [562, 439], [844, 439], [563, 150]] },
  { at: [494, 299], choices: [[825, 306], [579, 464], [585, 139]] },
  { at: [516, 300], choices: [[523, 410], [889, 400], [719, 213]] },
];
// How look-alike k (2, 3, ...) differs from the object: mirrored, recoloured, upside down, grey.
export const CHANGES = [
  { transform: 'scale(-1 1)' }, { filter: 'hue120' }, { transform: 'rotate(180)' }, { filter: 'grey' }, { filter: 'hue240' },
];
export const HIT = [150, 150];  // under 176 points, so that no two hit areas meet
const BOARD = [960, 560];
const OBJECT_AT = [205, 300];
const CHOICE_ICON = 118, PLATE = 76;

const icon = (name, size, change = {}) => {
  const inner = emoji(name, 0, 0, size);
  const t = change.transform ? `<g transform="${change.transform}">${inner}</g>` : inner;
  return change.filter ? `<g filter="url(#${change.filter})">${t}</g>` : t;
};

// The card reaches out to hold every plate with a margin, within the picture's box and the screen;
// where they leave too little room, that board's plates are a little smaller.
const MARGIN = 12, SCREEN_EDGE = 12;
export function card(b) {
  const [bx, by] = b.at;
  const [hw, hh] = [BOARD[0] / 2 - 2, BOARD[1] / 2 - 2];
  const xs = b.choices.map(([x]) => x), ys = b.choices.map(([, y]) => y);
  const reach = PLATE + MARGIN;
  const edge = {
    left: Math.max(SCREEN_EDGE, bx - hw, Math.min(bx - hw + 10, Math.min(...xs) - reach)),
    right: Math.min(1024 - SCREEN_EDGE, bx + hw, Math.max(bx + hw - 10, Math.max(...xs) + reach)),
    bottom: Math.max(by - hh, Math.min(by - hh + 10, Math.min(...ys) - reach)),
    top: Math.min(by + hh, Math.max(by + hh - 10, Math.max(...ys) + reach)),
  };
  const room = Math.min(...b.choices.map(([x, y]) => Math.min(x - edge.left, edge.right - x, y - edge.bottom, edge.top - y)));
  return { ...edge, plate: Math.min(PLATE, room - 8) };
}

function board(n) {
  const b = BOARDS[n];
  const c = card(b);
  const [w, h] = [c.right - c.left, c.top - c.bottom];
  const left = c.left, top = Y(c.top);
  let body = `<rect x="${left}" y="${top + 6}" width="${w}" height="${h}" rx="40" fill="#3a2a4a" opacity=".12"/>
  <rect x="${left}" y="${top}" width="${w}" height="${h}" rx="40" fill="#fff8ee" stroke="#e2b98a" stroke-width="3"/>
  <rect x="${left + 16}" y="${top + 16}" width="${w - 32}" height="${h - 32}" rx="30" fill="none" stroke="#f2cfa0" stroke-width="2" stroke-dasharray="8 8"/>`;
  // the object, in a golden frame on the left
  body += at(...OBJECT_AT, `<rect x="-118" y="-134" width="236" height="268" rx="36" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/>
  <rect x="-102" y="-118" width="204" height="236" rx="28" fill="url(#sameCard)" stroke="#fff" stroke-width="4"/>
  <use href="#sparkle" transform="translate(-84 -100) scale(.6)"/>${icon(OBJECTS[n], 170)}`);
  // a soft arrow from the object towards the look-alikes
  body += at(OBJECT_AT[0] + 150, OBJECT_AT[1], `<path d="M-16-22l26 22-26 22" fill="none" stroke="#c9a5f5" stroke-width="10"/>`);
  b.choices.forEach((p, k) => {
    body += at(...p, `${plate(c.plate)}${icon(OBJECTS[n], CHOICE_ICON, k === 0 ? {} : CHANGES[k - 1])}`);
  });
  return picture(`FSame_AllObj${n}`, b.at, BOARD, body, { hidden: n > 1, crop: true });
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'same', wall: ['#e6f7d9', '#f7fff0'], flags: FLAGS, floor: ['#cdeeb8', '#a6dc8c', '#6fb35a'], floorAt: 760,
    motif: `<circle cx="30" cy="30" r="10" fill="#fff" opacity=".7"/><circle cx="90" cy="90" r="10" fill="#fff" opacity=".7"/><path d="M82 26l8 8 8-8M22 86l8 8 8-8" fill="none" stroke="#fff" stroke-width="4" opacity=".7"/>`,
  });
  const sameDefs = `${defs}
 <linearGradient id="sameCard" x2="0" y2="1"><stop stop-color="#fffdf6"/><stop offset="1" stop-color="#fff0d2"/></linearGradient>
 ${lookFilters}`;
  const parts = [background('FindSame_Bg', ` ${body}\n ${titleRibbon(488, 638, 560, 66)}`)];
  for (let n = 1; n <= 17; n++) {
    parts.push(board(n));
    const p = BOARDS[n].choices[0];
    parts.push(picture(`FSame_SingleObj${n}`, p, HIT, at(...p, icon(OBJECTS[n], CHOICE_ICON)), { hidden: true }));
  }
  parts.push(`<text x="488" y="${Y(638) + 13}" font-family="Fredoka" font-weight="600" font-size="36" text-anchor="middle" fill="#fff">Find The Same Object</text>`);
  return writeSheet('findsame.svg', 'The same-object game: seventeen boards of an object and its look-alikes; choice 1 is the same.', sameDefs, parts);
}
