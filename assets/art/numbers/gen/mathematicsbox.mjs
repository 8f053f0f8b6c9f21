// Count and match: 53 counting pictures (every variant of a number a different thing, each thing a
// single one) and the box that carries a number; the dots a line joins are the word game's.
import { picture, at, background, writeSheet, emoji, r, Y, calmSetting, FLAGS, lightRibbon, countLayout } from './sheet.mjs';

// How many pictures each number has (1 to 15).
export const VARIANTS = [0, 1, 4, 3, 7, 7, 6, 6, 6, 3, 4, 2, 1, 1, 1, 1];
// Single things to count; variant v of number n takes THINGS[(n * 3 + v) % length], so the pictures of
// one screen seldom repeat a thing.
const THINGS = ['red-apple', 'strawberry', 'duck', 'butterfly', 'tulip', 'glowing-star', 'lady-beetle', 'tropical-fish',
  'cookie', 'balloon', 'cupcake', 'lemon', 'teddy-bear', 'snail', 'turtle', 'honeybee', 'sunflower', 'hatching-chick',
  'doughnut', 'carrot', 'mushroom', 'soccer-ball', 'pear', 'crown', 'rocket'];
const thingOf = (n, v) => THINGS[(n * 3 + v) % THINGS.length];

const PIC = [206, 206], PICTURE_X = [160, 385, 616, 853], PICTURE_Y = 444;
const BOX = [204, 164], BOX_SPOTS = [[163, 105], [391, 105], [624, 106], [853, 110]];

function countCard(n, v) {
  const [w, h] = PIC;
  const { spots, size } = countLayout(n, [w - 34, h - 34]);
  const things = spots.map(([x, y]) => emoji(thingOf(n, v), x, y, size)).join('');
  return `<rect x="${-w / 2 + 4}" y="${-h / 2 + 8}" width="${w - 8}" height="${h - 10}" rx="28" fill="#3a2a4a" opacity=".18"/>
  <rect x="${-w / 2 + 3}" y="${-h / 2 + 3}" width="${w - 6}" height="${h - 10}" rx="28" fill="url(#lilac)" stroke="#fff" stroke-width="5"/>
  <rect x="${-w / 2 + 11}" y="${-h / 2 + 11}" width="${w - 22}" height="${h - 26}" rx="21" fill="#fdfaff" stroke="#7c4cc0" stroke-width="3"/>
  ${things}`;
}

// The dots as the sheet shows them: a green start, "touch here", and an end waiting for the line.
const startDot = `<circle cy="3" r="21" fill="#1f5c2c" opacity=".25"/><circle r="20" fill="url(#go)" stroke="#fff" stroke-width="5"/><circle r="7" fill="#fff"/><path d="M-12-8q5-7 13-8" fill="none" stroke="#d4ffc4" stroke-width="3"/>`;
const endDot = `<circle cy="3" r="21" fill="#6b4a10" opacity=".22"/><circle r="20" fill="#fff7e0" stroke="#cf8a12" stroke-width="5"/><circle r="8" fill="url(#gold)" stroke="#cf8a12" stroke-width="2"/>`;

// A toy box with its lid up; the number goes on the cream plate 33 points below the middle.
function numberBox() {
  const [w, h] = BOX;
  return `<ellipse cx="0" cy="${h / 2 - 12}" rx="${w / 2 - 8}" ry="8" fill="#3a2a4a" opacity=".18"/>
  <path d="M${-w / 2 + 10} -30h${w - 20}l-8 ${h / 2 + 18}q0 8-8 8h${-(w - 52)}q-8 0-8-8z" fill="url(#rose)" stroke="#c2357a" stroke-width="3"/>
  <rect x="${-w / 2 + 4}" y="-54" width="${w - 8}" height="28" rx="8" fill="url(#rose)" stroke="#c2357a" stroke-width="3"/>
  <path d="M${-w / 2 + 18} -44q40-5 80-3" fill="none" stroke="#fff" stroke-width="4" opacity=".8"/>
  <rect x="-12" y="-52" width="24" height="${h / 2 + 40}" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/>
  <rect x="-40" y="14" width="80" height="40" rx="14" fill="#fffaf0" stroke="#cf8a12" stroke-width="3"/>
  <use href="#heart" transform="translate(-64 -6) scale(.55)" fill="#fff" opacity=".7"/><use href="#heart" transform="translate(50 -6) scale(.55)" fill="#fff" opacity=".7"/>`;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'mbox', wall: ['#ffe3f0', '#fff6fa'], flags: FLAGS, floor: ['#e9dcff', '#d8c4fb', '#b89be8'], floorAt: 590,
    motif: `<g font-family="Fredoka" font-weight="600" font-size="24" fill="#fff" opacity=".8"><text x="20" y="40">4</text><text x="80" y="100">7</text></g><use href="#star" transform="translate(90 30) scale(.3)" fill="#fff" opacity=".8"/><circle cx="30" cy="90" r="5" fill="#fff" opacity=".7"/>`,
  });
  // a shelf for the pictures and the title on a light ribbon (the title is rose)
  const shelf = `<rect x="-171" y="${Y(330)}" width="1366" height="16" rx="6" fill="url(#wood)" stroke="#8a5a2b" stroke-width="3"/>`;
  const parts = [background('MathematicsBox_Bg', ` ${body}\n ${shelf}\n ${lightRibbon(521, 620, 330)}`)];
  for (let n = 1; n <= 15; n++)
    for (let v = 1; v <= VARIANTS[n]; v++) {
      const shown = n <= 4 && v === 1;
      const place = [PICTURE_X[shown ? n - 1 : 0], PICTURE_Y];
      parts.push(picture(`MBox_Count${n}_${v}`, place, PIC, at(...place, countCard(n, v)), { hidden: !shown }));
    }
  // the dots are the word game's, drawn with its sheet; here they only show where they stand
  parts.push(`<g>${at(165, 327, startDot)}${at(165, 185, endDot)}</g>`);
  parts.push(picture('MathematicsBox_BottomBox', BOX_SPOTS[0], BOX, at(...BOX_SPOTS[0], numberBox())));
  // sheet view only: the other dots and boxes of a screen
  const look = PICTURE_X.slice(1).map((x) => at(x + 5, 327, startDot)).join('') +
    BOX_SPOTS.slice(1).map(([x, y]) => at(x, y, numberBox()) + at(x + 2, 185, endDot)).join('');
  parts.push(`<g>${look}</g>`);
  return writeSheet('mathematicsbox.svg', 'Count and match: counting pictures over the boxes of their numbers, with the dots a line joins.', defs, parts);
}
