// What comes next: fourteen patterns of three pieces that differ in thing, colour and tile shape, the
// board of four rows, the question mark, and a tray beside each row for its two choices.
import { picture, at, background, writeSheet, emoji, r, Y, calmSetting, FLAGS } from './sheet.mjs';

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
const PIECE = [160, 160];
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
  return `<g transform="translate(0 6)" fill="#3a2a4a" opacity=".18">${tileShape(t.shape, 70)}</g>
  <g fill="url(#${t.fill})" stroke="#fff" stroke-width="6">${tileShape(t.shape, 70)}</g>
  <g fill="${t.inner}" stroke="${t.edge}" stroke-width="4">${tileShape(t.shape, 56)}</g>
  ${emoji(PATTERNS[p - 1][k - 1], 0, 0, 88)}`;
}

const question = `<rect x="-60" y="-56" width="120" height="120" rx="28" fill="#3a2a4a" opacity=".15"/>
  <rect x="-60" y="-62" width="120" height="120" rx="28" fill="url(#lilac)" stroke="#fff" stroke-width="6"/>
  <rect x="-48" y="-50" width="96" height="96" rx="20" fill="#fdfaff" stroke="#7c4cc0" stroke-width="4" stroke-dasharray="10 7"/>
  <text y="28" font-family="Fredoka" font-weight="700" font-size="82" text-anchor="middle" fill="#7c4cc0">?</text>`;

function board() {
  const rows = ROW_Y.map((y) => `<rect x="-422" y="${r(290 - y - 54)}" width="844" height="108" rx="26" fill="#fff" opacity=".85" stroke="#e2b98a" stroke-width="3"/>`).join('');
  return `<rect x="-432" y="-236" width="870" height="486" rx="40" fill="#5b3a1a" opacity=".18"/>
  <rect x="-436" y="-244" width="870" height="486" rx="40" fill="url(#wood)" stroke="#8a5a2b" stroke-width="4"/>
  <rect x="-426" y="-234" width="850" height="466" rx="32" fill="#fff4e2" stroke="#d9a066" stroke-width="3"/>
  ${rows}`;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'next', wall: ['#e6ffe9', '#f6fff7'], flags: FLAGS, floor: null,
    motif: `<circle cx="24" cy="30" r="9" fill="#fff" opacity=".8"/><rect x="70" y="20" width="18" height="18" rx="5" fill="#fff" opacity=".8"/><use href="#star" transform="translate(40 92) scale(.35)" fill="#fff" opacity=".8"/>`,
  });
  // the trays where each row's two choices wait belong to the board, not to the background, which the
  // three-row pattern scene shares with other answer places
  const trays = ROW_Y.map((y) => `<rect x="${876 - 440}" y="${Y(y) - 46 - Y(290)}" width="146" height="92" rx="24" fill="#fff" opacity=".9" stroke="#2f9e8c" stroke-width="3"/>`).join('');
  const parts = [background('WhatComesNext_Bg', ` ${body}`)];
  parts.push(picture('WhatComesNext_Box', [440, 290], [1170, 500], at(440, 290, board() + trays)));
  parts.push(picture('View14QuestionMark', [810, 470], [130, 130], at(810, 470, question)));
  for (let p = 1; p <= PATTERNS.length; p++)
    for (let k = 1; k <= 3; k++) {
      // drawn at full size: the scene shows them at 0.6 in the rows and 0.4 as choices
      const shown = p === 1, place = [100 + (k - 1) * 180, 560];
      parts.push(picture(`Level14_Obj${p}_${k}`, place, PIECE, at(...place, piece(p, k)), { hidden: !shown }));
    }
  return writeSheet('whatcomesnext.svg', 'What comes next: rows of patterns on a board, the question mark, and the pieces of fourteen patterns.', defs, parts);
}
