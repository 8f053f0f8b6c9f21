// Sums: the setting with a shelf for the number tiles, the panel that holds a group of things (shown
// twice, side by side), and the answer panel with its three boxes, "+" or "-" between the numbers and
// "=" before the result. The tiles, the things and the marks come from the sheets that draw them.
import { picture, at, background, writeSheet, r, Y, calmSetting, FLAGS, titleRibbon } from './sheet.mjs';

const QUESTION_PANEL = [318, 493], QUESTION_SIZE = [424, 200];
const ANSWER_PANEL = [511, 266], ANSWER_SIZE = [760, 150];
// The first number, the second and the result, and where the signs stand between them.
const BOXES = [[300, 260], [520, 257], [747, 260]];
const SIGN_X = [(300 + 520) / 2, (520 + 747) / 2];

function questionPanel() {
  const [w, h] = QUESTION_SIZE, x = -w / 2 + 4, y = -h / 2 + 4, iw = w - 8, ih = h - 12;
  return `<rect x="${x + 2}" y="${y + 8}" width="${iw}" height="${ih}" rx="34" fill="#3a2a4a" opacity=".14"/>
  <rect x="${x}" y="${y}" width="${iw}" height="${ih}" rx="34" fill="url(#sky)" stroke="#fff" stroke-width="5"/>
  <rect x="${x + 12}" y="${y + 12}" width="${iw - 24}" height="${ih - 24}" rx="24" fill="#f5fbff" stroke="#3b8fc4" stroke-width="3"/>
  <path d="M${x + 30} ${y + 22}q60-6 120-4" fill="none" stroke="#fff" stroke-width="5" opacity=".9"/>
  <g fill="#dff1ff">${[-1, 1].map((s) => `<use href="#sparkle" transform="translate(${s * (iw / 2 - 26)} ${-ih / 2 + 30}) scale(.5)"/>`).join('')}</g>`;
}

// A box waiting for its number: a dashed frame a little larger than a tile.
const slot = `<rect x="-46" y="-46" width="92" height="92" rx="22" fill="#fff" stroke="#cf8a12" stroke-width="4" stroke-dasharray="10 8"/>
  <text y="17" font-family="Fredoka" font-weight="600" font-size="46" text-anchor="middle" fill="#ecc99c">?</text>`;

// The signs as strokes, so that they are the same weight and size whatever the font.
const SIGNS = {
  plus: 'M-22 0H22M0-22V22',
  minus: 'M-22 0H22',
  equals: 'M-22-11H22M-22 11H22',
};
const sign = (d) => `<circle r="34" fill="url(#rose)" stroke="#fff" stroke-width="5"/>
  <path d="${d}" fill="none" stroke="#8a1f45" stroke-width="14" transform="translate(0 3)" opacity=".3"/>
  <path d="${d}" fill="none" stroke="#fff" stroke-width="12"/>`;

function answerPanel(op) {
  const [w, h] = ANSWER_SIZE, [px, py] = ANSWER_PANEL, x = -w / 2 + 4, y = -h / 2 + 4, iw = w - 8, ih = h - 12;
  const local = ([bx, by]) => [bx - px, -(by - py)];
  const slots = BOXES.map((b) => `<g transform="translate(${r(local(b)[0])} ${r(local(b)[1])})">${slot}</g>`).join('');
  const signs = [SIGNS[op], SIGNS.equals].map((d, i) => `<g transform="translate(${r(SIGN_X[i] - px)} ${r(-(258 - py))})">${sign(d)}</g>`).join('');
  return `<rect x="${x + 2}" y="${y + 8}" width="${iw}" height="${ih}" rx="40" fill="#3a2a4a" opacity=".14"/>
  <rect x="${x}" y="${y}" width="${iw}" height="${ih}" rx="40" fill="url(#lilac)" stroke="#fff" stroke-width="5"/>
  <rect x="${x + 12}" y="${y + 12}" width="${iw - 24}" height="${ih - 24}" rx="30" fill="#fbf7ff" stroke="#7c4cc0" stroke-width="3"/>
  <path d="M${x + 34} ${y + 22}q90-6 180-4" fill="none" stroke="#fff" stroke-width="5" opacity=".9"/>
  ${slots}
  ${signs}`;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'sum', wall: ['#fde8f3', '#fff7fb'], flags: FLAGS, floor: null,
    motif: `<g font-family="Fredoka" font-weight="700" font-size="28" fill="#fff" opacity=".9"><text x="16" y="44">+</text><text x="78" y="104">=</text><text x="82" y="40">2</text><text x="22" y="102">3</text></g>`,
  });
  // the shelf the number tiles stand on, in two rows
  const shelf = `<rect x="-171" y="${Y(170)}" width="1366" height="213" fill="url(#wood)" stroke="#8a5a2b" stroke-width="4"/>
 <rect x="-171" y="${Y(170)}" width="1366" height="10" fill="#f6d3a8"/><rect x="-171" y="${Y(86)}" width="1366" height="8" rx="4" fill="#8a5a2b" opacity=".5"/>`;
  const parts = [background('MathsSum_Bg', ` ${body}\n ${shelf}\n ${titleRibbon(521, 630, 440, 64)}`)];
  parts.push(picture('Math_QuestionPnl', QUESTION_PANEL, QUESTION_SIZE, at(...QUESTION_PANEL, questionPanel())));
  parts.push(`<g>${at(769, 492, questionPanel())}</g>`);  // sheet view only: the second panel
  parts.push(picture('Math_AnsPnl1', ANSWER_PANEL, ANSWER_SIZE, at(...ANSWER_PANEL, answerPanel('plus'))));
  parts.push(picture('Math_AnsPnl2', ANSWER_PANEL, ANSWER_SIZE, at(...ANSWER_PANEL, answerPanel('minus')), { hidden: true }));
  return writeSheet('mathssum.svg', 'Sums: the setting, the panel of a group of things and the answer panels of an addition and a subtraction.', defs, parts);
}
