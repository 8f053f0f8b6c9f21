// Equation signs: two rows of things with an empty box between their groups, the three sign buttons,
// the signs that go into a box, and the 42 things (each a single one) that the groups are made of.
import { picture, at, background, writeSheet, emoji, r, Y, calmSetting, FLAGS, titleRibbon } from './sheet.mjs';

export const OBJECTS = ['', 'red-apple', 'banana', 'strawberry', 'pear', 'tangerine', 'lemon', 'carrot', 'mushroom',
  'mango', 'pineapple', 'watermelon', 'green-apple', 'broccoli', 'cookie', 'lollipop', 'cupcake', 'doughnut', 'ice-cream',
  'soccer-ball', 'basketball', 'teddy-bear', 'balloon', 'kite', 'duck', 'tropical-fish', 'butterfly', 'lady-beetle',
  'snail', 'turtle', 'honeybee', 'hatching-chick', 'frog', 'glowing-star', 'sunflower', 'tulip', 'maple-leaf', 'crown',
  'gem-stone', 'bell', 'rocket', 'umbrella', 'sailboat'];
const THING = 80;
const BUTTON = [112, 112], SIGN = [100, 100];
const BUTTONS = [[392, 68], [519, 70], [645, 70]], BOXES = [[516, 449], [512, 226]];
const LEFT_X = [112, 186, 259, 335, 415], RIGHT_X = [612, 687, 763, 835, 910];

// The three signs as strokes about a centre: less-than, greater-than, equals.
const SIGN_PATHS = ['', 'M16-24L-16 0 16 24', 'M-16-24L16 0-16 24', 'M-22-11H22M-22 11H22'];

function button(k) {
  return `<circle cy="5" r="50" fill="#1f5c2c" opacity=".28"/><circle r="48" fill="url(#go)" stroke="#fff" stroke-width="6"/>
  <path d="M-30-26q12-16 34-18" fill="none" stroke="#fff" stroke-width="6" opacity=".7"/>
  <path d="${SIGN_PATHS[k]}" fill="none" stroke="#1f5c2c" stroke-width="17" transform="translate(0 3)" opacity=".35"/>
  <path d="${SIGN_PATHS[k]}" fill="none" stroke="#fff" stroke-width="14"/>`;
}

function sign(k) {
  return `<rect x="-46" y="-44" width="92" height="92" rx="22" fill="#6b4a10" opacity=".2"/>
  <rect x="-46" y="-48" width="92" height="92" rx="22" fill="url(#gold)" stroke="#fff" stroke-width="5"/>
  <rect x="-38" y="-40" width="76" height="76" rx="16" fill="#fffaf0" stroke="#cf8a12" stroke-width="3"/>
  <path d="${SIGN_PATHS[k]}" fill="none" stroke="#c2357a" stroke-width="12" transform="translate(0 -2)"/>`;
}

// An answer box waiting for its sign, drawn on the wall: a dashed frame the size of a sign.
const emptyBox = `<rect x="-50" y="-50" width="100" height="100" rx="24" fill="#fff" opacity=".9" stroke="#cf8a12" stroke-width="4" stroke-dasharray="10 8"/>
  <text y="16" font-family="Fredoka" font-weight="600" font-size="44" text-anchor="middle" fill="#e2b98a">?</text>`;

// A row's two group panels, each holding up to two lines of five things.
function rowPanels(topY, bottomY) {
  const panel = (x0, x1) => `<rect x="${x0}" y="${Y(topY) - 48}" width="${x1 - x0}" height="${topY - bottomY + 96}" rx="30" fill="#fff" opacity=".75" stroke="#9fdcff" stroke-width="4"/>`;
  return panel(68, 460) + panel(568, 955);
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'eqn', wall: ['#d6efff', '#f2faff'], flags: FLAGS, floor: ['#ffe9c9', '#f7d6a6', '#e2b98a'], floorAt: 700,
    motif: `<g font-family="Fredoka" font-weight="700" font-size="30" fill="#fff" opacity=".8"><text x="16" y="44">&lt;</text><text x="76" y="104">=</text><text x="78" y="42">&gt;</text></g>`,
  });
  const boxes = BOXES.map(([x, y]) => at(x, y, emptyBox)).join('');
  const parts = [background('MathsEquation_Bg', ` ${body}\n ${rowPanels(497, 409)}${rowPanels(275, 185)}\n ${boxes}\n ${titleRibbon(515, 608, 720, 62)}`)];
  BUTTONS.forEach((place, i) => parts.push(picture(`View13_Btn${i + 1}`, place, BUTTON, at(...place, button(i + 1)))));
  // the signs, drawn where the first two show in their boxes; equals hidden over the second box
  [1, 2, 3].forEach((k) => {
    const place = BOXES[k === 1 ? 0 : 1];
    parts.push(picture(`View13_ManipBtn${k}`, place, SIGN, at(...place, sign(k)), { hidden: k === 3 }));
  });
  // the things: row 1 shows object 1 and row 2 object 2 in the sheet; every other is hidden
  for (let k = 1; k < OBJECTS.length; k++) {
    const place = k === 1 ? [LEFT_X[0], 497] : k === 2 ? [LEFT_X[0], 275] : [RIGHT_X[(k - 3) % 5], k % 2 ? 497 : 275];
    parts.push(picture(`MathsEqnObj${k}`, place, [THING, THING], emoji(OBJECTS[k], place[0], Y(place[1]), THING * 0.94), { hidden: k > 2 }));
  }
  return writeSheet('mathsequation.svg', 'Equation signs: two rows of things to compare, the sign buttons and the signs for the boxes.', defs, parts);
}
