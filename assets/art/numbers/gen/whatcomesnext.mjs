// What comes next: fourteen patterns of three pieces that differ in thing, colour and tile shape, the
// board of four rows, the question mark, and a tray beside each row for its two choices.
import { picture, at, background, writeSheet, emoji, r, Y, calmSetting } from './sheet.mjs';

// Each pattern's three things, told apart by their shape and colour even at the choices' 64 points.
export const PATTERNS = [
  ['red-apple', 'banana', 'grapes'], ['cat-face', 'dog-face', 'rabbit-face'], ['sun', 'crescent-moon', 'cloud-with-rain'],
  ['automobile', 'bus', 'bicycle'], ['tulip', 'sunflower', 'four-leaf-clover'], ['duck', 'frog', 'tropical-fish'],
  ['strawberry', 'carrot', 'broccoli'], ['balloon', 'kite', 'teddy-bear'], ['cupcake', 'ice-cream', 'doughnut'],
  ['butterfly', 'lady-beetle', 'snail'], ['crown', 'gem-stone', 'bell'], ['soccer-ball', 'basketball', 'tennis'],
  ['umbrella', 'rainbow', 'snowflake'], ['rocket', 'sailboat', 'airplane'],
];
// Piece 1, 2 and 3 of every pattern: a round rose tile, a square sky tile and a gold tile cut like a flower.
const TILES = [
  { fill: 'rose', edge: '#c2357a', inner: '#fff0f7', shape: 'circle' },
  { fill: 'sky', edge: '#3b8fc4', inner: '#eef9ff', shape: 'square' },
  { fill: 'gold', edge: '#cf8a12', inner: '#fffaf0', shape: 'scallop' },
];
// Drawn so that a choice, shown at 0.4, is 64 points across its white rim, and a cell at 0.6 is 97.
const PIECE = [166, 166], TILE = 78;
const ROW_Y = [470, 349, 227, 104];

function tileShape(shape, s) {
  if (shape === 'circle') return `<circle r="${s}"/>`;
  if (shape === 'square') return `<rect x="${-s}" y="${-s}" width="${2 * s}" height="${2 * s}" rx="${s * 0.28}"/>`;
  let d = '';
  for (let k = 0; k < 8; k++) {
    const a = (k / 8) * Math.PI * 2, b = ((k + 0.5) / 8) * Math.PI * 2;
    const [x, y] = [Math.cos(a) * s * 0.92, Math.sin(a) * s * 0.92];
    const [cx, cy] = [Math.cos(b) * s * 1.12, Math.sin(b) * s * 1.12];
    const [nx, ny] = [Math.cos(a + Math.PI / 4) * s * 0.92, Math.sin(a + Math.PI / 4) * s * 0.92];
    d += `${k ? '' : `M${r(x)} ${r(y)}`}Q${r(cx)} ${r(cy)} ${r(nx)} ${r(ny)}`;
  }
  return `<path d="${d}Z"/>`;
}

function piece(p, k) {
  const t = TILES[k - 1];
  return `<g transform="translate(0 3)" fill="#3a2a4a" opacity=".18">${tileShape(t.shape, TILE)}</g>
  <g fill="url(#${t.fill})" stroke="#fff" stroke-width="6">${tileShape(t.shape, TILE)}</g>
  <g fill="${t.inner}" stroke="${t.edge}" stroke-width="4">${tileShape(t.shape, TILE * 0.8)}</g>
  ${emoji(PATTERNS[p - 1][k - 1], 0, 0, TILE * 1.26)}`;
}

const question = `<rect x="-60" y="-56" width="120" height="120" rx="28" fill="#3a2a4a" opacity=".15"/>
  <rect x="-60" y="-62" width="120" height="120" rx="28" fill="url(#lilac)" stroke="#fff" stroke-width="6"/>
  <rect x="-48" y="-50" width="96" height="96" rx="20" fill="#fdfaff" stroke="#7c4cc0" stroke-width="4" stroke-dasharray="10 7"/>
  <text y="28" font-family="Fredoka" font-weight="700" font-size="82" text-anchor="middle" fill="#7c4cc0">?</text>`;

// The board and the trays, about the board's place (440, 290). The first cells stand at x 63, so the
// board reaches almost to the screen's left edge; the trays, one a row, hold the choices at x 917 and
// 984 and end just inside the right edge.
const BOARD = { left: 2, right: 875, bottom: 26, top: 540 }, TRAY = { left: 880, right: 1021, half: 46 };
const CHOICE_Y = [472, 348, 231, 100];
const local = (x) => r(x - 440), localY = (y) => r(Y(y) - Y(290));

function board() {
  const { left, right, bottom, top } = BOARD, w = right - left, h = top - bottom;
  const rows = ROW_Y.map((y) => `<rect x="${local(left + 10)}" y="${localY(y + 56)}" width="${w - 20}" height="112" rx="26" fill="#fff" opacity=".85"/>`).join('');
  return `<rect x="${local(left + 3)}" y="${localY(top - 4)}" width="${w - 4}" height="${h - 4}" rx="40" fill="#5b3a1a" opacity=".18"/>
  <rect x="${local(left)}" y="${localY(top)}" width="${w}" height="${h - 4}" rx="40" fill="url(#wood)" stroke="#8a5a2b" stroke-width="3"/>
  <rect x="${local(left + 7)}" y="${localY(top - 7)}" width="${w - 14}" height="${h - 18}" rx="33" fill="#fff4e2" stroke="#d9a066" stroke-width="2"/>
  ${rows}`;
}

function trays() {
  const { left, right, half } = TRAY;
  return CHOICE_Y.map((y) => `<rect x="${local(left + 2)}" y="${localY(y + half - 4)}" width="${right - left - 2}" height="${2 * half}" rx="26" fill="#2d5f58" opacity=".14"/>
  <rect x="${local(left)}" y="${localY(y + half)}" width="${right - left - 1.5}" height="${2 * half}" rx="26" fill="#fff" opacity=".92" stroke="#2f9e8c" stroke-width="3"/>`).join('');
}

/** Beads swagged across the top, strung in the game's own repeating order: round, square, flower. */
function patternGarland() {
  const x0 = -171, x1 = 1195, span = (x1 - x0) / 2;
  let out = '';
  for (const [top, sag, size, step] of [[24, 56, 14, 40]]) {
    for (let h = 0; h < 2; h++) {
      const a = x0 + h * span;
      out += `<path d="M${r(a)} ${top}q${r(span / 2)} ${sag * 2} ${r(span)} 0" fill="none" stroke="#fff" stroke-width="4"/>`;
      const n = Math.floor(span / step);
      for (let k = 1; k < n; k++) {
        const t = k / n, x = a + span * t, y = top + sag * 4 * t * (1 - t), tile = TILES[(k - 1) % 3];
        out += `<g transform="translate(${r(x)} ${r(y)})"><g fill="url(#${tile.fill})" stroke="${tile.edge}" stroke-width="2.5">${tileShape(tile.shape, size)}</g></g>`;
      }
    }
  }
  for (const x of [x0 + 8, x0 + span, x1 - 8]) out += `<g transform="translate(${r(x)} 22)"><circle r="11" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/><path d="M-7 10l7 30 7-30z" fill="#ff94c2" stroke="#c2357a" stroke-width="2.5"/></g>`;
  return out;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'next', wall: ['#e6ffe9', '#f6fff7'], flags: null, floor: null,
    motif: `<circle cx="24" cy="30" r="9" fill="#fff" opacity=".8"/><rect x="70" y="20" width="18" height="18" rx="5" fill="#fff" opacity=".8"/><use href="#star" transform="translate(40 92) scale(.35)" fill="#fff" opacity=".8"/>`,
  });
  // the trays where each row's two choices wait belong to the board, not to the background, which the
  // three-row pattern scene shares with other answer places
  // a soft band along the top, under the beads, so that the wall above the boards is not bare
  const band = `<path d="M-171 -43H1195V150Q512 205 -171 150Z" fill="#c9f2d2" opacity=".55"/><path d="M-171 150Q512 205 1195 150" fill="none" stroke="#fff" stroke-width="5" stroke-dasharray="1 12"/>`;
  const parts = [background('WhatComesNext_Bg', ` ${body}\n ${band}\n <g>${patternGarland()}</g>`)];
  parts.push(picture('WhatComesNext_Box', [440, 290], [1172, 540], at(440, 290, board() + trays())));
  parts.push(picture('View14QuestionMark', [810, 470], [130, 130], at(810, 470, question)));
  for (let p = 1; p <= PATTERNS.length; p++)
    for (let k = 1; k <= 3; k++) {
      // drawn at full size: the scene shows them at 0.6 in the rows and 0.4 as choices
      const shown = p === 1, place = [100 + (k - 1) * 180, 560];
      parts.push(picture(`Level14_Obj${p}_${k}`, place, PIECE, at(...place, piece(p, k)), { hidden: !shown }));
    }
  return writeSheet('whatcomesnext.svg', 'What comes next: rows of patterns on a board, the question mark, and the pieces of fourteen patterns.', defs, parts);
}
