// Picture-to-number game: ten counting pictures (n things of one kind, none hidden or overlapping)
// and ten number cards, drawn where the first screen shows them.
import { picture, at, background, writeSheet, emoji, r } from './sheet.mjs';
import { calmSetting, FLAGS } from './setting.mjs';

// what is counted on each picture: single things, so that one icon is one thing to count
export const COUNTED = ['', 'red-apple', 'balloon', 'duck', 'strawberry', 'butterfly', 'tulip', 'glowing-star', 'lady-beetle', 'tropical-fish', 'cookie'];
// things per row, top row first
const ROWS = { 1: [1], 2: [2], 3: [2, 1], 4: [2, 2], 5: [3, 2], 6: [3, 3], 7: [2, 3, 2], 8: [3, 2, 3], 9: [3, 3, 3], 10: [4, 3, 3] };

const PIC = [200, 190], CARD = [160, 190];
const PICTURE_PLACES = [[353, 392], [143, 155]], CARD_PLACES = [[898, 405], [688, 162]];

/** Centres and size of n things inside the picture's inner area (local, centred on the picture). */
export function countLayout(n, inner = [168, 158]) {
  const rows = ROWS[n];
  const cell = Math.min(inner[0] / Math.max(...rows), inner[1] / rows.length);
  const size = Math.min(cell * 0.9, 96);
  const spots = [];
  rows.forEach((count, row) => {
    const y = (row - (rows.length - 1) / 2) * cell;
    for (let i = 0; i < count; i++) spots.push([(i - (count - 1) / 2) * cell, y]);
  });
  return { spots, size };
}

function countPicture(n) {
  const [w, h] = PIC;
  const { spots, size } = countLayout(n);
  const things = spots.map(([x, y]) => emoji(COUNTED[n], x, y + 2, size)).join('');
  return `<rect x="${-w / 2 + 4}" y="${-h / 2 + 8}" width="${w - 8}" height="${h - 10}" rx="26" fill="#3a2a4a" opacity=".18"/>
  <rect x="${-w / 2 + 4}" y="${-h / 2 + 3}" width="${w - 8}" height="${h - 10}" rx="26" fill="url(#cream)" stroke="#3b8fc4" stroke-width="4"/>
  <rect x="${-w / 2 + 12}" y="${-h / 2 + 11}" width="${w - 24}" height="${h - 26}" rx="19" fill="#eef9ff" stroke="#bfe3f7" stroke-width="2"/>
  ${things}`;
}

function numberCard(n) {
  const [w, h] = CARD;
  return `<rect x="${-w / 2 + 4}" y="${-h / 2 + 8}" width="${w - 8}" height="${h - 10}" rx="26" fill="#3a2a4a" opacity=".18"/>
  <rect x="${-w / 2 + 4}" y="${-h / 2 + 3}" width="${w - 8}" height="${h - 10}" rx="26" fill="url(#rose)" stroke="#fff" stroke-width="5"/>
  <rect x="${-w / 2 + 14}" y="${-h / 2 + 13}" width="${w - 28}" height="${h - 30}" rx="18" fill="#fff0f7" stroke="#c2357a" stroke-width="3"/>
  <path d="M${-w / 2 + 26} ${-h / 2 + 24}q30-6 60-4" fill="none" stroke="#fff" stroke-width="5" opacity=".9"/>
  <text x="0" y="${r(n === 10 ? 36 : 40)}" font-family="Fredoka" font-weight="700" font-size="${n === 10 ? 92 : 112}" text-anchor="middle" fill="#9c2562">${n}</text>`;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'math', wall: ['#c9ecff', '#eef9ff'], flags: FLAGS, floor: ['#f6d9a8', '#eec38a', '#d9a066'], floorAt: 700,
    motif: `<g font-family="Fredoka" font-weight="600" font-size="26" fill="#fff" opacity=".6"><text x="18" y="40">1</text><text x="78" y="100">2</text><text x="78" y="40">3</text></g><circle cx="30" cy="92" r="5" fill="#fff" opacity=".6"/><circle cx="95" cy="68" r="4" fill="#fff" opacity=".5"/>`,
  });
  const parts = [background('Mathematics_Bg', ` ${body}\n <ellipse cx="512" cy="420" rx="470" ry="300" fill="url(#glow)" opacity=".55"/>`)];
  // first screen: pictures of 3 and 5 on the left, their cards on the right; the rest hidden
  const shown = { 3: 0, 5: 1 };
  for (let n = 1; n <= 10; n++) {
    const place = PICTURE_PLACES[shown[n] ?? 0];
    parts.push(picture(`Level1_Count${n}`, place, PIC, at(...place, countPicture(n)), { hidden: !(n in shown) }));
  }
  const cardShown = { 5: 0, 3: 1 };
  for (let n = 1; n <= 10; n++) {
    const place = CARD_PLACES[cardShown[n] ?? 0];
    parts.push(picture(`Level1_Numbers${n}`, place, CARD, at(...place, numberCard(n)), { hidden: !(n in cardShown) }));
  }
  return writeSheet('mathematics.svg', 'The picture-to-number game: counting pictures on the left, number cards on the right.', defs, parts);
}
