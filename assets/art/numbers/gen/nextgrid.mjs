// What comes next, three rows of three: three grids whose rows follow a rule that a five-year-old can
// see (a colour run, a count that grows, a size that grows), each with the one answer that completes it
// and two that plainly do not. Every cell and answer is a card; the answers have the green edge of
// things to touch, and the right one keeps it when it lands in the grid.
import { picture, at, writeSheet, emoji, r, Y } from './sheet.mjs';

export const CELLS = [[126, 468], [312, 472], [497, 470], [127, 285], [307, 286], [496, 283], [127, 101], [310, 94], [496, 103]];
export const SPOTS = [[867, 160], [874, 497], [693, 300]];
const CARD = 166, SIZE = [CARD + 8, CARD + 8];

// The three colours of the colour run, the same left to right in every row.
const COLOURS = [
  { name: 'rose', fill: '#ff6fae', light: '#ffc2dc', edge: '#c2357a' },
  { name: 'gold', fill: '#ffc933', light: '#fff0a8', edge: '#cf8a12' },
  { name: 'sky', fill: '#4fb3f0', light: '#bfe6ff', edge: '#2f78b0' },
];

// Shapes drawn about the origin, about 110 points across, in one colour.
const SHAPES = {
  heart: (c) => `<path d="M0 46C-64 4-58-46-26-48c14-1 22 8 26 18 4-10 12-19 26-18 32 2 38 52-26 94z" fill="${c.fill}" stroke="${c.edge}" stroke-width="4"/>
    <path d="M-34-30q-8 8-6 22" fill="none" stroke="#fff" stroke-width="7" opacity=".7"/>`,
  star: (c) => {
    let d = '';
    for (let i = 0; i < 10; i++) {
      const a = -Math.PI / 2 + (i * Math.PI) / 5, q = i % 2 ? 24 : 56;
      d += `${i ? 'L' : 'M'}${r(Math.cos(a) * q)} ${r(Math.sin(a) * q + 4)}`;
    }
    return `<path d="${d}Z" fill="${c.fill}" stroke="${c.edge}" stroke-width="4"/><path d="M-8-26l-8 20" fill="none" stroke="#fff" stroke-width="6" opacity=".7"/>`;
  },
  balloon: (c) => `<path d="M0 40q-10 14 4 24-12 8-2 16" fill="none" stroke="#8f7fb0" stroke-width="3"/>
    <ellipse cy="-8" rx="38" ry="46" fill="${c.fill}" stroke="${c.edge}" stroke-width="4"/>
    <path d="M-8 40l8-10 8 10z" fill="${c.fill}" stroke="${c.edge}" stroke-width="3"/>
    <path d="M-22-30q6-16 22-20" fill="none" stroke="#fff" stroke-width="7" opacity=".7"/>`,
};

// Emoji in a card: n of them counted at a glance, or one at a given size.
const COUNT_AT = { 1: [[0, 0]], 2: [[-32, 0], [32, 0]], 3: [[-32, -30], [32, -30], [0, 32]], 5: [[-40, -38], [40, -38], [0, 0], [-40, 38], [40, 38]] };
const counted = (icon, n) => COUNT_AT[n].map(([x, y]) => emoji(icon, x, y, n === 5 ? 52 : 60)).join('');
const SIZES = { small: 62, medium: 94, big: 130 };
const sized = (icon, s) => emoji(icon, 0, (128 - SIZES[s]) / 2 - 4, SIZES[s]);  // standing on one line

// The questions: eight cells read row by row, and answer 1 (right), 2 and 3.
const QUESTIONS = [
  {
    about: 'colour: rose, gold, sky in every row; the rows are hearts, stars and balloons',
    cells: ['heart', 'star', 'balloon'].flatMap((s) => COLOURS.map((c) => SHAPES[s](c))).slice(0, 8),
    answers: [SHAPES.balloon(COLOURS[2]), SHAPES.balloon(COLOURS[0]), SHAPES.balloon(COLOURS[1])],
  },
  {
    about: 'count: one, two, three in every row; apples, ducks and fish',
    cells: ['red-apple', 'duck', 'tropical-fish'].flatMap((icon) => [1, 2, 3].map((n) => counted(icon, n))).slice(0, 8),
    answers: [counted('tropical-fish', 3), counted('tropical-fish', 1), counted('tropical-fish', 5)],
  },
  {
    about: 'size: small, medium, big in every row; tulips, teddy bears and rockets',
    cells: ['tulip', 'teddy-bear', 'rocket'].flatMap((icon) => ['small', 'medium', 'big'].map((s) => sized(icon, s))).slice(0, 8),
    answers: [sized('rocket', 'big'), sized('rocket', 'small'), sized('rocket', 'medium')],
  },
];

function card(body, answer) {
  const h = CARD / 2, edge = answer ? '#2f9e8c' : '#e2b98a', inner = answer ? '#a9eee0' : '#f6e3c6';
  return `<rect x="${-h + 2}" y="${-h + 7}" width="${CARD - 4}" height="${CARD - 4}" rx="30" fill="#3a2a4a" opacity=".14"/>
  <rect x="${-h + 2}" y="${-h + 2}" width="${CARD - 4}" height="${CARD - 6}" rx="30" fill="${answer ? 'url(#mint)' : 'url(#cream)'}" stroke="${edge}" stroke-width="3"/>
  <rect x="${-h + 12}" y="${-h + 12}" width="${CARD - 24}" height="${CARD - 26}" rx="22" fill="#fffdf8" stroke="${inner}" stroke-width="3"/>
  <g transform="translate(0 -2)">${body}</g>`;
}

export function build() {
  const parts = [];
  QUESTIONS.forEach((q, i) => {
    const n = i + 1, shown = n === 1;
    parts.push(`<!-- question ${n}, ${q.about} -->`);
    q.cells.forEach((body, c) => {
      const place = CELLS[c];
      parts.push(picture(`View14Question${n}_${c + 1}`, place, SIZE, at(...place, card(body, false)), { hidden: !shown }));
    });
    q.answers.forEach((body, k) => {
      const place = SPOTS[k];
      parts.push(picture(`View14Ans${n}_${k + 1}`, place, SIZE, at(...place, card(body, true)), { hidden: !shown }));
    });
  });
  // sheet view only: where the question mark stands
  parts.push(`<g opacity=".5">${at(...CELLS[8], `<rect x="-65" y="-65" width="130" height="130" rx="28" fill="#d3b4fa"/>`)}</g>`);
  return writeSheet('nextgrid.svg', 'What comes next, three rows of three: the three grids and their answers.', '', parts);
}
