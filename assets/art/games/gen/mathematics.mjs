// Picture-to-number game: ten counting pictures (n things of one kind, none hidden or overlapping)
// and ten number cards, drawn where the first screen shows them.
import { picture, at, background, writeSheet, emoji, r, floorShadow } from './sheet.mjs';
import { calmSetting } from './setting.mjs';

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

// The counting room: a lilac wall with a lattice of little numbers, a bunting of the numbers 1 to 10
// across the top, a bead frame on each side of it, a panelled dado and a plank floor; a potted plant
// stands at each edge that only a wide screen shows.
const PENNANTS = [['#ff94c2', '#c2357a'], ['#d3b4fa', '#7c4cc0'], ['#ffe680', '#cf8a12'], ['#a9eee0', '#2f9e8c'], ['#9fdcff', '#3b8fc4']];

function numberBunting() {
  // one string sagging across the whole notched width, ten numbered pennants over the screen's middle
  const x0 = -171, x1 = 1195, top = 38, sag = 34;
  const yAt = (x) => { const t = (x - x0) / (x1 - x0); return top + sag * 4 * t * (1 - t); };
  let out = `<path d="M${x0} ${top}Q512 ${top + sag * 2} ${x1} ${top}" fill="none" stroke="#fff" stroke-width="5"/>`;
  for (let n = 1; n <= 10; n++) {
    const x = 512 + (n - 5.5) * 48, y = r(yAt(x)), [f, e] = PENNANTS[n % 5];
    out += `<g transform="translate(${r(x)} ${y})"><path d="M-24 0h48l-24 52z" fill="${f}" stroke="${e}" stroke-width="3"/>
  <text y="27" font-family="Fredoka" font-weight="700" font-size="22" text-anchor="middle" fill="#fff" stroke="${e}" stroke-width="3" paint-order="stroke">${n}</text></g>`;
  }
  for (const x of [-100, 40, 984, 1124]) out += `<circle cx="${x}" cy="${r(yAt(x))}" r="8" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/>`;
  return out;
}

/** A small bead frame: three wires of beads, some pushed to the left as if counted. */
function beadFrame(cx, cy) {
  const w = 150, h = 104, colours = ['#ff94c2', '#9fdcff', '#a9eee0'], edges = ['#c2357a', '#3b8fc4', '#2f9e8c'];
  let out = `<g transform="translate(${cx} ${cy})"><ellipse cy="${h / 2 + 6}" rx="70" ry="8" fill="#3a2a4a" opacity=".1"/>
  <rect x="${-w / 2}" y="${-h / 2}" width="${w}" height="${h}" rx="14" fill="#fffaf2" stroke="#a8693a" stroke-width="9"/>
  <rect x="${-w / 2}" y="${-h / 2}" width="${w}" height="${h}" rx="14" fill="none" stroke="#d9a066" stroke-width="4"/>`;
  [3, 5, 2].forEach((counted, row) => {
    const y = -h / 2 + 26 + row * 26;
    out += `<path d="M${-w / 2 + 6} ${y}h${w - 12}" stroke="#b8a6cc" stroke-width="3"/>`;
    for (let k = 0; k < 6; k++) {
      const x = k < counted ? -w / 2 + 19 + k * 17 : w / 2 - 19 - (5 - k) * 17;
      out += `<ellipse cx="${x}" cy="${y}" rx="8" ry="9" fill="${colours[row]}" stroke="${edges[row]}" stroke-width="2.5"/>`;
    }
  });
  return `${out}<path d="M${-w / 2 + 14} ${-h / 2 + 9}q40-5 70-3" fill="none" stroke="#fff" stroke-width="3" opacity=".8"/></g>`;
}

/** A plant in a pot on the floor: leaves and flowers, nothing with a number, so that no edge of a
 *  wide screen shows a thing that looks like one of the cards. */
function pottedPlant(cx, floor, flower) {
  const leaf = (x, y, a, rx = 18, ry = 40) => `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" transform="rotate(${a} ${x} ${y})"/>`;
  const top = floor - 62;
  const leaves = [[-34, -60, -40], [34, -60, 40], [-14, -86, -12], [16, -88, 14], [-36, -30, -62], [36, -30, 62], [0, -70, 0]]
    .map(([x, y, a]) => leaf(cx + x, top + y, a)).join('');
  const veins = [[-34, -60, -40], [34, -60, 40], [0, -70, 0]]
    .map(([x, y, a]) => `<path d="M${cx + x} ${top + y + 30}v-56" transform="rotate(${a} ${cx + x} ${top + y})"/>`).join('');
  const [f, e] = flower;
  const bloom = (x, y) => `<g transform="translate(${x} ${y})">${[0, 72, 144, 216, 288].map((a) => `<ellipse cy="-11" rx="8" ry="11" transform="rotate(${a})" fill="${f}" stroke="${e}" stroke-width="2.5"/>`).join('')}<circle r="6" fill="url(#gold)" stroke="#cf8a12" stroke-width="2"/></g>`;
  return `${floorShadow(cx, floor + 4, 70, 11)}
  <g fill="url(#grass)" stroke="#2c7a35" stroke-width="3">${leaves}</g>
  <g fill="none" stroke="#2c7a35" stroke-width="2" opacity=".6">${veins}</g>
  ${bloom(cx - 22, top - 104)}${bloom(cx + 26, top - 96)}${bloom(cx + 2, top - 126)}
  <path d="M${cx - 40} ${top}h80l-10 62h-60z" fill="url(#rose)" stroke="#c2357a" stroke-width="4" stroke-linejoin="round"/>
  <rect x="${cx - 46}" y="${top - 4}" width="92" height="18" rx="7" fill="#ffd6e7" stroke="#c2357a" stroke-width="4"/>
  <path d="M${cx - 26} ${top + 20}l4 32" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".6"/>`;
}

export function build() {
  const floorAt = 700;
  const { defs, body } = calmSetting({
    key: 'math', wall: ['#efe6ff', '#fbf7ff'], flags: null, floor: ['#f6d9a8', '#d9a066', '#a8693a'], floorAt,
    // a lattice of thin lines, each diamond holding a faint numeral or a dot
    motif: `<path d="M0 60L60 0L120 60L60 120Z" fill="none" stroke="#fff" stroke-width="3" opacity=".75"/><circle cx="60" cy="0" r="5" fill="#fff"/><circle cx="0" cy="60" r="5" fill="#fff"/><circle cx="120" cy="60" r="5" fill="#fff"/><circle cx="60" cy="120" r="5" fill="#fff"/>
  <g font-family="Fredoka" font-weight="600" font-size="24" fill="#e2d3f7" text-anchor="middle"><text x="60" y="69">2</text><text x="0" y="9">1</text><text x="120" y="9">1</text><text x="0" y="129">1</text><text x="120" y="129">1</text></g>`,
  });
  // a dado of soft panels under a rail, low on the wall behind the board
  let dado = `<rect x="-171" y="560" width="1366" height="${floorAt - 560}" fill="#e4d4fb" opacity=".7"/><rect x="-171" y="552" width="1366" height="12" rx="6" fill="#fff" stroke="#b08ad9" stroke-width="3"/>`;
  for (let x = -160; x < 1195; x += 150) dado += `<rect x="${x}" y="582" width="126" height="${floorAt - 602}" rx="14" fill="none" stroke="#fff" stroke-width="4" opacity=".85"/>`;
  let planks = '';
  for (let x = -171 + 110; x < 1195; x += 220) planks += `<path d="M${x} ${floorAt + 14}v140" stroke="#a8693a" stroke-width="2" opacity=".35"/>`;
  planks += `<path d="M-171 ${floorAt + 44}H1195" stroke="#a8693a" stroke-width="2" opacity=".3"/>`;
  const ornament = `${dado}\n <g>${planks}</g>\n <g>${numberBunting()}</g>
 ${beadFrame(165, 128)}${beadFrame(859, 128)}
 ${pottedPlant(-90, 720, PENNANTS[2])}${pottedPlant(1114, 720, PENNANTS[4])}`;
  const parts = [background('Mathematics_Bg', ` ${body}\n ${ornament}\n <ellipse cx="512" cy="420" rx="470" ry="300" fill="url(#glow)" opacity=".55"/>`)];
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
