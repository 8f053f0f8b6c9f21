#!/usr/bin/env node
// Writes the sheets of the five word games and their spoken words from one table of words:
//   node assets/art/words/gen/words.mjs
// The games' word lists are read from the game code, so picture n of a game shows its word n, and
// every word gets its voice "WORD.mp3" from the same table.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { picture, at, background, titleRibbon, r, Y, sheetWriter } from '../../games/gen/sheet.mjs';
import { calmSetting, FLAGS } from '../../games/gen/setting.mjs';
import { wordPicture } from './pictures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const sheets = path.resolve(here, '..');
const repo = path.resolve(here, '../../../..');

// --- the words

/** The game's word lists as the code holds them: kMatchWords, kJumbleWords, ... */
function readLists() {
  const code = fs.readFileSync(path.join(repo, 'src/games/words/word_table.h'), 'utf8');
  const lists = {};
  for (const m of code.matchAll(/(k\w+Words)\s*=\s*\{([^}]*)\}/g)) lists[m[1]] = [...m[2].matchAll(/"([A-Z]+)"/g)].map((w) => w[1]);
  return lists;
}
export const LISTS = readLists();

// How the voice says a word where the written form would mislead it.
const SPOKEN = { BOW: 'beau', ICECREAM: 'ice cream', MAGICSTICK: 'magic stick' };
export const spoken = (word) => SPOKEN[word] ?? word.toLowerCase();

// --- shared drawing

// Eight colours for letter places and pieces: fill top, fill bottom, outline.
const COLOURS = [['#ff94c2', '#ee5a9e', '#c2357a'], ['#9fdcff', '#4aa8e0', '#2f7fb8'], ['#ffe680', '#f5b82b', '#cf8a12'],
  ['#a9eee0', '#42c2a8', '#2f9e8c'], ['#d3b4fa', '#9a6ee0', '#7c4cc0'], ['#ffc59a', '#ff8a4c', '#d2601e'],
  ['#b9f09a', '#5cc43c', '#2c8a25'], ['#ffb0b0', '#f06262', '#c23a3a']];
const gradients = COLOURS.map(([a, b], i) => `<linearGradient id="place${i + 1}" x2="0" y2="1"><stop stop-color="${a}"/><stop offset="1" stop-color="${b}"/></linearGradient>`).join('\n ');

const letterMotif = (letters, colour) => letters.split('').map((c, i) =>
  `<text x="${20 + (i % 2) * 60}" y="${44 + Math.floor(i / 2) * 60}" font-family="Andika" font-weight="700" font-size="30" fill="${colour}" opacity=".38">${c}</text>`).join('');

/** A rounded card: a soft shadow, a fill and a 3-point outline of a darker shade. */
const card = (w, h, fill, stroke, rx = 28) => `<rect x="${-w / 2 + 3}" y="${-h / 2 + 8}" width="${w - 6}" height="${h - 8}" rx="${rx}" fill="#3a2a4a" opacity=".16"/>
  <rect x="${-w / 2 + 3}" y="${-h / 2 + 3}" width="${w - 6}" height="${h - 10}" rx="${rx}" fill="${fill}" stroke="${stroke}" stroke-width="3"/>`;

/** A round plate behind an object picture. */
const plate = (size) => `<circle r="${size / 2 - 4}" fill="#fff" opacity=".6"/><circle r="${size / 2 - 4}" fill="none" stroke="#fff" stroke-width="4"/>`;

const writeSheet = sheetWriter(sheets, 'words.mjs');

// --- guess the word

const MATCH_COLUMNS = { 3: [697, 751, 804], 4: [671, 723, 776, 827], 5: [645, 698, 751, 804, 857],
  6: [618, 670, 722, 775, 825, 877], 7: [590, 646, 698, 752, 805, 854, 906], 8: [565, 618, 672, 725, 777, 827, 877, 927],
  9: [539, 591, 645, 695, 750, 801, 848, 901, 953] };
const MATCH_BOX_X = { 3: 748, 4: 746, 5: 749, 6: 746, 7: 748, 8: 746, 9: 748 };

function matchWord() {
  const { defs, body } = calmSetting({ key: 'match', wall: ['#ffe3f1', '#fff6fb'], flags: FLAGS, floor: ['#ffd1e6', '#f5b0d0', '#c2357a'], floorAt: 740,
    motif: letterMotif('abcd', '#ffb3d4') });
  const bg = ` ${body}
 ${at(260, 302, card(360, 360, 'url(#cream)', '#e2b98a', 40))}
 ${at(752, 488, card(490, 150, '#fffaf2', '#e2b98a', 34))}
 ${titleRibbon(490, 604, 360, 66)}`;
  const parts = [background('MatchWord_Bg', bg)];
  LISTS.kMatchWords.forEach((word, i) => parts.push(picture(`View20_Obj${i + 1}`, [260, 302], [320, 320], at(260, 302, wordPicture(word, 290)), { hidden: i > 0 })));
  for (let L = 3; L <= 9; L++) {
    const cols = MATCH_COLUMNS[L], cx = MATCH_BOX_X[L], w = cols[L - 1] - cols[0] + 84, h = 176;
    let places = '';
    // the letters stand at design y 90, local y 1, and their glyphs sit low in their line: the
    // places are drawn about the glyphs; the dots stand at design y 161, local -70
    for (const x of cols) places += `<rect x="${r(x - cx - 23)}" y="-24" width="46" height="70" rx="12" fill="#fff" stroke="#e8c7f7" stroke-width="3"/>
   <path d="M${r(x - cx - 16)} 39h32" stroke="#a97be6" stroke-width="4"/>`;
    const art = `${card(w, h, 'url(#lilac)', '#7c4cc0', 30)}
  <rect x="${-w / 2 + 12}" y="${-h / 2 + 12}" width="${w - 24}" height="${h - 32}" rx="22" fill="#f6efff" stroke="#c9a5f5" stroke-width="2"/>
  ${places}`;
    parts.push(picture(`View20AnsBox${L}`, [cx, 91], [w, h], at(cx, 91, art), { hidden: L > 3 }));
  }
  // the dot under each jumbled letter: green, "start here", as big as columns 47 points apart allow;
  // its box is as wide as a column and reaches up over the letter, so that a finger put on the letter
  // starts the line too. The slot's dot: a ring to aim at (the game reaches it within 20 points of
  // its centre, so that a slanting line does not brush a neighbour's on its way)
  parts.push(picture('View20_Dot', [697, 462], [52, 124], at(697, 462, `<circle cy="3" r="20" fill="#1f5c2c" opacity=".25"/><circle r="19" fill="url(#go)" stroke="#2c8a25" stroke-width="3"/><circle cx="-6.5" cy="-6.5" r="5" fill="#fff" opacity=".8"/>`)));
  parts.push(picture('View20_Dot2', [697, 161], [46, 46], at(697, 161, `<circle r="19" fill="#fff" stroke="#a545de" stroke-width="5"/><circle r="7" fill="#a545de"/>`)));
  parts.push(`<text x="490" y="${Y(604) + 13}" font-family="Fredoka" font-weight="600" font-size="40" text-anchor="middle" fill="#fff">Guess The Word</text>`);
  return writeSheet('matchword.svg', 'Guess the word: the picture of each of the thirty words, the slot rows by word length and the two dots.', `${defs}\n ${gradients}`, parts);
}

// --- word and colour

const JUMBLE_OUTLINES = [
  [[697, 513], [[457, 513], [578, 513], [697, 513], [817, 514], [938, 514]]],
  [[694, 519], [[422, 520], [533, 520], [639, 519], [747, 519], [860, 519], [959, 520]]],
  [[692, 509], [[426, 510], [533, 509], [639, 509], [748, 509], [851, 509], [965, 510]]],
  [[724, 509], [[507, 509], [618, 508], [725, 509], [835, 509], [935, 509]]],
  [[724, 509], [[511, 508], [617, 509], [722, 508], [827, 509], [936, 508]]],
  [[701, 507], [[436, 508], [542, 507], [648, 506], [754, 506], [861, 507], [969, 506]]],
  [[701, 506], [[435, 506], [547, 506], [649, 506], [755, 505], [861, 506], [968, 506]]],
  [[702, 508], [[437, 508], [540, 509], [652, 508], [757, 507], [863, 507], [967, 508]]],
  [[712, 507], [[551, 507], [657, 506], [765, 507], [870, 507]]],
  [[488, 507], [[114, 507], [222, 507], [329, 507], [436, 506], [542, 507], [648, 506], [756, 507], [859, 507]]],
];
const PIECE = 92;

/** A letter piece: a rounded tile in the colour of its place, with its letter in white. */
const letterPiece = (ch, i) => `<rect x="-42" y="-37" width="84" height="84" rx="20" fill="#3a2a4a" opacity=".18"/>
  <rect x="-42" y="-42" width="84" height="84" rx="20" fill="url(#place${i})" stroke="${COLOURS[i - 1][2]}" stroke-width="3"/>
  <path d="M-28-32q20-6 44-4" fill="none" stroke="#fff" stroke-width="5" opacity=".6"/>
  <text y="22" font-family="Andika" font-weight="700" font-size="66" text-anchor="middle" fill="#fff" stroke="${COLOURS[i - 1][2]}" stroke-width="3" paint-order="stroke">${ch}</text>`;

function wordJumble() {
  const { defs, body } = calmSetting({ key: 'jumble', wall: ['#e4f2ff', '#f6fbff'], flags: FLAGS, floor: ['#cfe8ff', '#a9d4f5', '#3b8fc4'], floorAt: 748,
    motif: letterMotif('xyzw', '#b9dcf7') });
  const bg = ` ${body}
 ${at(197, 254, card(330, 330, 'url(#cream)', '#e2b98a', 40))}
 ${titleRibbon(523, 628, 400, 70)}`;
  const parts = [background('WordJumble_Bg', bg)];
  parts.push(picture('WJ_WhiteBox', [697, 222], [620, 330], at(697, 222, `${card(620, 330, '#fffdf8', '#e2b98a', 36)}
  <rect x="-296" y="-151" width="592" height="286" rx="26" fill="none" stroke="#f2dcc0" stroke-width="3" stroke-dasharray="3 11"/>`)));
  LISTS.kJumbleWords.forEach((word, i) => {
    const w = i + 1, [[ox, oy], places] = JUMBLE_OUTLINES[i];
    parts.push(picture(`WJ_Object${w}`, [197, 254], [310, 310], at(197, 254, wordPicture(word, 280)), { hidden: w > 1 }));
    const xs = places.map((p) => p[0]);
    // the card holds its places with a rim, but stops short of the screen's right edge (six letters)
    const left = Math.min(...xs) - 60, right = Math.min(Math.max(...xs) + 60, 1019);
    const width = right - left, centre = (left + right) / 2;
    let inner = `${card(width, 126, '#fffdf8', '#7c4cc0', 30)}`;
    places.forEach(([x, y], k) => {
      const c = COLOURS[k];
      inner += `\n  <rect x="${r(x - ox - 44)}" y="${r(oy - y - 46)}" width="88" height="88" rx="20" fill="${c[0]}" opacity=".35"/>
  <rect x="${r(x - ox - 44)}" y="${r(oy - y - 46)}" width="88" height="88" rx="20" fill="none" stroke="${c[2]}" stroke-width="4" stroke-dasharray="10 7"/>`;
    });
    const size = [Math.ceil(2 * Math.max(Math.abs(centre - ox) + width / 2, 1)), 130];
    parts.push(picture(`WJ_RectBox${w}`, [ox, oy], size, at(ox, oy, `<g transform="translate(${r(centre - ox)} 0)"><g transform="translate(${r(ox - centre)} 0)">${inner}</g></g>`), { hidden: w > 1 }));
    // the card is drawn about the outline's own centre; its places stand where the game puts the letters
    word.split('').forEach((ch, k) => {
      const [x, y] = places[k];
      parts.push(picture(`WJ_Word${w}_Alpha${k + 1}`, [x, y], [PIECE, PIECE], at(x, y, letterPiece(ch, k + 1)), { hidden: true }));
    });
  });
  parts.push(`<text x="523" y="${Y(628) + 16}" font-family="Fredoka" font-weight="600" font-size="50" text-anchor="middle" fill="#fff">Word And Color</text>`);
  return writeSheet('wordjumble.svg', 'Word and colour: the ten pictures, each word\'s outline with a coloured place per letter, and the letter pieces in the colours of their places.', `${defs}\n ${gradients}`, parts);
}

// --- the letter board

const BOX_SLOTS = { 3: [[593, 61], [686, 61], [776, 60]], 4: [560, 652, 745, 835], 5: [517, 608, 698, 792, 883],
  6: [467, 559, 651, 746, 836, 927], 7: [420, 513, 605, 695, 790, 880, 976], 8: [311, 403, 494, 585, 680, 770, 861, 956] };
const BOX_AT = { 3: [688, 68], 4: [700, 69], 5: [700, 69], 6: [700, 69], 7: [700, 69], 8: [636, 68] };
const GRID = [[60, 478], [146, 478], [231, 479], [317, 478], [61, 389], [147, 390], [232, 390], [317, 392],
  [61, 303], [148, 303], [232, 302], [318, 303], [62, 218], [148, 218], [231, 218], [318, 218]];

function wordBox() {
  const { defs, body } = calmSetting({ key: 'board', wall: ['#f0e8ff', '#fbf8ff'], flags: FLAGS, floor: ['#e2d4fb', '#cdb8f2', '#7c4cc0'], floorAt: 748,
    motif: letterMotif('mnop', '#d9c8f7') });
  const parts = [background('WordBox_Bg', ` ${body}`)];
  let cells = '';
  for (const [x, y] of GRID) cells += `<rect x="${r(x - 191 - 39)}" y="${r(355 - y - 39)}" width="78" height="78" rx="18" fill="#fff" stroke="#e8c7f7" stroke-width="3"/>`;
  parts.push(picture('WordBox_AlphaBox', [191, 355], [384, 392], at(191, 355, `${card(380, 390, 'url(#lilac)', '#7c4cc0', 36)}${cells}`)));
  parts.push(picture('WordBox_ObjBox', [691, 352], [440, 380], at(691, 352, `${card(436, 376, 'url(#gold)', '#cf8a12', 40)}
  <rect x="-200" y="-172" width="400" height="332" rx="30" fill="#fffaf0" stroke="#fff" stroke-width="4"/>
  <use href="#sparkle" transform="translate(-196 -170)"/><use href="#sparkle" transform="translate(196 156) scale(.8)"/>`)));
  LISTS.kBoxWords.forEach((word, i) => parts.push(picture(`View19_Obj${i + 1}`, [691, 352], [300, 300], at(691, 352, wordPicture(word, 280)), { hidden: i > 0 })));
  for (let L = 3; L <= 8; L++) {
    const [cx, cy] = BOX_AT[L];
    const slots = BOX_SLOTS[L].map((s) => (Array.isArray(s) ? s : [s, 62]));
    const xs = slots.map((s) => s[0]);
    // The band holds its places with a rim, but stops short of the screen's right edge (seven letters).
    const left = Math.min(...xs) - 46, right = Math.min(Math.max(...xs) + 46, 1014), w = 2 * Math.max(cx - left, right - cx), h = 112;
    let places = '';
    for (const [x, y] of slots) places += `<rect x="${r(x - cx - 40)}" y="${r(cy - y - 40)}" width="80" height="80" rx="18" fill="#fff" stroke="#f3a6c8" stroke-width="3" stroke-dasharray="8 6"/>`;
    const band = `<g transform="translate(${r((left + right) / 2 - cx)} 0)">${card(right - left + 12, h, 'url(#rose)', '#c2357a', 30)}</g>`;
    parts.push(picture(`AnsBox${L}`, [cx, cy], [w + 8, h], at(cx, cy, `${band}${places}`), { hidden: L > 3 }));
  }
  return writeSheet('wordbox.svg', 'The letter board: the board of sixteen cells, the picture frame, the twenty-one pictures and the answer rows by word length.', `${defs}\n ${gradients}`, parts);
}

// --- the word search

// Each bunch's objects: where they stand, their scale in the game and where the game writes their
// number, so that each shows about 150 points high whatever its scale.
const SEARCH_OBJECTS = [
  [[670, 469, 1.0, 569, 540], [463, 356, 1.0, 403, 433], [672, 239, 1.0, 616, 314], [879, 227, 1.0, 755, 273], [905, 460, 1.0, 824, 543]],
  [[855, 232, 0.5, 791, 255], [691, 447, 0.5, 631, 503], [667, 222, 0.5, 608, 286], [882, 439, 0.5, 809, 503], [504, 381, 1.0, 399, 421]],
  [[901, 470, 0.7, 827, 540], [731, 489, 0.6, 685, 554], [878, 209, 0.7, 840, 272], [749, 281, 0.4, 705, 337], [536, 320, 0.8, 478, 409]],
  [[701, 416, 0.5, 632, 452], [897, 433, 0.4, 825, 481], [897, 205, 0.5, 788, 275], [469, 415, 0.6, 349, 515], [692, 209, 0.5, 578, 231]],
  [[663, 226, 0.4, 620, 276], [897, 466, 0.5, 796, 517], [494, 363, 0.7, 358, 431], [698, 451, 0.4, 643, 526], [883, 240, 0.4, 829, 287]],
];
const SHOWN = 150;
// How far each word's drawing reaches from its centre to the left, right, top and bottom, as shares
// of its square (measured from the rendered pictures, the faint floor shadow left out).
const REACH = {
  CASTLE: [0.46, 0.46, 0.2, 0.4], DRESS: [0.3, 0.32, 0.4, 0.36], STICK: [0.39, 0.39, 0.35, 0.27], CROWN: [0.39, 0.38, 0.38, 0.35],
  BUTTERFLY: [0.39, 0.39, 0.36, 0.3], GLOVES: [0.38, 0.38, 0.37, 0.34], FROG: [0.38, 0.38, 0.32, 0.34], HOUSE: [0.38, 0.38, 0.39, 0.37],
  MIRROR: [0.29, 0.29, 0.4, 0.36], PRINCESS: [0.23, 0.23, 0.5, 0.49], NECKLACE: [0.39, 0.39, 0.29, 0.47], PERFUME: [0.39, 0.39, 0.49, 0.41],
  PILLOW: [0.41, 0.41, 0.39, 0.39], KEY: [0.38, 0.38, 0.4, 0.36], CARRIAGE: [0.41, 0.41, 0.45, 0.42], CAKE: [0.3, 0.3, 0.36, 0.38],
  LOCK: [0.25, 0.25, 0.36, 0.36], CUP: [0.41, 0.48, 0.48, 0.37], UNICORN: [0.36, 0.35, 0.39, 0.36], BOW: [0.39, 0.38, 0.35, 0.34],
  ICECREAM: [0.2, 0.22, 0.4, 0.36], RING: [0.28, 0.28, 0.4, 0.36], GIFT: [0.36, 0.36, 0.4, 0.36], LOLLIPOP: [0.37, 0.37, 0.4, 0.37],
  LIPSTICK: [0.23, 0.23, 0.4, 0.36],
};
const SEARCH_ROOM = { left: 330, right: 1000, bottom: 110, top: 640 };  // where objects may show

// The game writes each object's number at a fixed place, so each object is drawn where its number
// stands just above its top left corner: shifted inside its picture (whose box, centred on the
// object's place, grows to hold the shift) and, where a shift alone would crowd a neighbour, drawn
// smaller. Objects are tapped first come first served, so no object's box may reach further over a
// later object than it did unshifted, and no two objects or a number and an object overlap.
function searchLayout(bunch, words) {
  const rect = (cx, cy, hw, hh) => ({ l: cx - hw, r: cx + hw, b: cy - hh, t: cy + hh });
  const overlap = (a, b) => Math.max(0, Math.min(a.r, b.r) - Math.max(a.l, b.l)) * Math.max(0, Math.min(a.t, b.t) - Math.max(a.b, b.b));
  // where a picture's drawing shows, within its square
  const seen = (x, y, shown, [l, rt, t, b]) => ({ l: x - l * shown, r: x + rt * shown, b: y - b * shown, t: y + t * shown });
  const label = ([, , , lx, ly]) => rect(lx, ly, 16, 14);
  const plain = bunch.map(([x, y], p) => ({ box: rect(x, y, SHOWN / 2, SHOWN / 2), vis: seen(x, y, SHOWN, REACH[words[p]]) }));
  const placed = [];
  bunch.forEach((o, p) => {
    const [x, y, , lx, ly] = o;
    let best = null;
    for (const shown of [150, 140, 130, 120]) {
      for (let dx = -50; dx <= 50; dx += 2) {
        for (let dy = -50; dy <= 50; dy += 2) {
          const vis = seen(x + dx, y + dy, shown, REACH[words[p]]);
          const box = rect(x, y, shown / 2 + Math.abs(dx), shown / 2 + Math.abs(dy));
          if (vis.l < SEARCH_ROOM.left || vis.r > SEARCH_ROOM.right || vis.b < SEARCH_ROOM.bottom || vis.t > SEARCH_ROOM.top) continue;
          if (bunch.some((q) => overlap(label(q), vis) > 0)) continue;
          if (placed.some((q) => overlap(q.vis, vis) > 16)) continue;
          if (placed.some((q, i) => overlap(q.box, vis) > overlap(plain[i].box, plain[p].vis) + 1)) continue;
          const cost = Math.hypot(lx - (vis.l - 12), ly - (vis.t + 4)) + (SHOWN - shown) * 0.4;
          if (!best || cost < best.cost) best = { cost, dx, dy, shown, vis, box };
        }
      }
    }
    if (!best) throw new Error(`word search: no place for object ${p + 1} of a bunch`);
    placed.push(best);
  });
  return placed;
}

function wordSearch() {
  const { defs, body } = calmSetting({ key: 'search', wall: ['#fff3d6', '#fffaee'], flags: FLAGS, motif: letterMotif('qrst', '#f7dca0') });
  // a cosy room to search, over the whole board: a papered wall with a low window above the rows, a
  // wooden floor; the rows stand on the wall at the left, the objects about the room, and no object's
  // number falls on the window
  const room = `<g stroke-width="3">
  <rect x="-171" y="${Y(640)}" width="1366" height="${Y(105) - Y(640)}" fill="url(#searchPaper)"/>
  <rect x="-171" y="${Y(105)}" width="1366" height="${811 - Y(105)}" fill="url(#wood)" opacity=".55"/>
  <path d="M-171 ${Y(105)}h1366" stroke="#fff" stroke-width="10"/><path d="M-171 ${Y(105) + 5}h1366" stroke="#c28a52" stroke-width="3"/>
  <rect x="170" y="${Y(630)}" width="250" height="62" rx="18" fill="#c8ecff" stroke="#e2b98a" stroke-width="6"/><path d="M253 ${Y(630)}v62M337 ${Y(630)}v62" stroke="#e2b98a" stroke-width="5"/>
  <path d="M190 ${Y(580)}q20-24 46-30M274 ${Y(580)}q20-24 46-30" fill="none" stroke="#fff" stroke-width="5" opacity=".8"/>
  <path d="M158 ${Y(638)}q66 30 132 0q66 30 132 0" fill="#ffd1e6" stroke="#ee9cc2"/>
 </g>`;
  const tray = at(540, 68, `${card(620, 84, '#fffdf8', '#e2b98a', 28)}`);
  const paper = `<pattern id="searchPaper" width="60" height="60" patternUnits="userSpaceOnUse"><rect width="60" height="60" fill="#fff6e4"/><rect width="30" height="60" fill="#fdebd0"/><circle cx="15" cy="30" r="4" fill="#fff" opacity=".9"/></pattern>`;
  const parts = [background('WordSearch_Bg', ` ${body}\n ${room}\n ${tray}`)];
  // a square's letter stands 3 left of and 10 below its centre, and its glyph sits low in its line:
  // the square is drawn about the glyph, 50 wide where the squares stand 53 apart, and tall enough
  // that a capital keeps clear of the rim
  const square = (fill, stroke, w) => `<rect x="-27" y="-12" width="50" height="52" rx="12" fill="#3a2a4a" opacity=".14"/><rect x="-27" y="-14" width="50" height="52" rx="12" fill="${fill}" stroke="${stroke}" stroke-width="${w}"/>`;
  parts.push(picture('Square1', [100, 660], [58, 80], at(100, 660, square('#fff', '#e2b98a', 3))));
  parts.push(picture('Square5', [160, 660], [58, 80], at(160, 660, `${square('#fff7c2', '#3bb53a', 4)}<path d="M-22-12h12" stroke="#fff" stroke-width="4"/>`)));
  // a tile of the tray: its letter stands 2 left of and 7 below its centre, so its body is drawn about
  // it, 56 points where the tiles stand 60 apart
  parts.push(picture('View23_AnsBox', [230, 660], [60, 80], at(230, 660, `<rect x="-28.5" y="-15" width="53" height="53" rx="13" fill="#1f5c2c" opacity=".2"/>
  <rect x="-28.5" y="-18" width="53" height="53" rx="13" fill="url(#go)" stroke="#2c8a25" stroke-width="3"/><rect x="-22" y="-11.5" width="40" height="40" rx="9" fill="#f4ffe8"/>`)));
  // solve: a round gold button with a magic wand that fills the row at once
  parts.push(picture('Setting_Solve', [975, 610], [96, 96], at(975, 610, `<circle cy="5" r="42" fill="#6b4a12" opacity=".28"/><circle r="38" fill="url(#gold)" stroke="#fff" stroke-width="6"/>
  <path d="M-26-22q10-14 28-16" fill="none" stroke="#fff" stroke-width="6" opacity=".75"/>
  <path d="M-16 18L10-8" stroke="#5b2f8f" stroke-width="8"/><path d="M-16 18L10-8" stroke="#fff" stroke-width="3" stroke-dasharray="4 6"/>
  <use href="#star" transform="translate(13 -11) scale(.45)" fill="#fff" stroke="#cf8a12" stroke-width="3"/>
  <use href="#spark" transform="translate(-14 -14) scale(.6)"/><use href="#spark" transform="translate(22 14) scale(.5)"/>`)));
  const layouts = SEARCH_OBJECTS.map((bunch, b) => searchLayout(bunch, LISTS.kSearchWords.slice(5 * b, 5 * b + 5)));
  LISTS.kSearchWords.forEach((word, n) => {
    const [x, y, scale] = SEARCH_OBJECTS[Math.floor(n / 5)][n % 5];
    const { dx, dy, shown } = layouts[Math.floor(n / 5)][n % 5];
    // in the picture's own points, which the game scales by `scale`
    const box = [Math.ceil((shown + 2 * Math.abs(dx)) / scale), Math.ceil((shown + 2 * Math.abs(dy)) / scale)];
    const drawing = `<g transform="translate(${r(dx / scale)} ${r(-dy / scale)})">${wordPicture(word, shown / scale)}</g>`;
    parts.push(picture(`View23_Obj${n + 1}`, [x, y], box, at(x, y, drawing), { hidden: n >= 5 }));
  });
  return writeSheet('wordsearch.svg', 'The word search: the room to search, the rows\' squares, the letter tile, the solve button and the twenty-five objects at their places.', `${defs}\n ${paper}\n ${gradients}`, parts);
}

// --- the word choice

function findWord() {
  const { defs, body } = calmSetting({ key: 'choice', wall: ['#e6fff6', '#f7fffb'], flags: FLAGS, floor: ['#c8f2e4', '#a6e3cf', '#2f9e8c'], floorAt: 748,
    motif: letterMotif('efgh', '#bfeedd') });
  const parts = [background('FindWord_Bg', ` ${body}\n ${titleRibbon(528, 632, 600, 62)}`)];
  parts.push(picture('FindWord_WhiteBox', [522, 326], [760, 520], at(522, 326, `${card(760, 520, '#fffdf8', '#2f9e8c', 40)}
  <rect x="-356" y="-236" width="712" height="462" rx="30" fill="none" stroke="#c8eee2" stroke-width="3" stroke-dasharray="3 11"/>`)));
  LISTS.kChoiceWords.forEach((word, i) => parts.push(picture(`FindWordObj${i + 1}`, [516, 424], [250, 250], at(516, 424, `${plate(250)}${wordPicture(word, 220)}`), { hidden: i > 0 })));
  // the tick box: an empty box to tick, left of its word, with a finger-sized margin that stops short of
  // the next column's word
  parts.push(picture('FindWord_Box', [250, 227], [124, 96], at(250, 227, `<rect x="-31" y="-27" width="62" height="62" rx="16" fill="#1f5c2c" opacity=".2"/>
  <rect x="-31" y="-31" width="62" height="62" rx="16" fill="#fff" stroke="#3bb53a" stroke-width="5"/>
  <rect x="-23" y="-23" width="46" height="46" rx="10" fill="none" stroke="#b9f09a" stroke-width="3" stroke-dasharray="5 6"/>
  <path d="M-20-18q8-8 20-8" fill="none" stroke="#d4ffc4" stroke-width="4"/>`)));
  parts.push(picture('FindWord_Right', [250, 400], [80, 80], at(250, 400, `<path d="M-26 0l18 20 36-42" fill="none" stroke="#1f5c2c" stroke-width="18" opacity=".25" transform="translate(0 4)"/>
  <path d="M-26 0l18 20 36-42" fill="none" stroke="#2c8a25" stroke-width="17"/><path d="M-26 0l18 20 36-42" fill="none" stroke="#6fdc4c" stroke-width="9"/>`)));
  parts.push(picture('FindWord_Wrong', [360, 400], [80, 80], at(360, 400, `<path d="M-20-20L20 20M20-20L-20 20" fill="none" stroke="#a8174f" stroke-width="17"/><path d="M-20-20L20 20M20-20L-20 20" fill="none" stroke="#f0609c" stroke-width="9"/>`)));
  parts.push(`<text x="528" y="${Y(632) + 10}" font-family="Fredoka" font-weight="600" font-size="29" text-anchor="middle" fill="#fff">Tap On The Correct Object Spelling</text>`);
  return writeSheet('findword.svg', 'The word choice: the panel, the sixteen pictures, the tick box and its tick and cross.', `${defs}\n ${gradients}`, parts);
}

// --- the spoken words and titles

const TITLES = [
  ['TitleSnd9.mp3', 'Drag each coloured letter into the place of the same colour, and spell the word!'],
  ['TitleSnd11.mp3', 'Look at the picture. Tap the box beside its word!'],
  ['TitleSnd19.mp3', 'Drag the letters into the boxes, and spell the name of the picture!'],
  // its game says the first word 2.1 s after the title starts, so the title must be over by then
  ['TitleSnd20.mp3', 'Draw lines to spell the word!', 'within 2'],
  ['TitleSnd23.mp3', 'Tap a picture, then drag its letters into the squares to finish its name!'],
];

function voices() {
  const all = [...new Set(Object.values(LISTS).flat())].sort();
  const rows = ['# Spoken words and titles of the five word games, written by art/words/gen/words.mjs from the',
    '# games\' word lists: change the generator, not this file. Same columns as voices.tsv.', 'file\trate\ttext\tmode',
    '# Titles, spoken on a first visit from the pack page'];
  for (const [file, text, within = ''] of TITLES) rows.push(`${file}\t0.9\t${text}\t${within}`);
  rows.push('# Every word of the games, spoken when it is shown and when it is spelt');
  // a cut line keeps only its last word, so a word said as two is said whole
  const mode = (w) => (spoken(w).includes(' ') ? '' : 'cut');
  for (const w of all) rows.push(`${w}.mp3\t0.8\t${spoken(w)}\t${mode(w)}`);
  rows.push('# The word choice speaks each right word from its own file');
  LISTS.kChoiceWords.forEach((w, i) => rows.push(`FindWord_Snd${i + 1}.mp3\t0.8\t${spoken(w)}\t${mode(w)}`));
  const out = path.join(repo, 'assets/sound/voices-words.tsv');
  fs.writeFileSync(out, rows.join('\n') + '\n');
  return out;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1]))
  for (const write of [matchWord, wordJumble, wordBox, wordSearch, findWord, voices]) console.log('wrote', write());
