// Dress-up: eight princesses, each standing at her place in a plain slip, with the dresses, crowns and
// wand laid out around her. A dress picture is both the choice and the dress she wears, so each is
// drawn on her own body: its box is centred on her place (her body's middle, from the top of the
// sleeves to the hem), and the same picture laid at a choice place shows the same dress. A crown is
// drawn at her worn-crown place, on her head; the wand at her worn-wand place, in her hand (the game
// shows it mirrored there, so the picture itself points the other way).
//
// Each princess is drawn in the home screen princess's own frame (her dress's middle at y 565) and
// scaled so that the top of her head meets her crown; a head that stands left or right of her body
// is a tilt of the head about the neck.
import { picture, at, background, writeSheet, calmSetting, FLAGS, r, Y } from './sheet.mjs';

// The game's table: where she stands, her dress choices, crown choices, worn crown, wand choice, worn wand.
export const CHARACTERS = [null,
  { at: [230, 307], dresses: [[525, 333], [796, 474], [807, 238]], crowns: [[584, 459], [417, 516]], crown: [202, 550], stick: [606, 495], wand: [399, 350] },
  { at: [228, 303], dresses: [[591, 186], [799, 499], [503, 507], [847, 235]], crowns: [[663, 487], [617, 522], [393, 150]], crown: [225, 543] },
  { at: [211, 295], dresses: [[632, 480], [632, 313], [839, 445], [448, 422]], crowns: [] },
  { at: [226, 305], dresses: [[789, 483], [796, 230], [522, 330]], crowns: [[537, 459], [426, 517]], crown: [208, 546], stick: [606, 494], wand: [392, 346] },
  { at: [193, 294], dresses: [[368, 289], [588, 290], [830, 447]], crowns: [[670, 513]], crown: [203, 533] },
  { at: [210, 300], dresses: [[468, 267], [636, 429], [833, 258], [885, 504]], crowns: [[473, 490], [439, 351], [678, 491]], crown: [214, 525] },
  { at: [224, 310], dresses: [[840, 448], [640, 318], [430, 424]], crowns: [] },
  { at: [248, 298], dresses: [[856, 415], [417, 294], [673, 363]], crowns: [] },
];

// The frame of the drawing: the dress's middle, the neck (the head turns about it) and the crown's place on the head.
const MID = 565, NECK = 400, CROWN_ON_HEAD = 221, DRESS_HALF = 162;
export const CROWN_BOX = [88, 64], WAND_BOX = [80, 160];

const COLOURS = {
  rose: ['#ff94c2', '#ee5a9e', '#c2357a'], lilac: ['#e4cffd', '#b48ae8', '#7c4cc0'], sky: ['#aee0ff', '#5bb4ec', '#3b8fc4'],
  mint: ['#b8f3e3', '#5fcdb4', '#2f9e8c'], gold: ['#ffe680', '#f5ae2b', '#cf8a12'], peach: ['#ffd6b8', '#ff9a6b', '#d86a3a'],
  berry: ['#f59ccb', '#c0398a', '#8c1f5e'], cream: ['#fffaf0', '#f3dfc0', '#d9ab74'], coral: ['#ffb8ae', '#f26d6d', '#c2403f'],
  teal: ['#9be8ec', '#2bb0bf', '#1c7d88'], plum: ['#c99be6', '#8a4fc0', '#5d2a91'], lemon: ['#fff6b0', '#ffd84a', '#c9a019'],
};

// Skin: fill, outline; hair: light, dark, outline.
const SKIN = {
  fair: ['#ffdcc2', '#c98a66'], rosy: ['#fcd0b4', '#c4826a'], golden: ['#f0c095', '#b98054'], tan: ['#d9a070', '#9c6538'],
  brown: ['#b57a4e', '#7f4f2c'], deep: ['#8d5a38', '#5e3519'], umber: ['#6e4429', '#472612'], olive: ['#e3b68a', '#a87a4e'],
};
const HAIR = {
  chestnut: ['#a8602f', '#7a3d1c', '#5a2a12'], black: ['#3a2c3e', '#1b1420', '#0e0a12'], blonde: ['#ffe38f', '#e6ae3e', '#b07d1a'],
  ginger: ['#ee8a45', '#c0521f', '#8a3612'], darkBrown: ['#6a4128', '#3e2314', '#2a160b'], auburn: ['#b34a36', '#7a2518', '#561409'],
  honey: ['#d79a5a', '#a5652d', '#6e3e15'], ink: ['#2e3450', '#151a30', '#0a0d1c'],
};
const IRIS = { teal: ['#62d0c0', '#1c6e78'], brown: ['#b77a45', '#5a3015'], blue: ['#7cc4ff', '#1d5fa8'], green: ['#8ad46a', '#2f7a2a'], hazel: ['#c9a35a', '#6b4a1c'], dark: ['#7a5a4a', '#2e1c14'] };

// The eight princesses: how each looks, and how each holds herself.
const PRINCESSES = [null,
  { skin: 'fair', hair: 'chestnut', style: 'long', iris: 'teal', mouth: 'open', scale: 0.7 },
  { skin: 'deep', hair: 'black', style: 'puffs', iris: 'brown', mouth: 'grin' },
  { skin: 'golden', hair: 'blonde', style: 'braid', iris: 'blue', mouth: 'smile', scale: 0.55, tilt: -3 },
  { skin: 'tan', hair: 'darkBrown', style: 'bob', iris: 'hazel', mouth: 'open' },
  { skin: 'rosy', hair: 'ginger', style: 'curls', iris: 'green', mouth: 'smile' },
  { skin: 'umber', hair: 'ink', style: 'buns', iris: 'dark', mouth: 'grin' },
  { skin: 'olive', hair: 'auburn', style: 'wavy', iris: 'brown', mouth: 'open', scale: 0.67, tilt: 4 },
  { skin: 'brown', hair: 'honey', style: 'pony', iris: 'hazel', mouth: 'smile', scale: 0.64, tilt: -4 },
];

// Every dress: its colour, its accent, its skirt (hem half-width in the frame), sleeves and trim.
const D = (colour, accent, hem, sleeves, trim, extra = {}) => ({ colour, accent, hem, sleeves, trim, ...extra });
const DRESSES = [null,
  [null, D('rose', 'lilac', 150, 'puff', 'sparks', { panel: true }), D('sky', 'cream', 135, 'puff', 'stars'), D('mint', 'gold', 140, 'cap', 'flowers')],
  [null, D('gold', 'rose', 125, 'puff', 'hearts'), D('coral', 'cream', 120, 'cap', 'dots', { tiers: true }), D('teal', 'gold', 118, 'straps', 'sparks', { panel: true }), D('lilac', 'rose', 122, 'puff', 'bows')],
  [null, D('berry', 'gold', 118, 'puff', 'hearts'), D('sky', 'cream', 110, 'cap', 'flowers', { tiers: true }), D('lemon', 'mint', 115, 'straps', 'dots'), D('plum', 'gold', 118, 'puff', 'stars', { panel: true })],
  [null, D('peach', 'cream', 140, 'puff', 'flowers', { panel: true }), D('lilac', 'gold', 135, 'straps', 'stars'), D('teal', 'cream', 140, 'cap', 'sparks', { tiers: true })],
  [null, D('mint', 'rose', 135, 'puff', 'hearts'), D('plum', 'gold', 130, 'cap', 'stars', { panel: true }), D('rose', 'cream', 140, 'straps', 'bows', { tiers: true })],
  [null, D('gold', 'lilac', 108, 'puff', 'sparks'), D('sky', 'gold', 105, 'straps', 'dots', { panel: true }), D('coral', 'mint', 108, 'cap', 'flowers'), D('berry', 'cream', 104, 'puff', 'bows', { tiers: true })],
  [null, D('teal', 'gold', 135, 'puff', 'stars', { panel: true }), D('lemon', 'rose', 130, 'cap', 'hearts', { tiers: true }), D('lilac', 'mint', 132, 'straps', 'flowers')],
  [null, D('coral', 'gold', 128, 'puff', 'dots', { tiers: true }), D('mint', 'lilac', 130, 'cap', 'sparks', { panel: true }), D('sky', 'rose', 130, 'puff', 'bows')],
];

// Crowns: shape and metal, in the order of each princess's crown choices.
const CROWNS = [null,
  [null, { shape: 'classic', metal: 'gold', gem: '#ee3f8e' }, { shape: 'tiara', metal: 'silver', gem: '#5bb4ec' }],
  [null, { shape: 'tall', metal: 'gold', gem: '#2bb0bf' }, { shape: 'flower', metal: 'rose', gem: '#ffd84a' }, { shape: 'heart', metal: 'silver', gem: '#ee5a9e' }],
  [null],
  [null, { shape: 'star', metal: 'gold', gem: '#b48ae8' }, { shape: 'pearl', metal: 'silver', gem: '#ff94c2' }],
  [null, { shape: 'jewel', metal: 'gold', gem: '#5fcdb4' }],
  [null, { shape: 'classic', metal: 'rose', gem: '#7cc4ff' }, { shape: 'star', metal: 'silver', gem: '#ffd84a' }, { shape: 'flower', metal: 'gold', gem: '#ee3f8e' }],
  [null], [null],
];
const METAL = { gold: ['#ffe680', '#f5ae2b', '#cf8a12'], silver: ['#f4f7ff', '#b9c4dc', '#7d8aa8'], rose: ['#ffd5cf', '#f29a92', '#c2605a'] };

const WANDS = { 1: { top: 'star', colour: 'gold', stick: 'rose' }, 4: { top: 'heart', colour: 'rose', stick: 'lilac' } };

// --- how each princess stands ------------------------------------------------------------------

/** Scale and head tilt (degrees) that put the crown's place on her head at her worn-crown place. */
export function pose(w) {
  const c = CHARACTERS[w], p = PRINCESSES[w];
  if (!c.crown) return { s: p.scale, tilt: p.tilt ?? 0 };
  const dx = c.crown[0] - c.at[0], dy = c.crown[1] - c.at[1], L = NECK - CROWN_ON_HEAD;
  let s = 0.7, tilt = 0;
  for (let i = 0; i < 30; i++) {
    tilt = Math.asin(dx / (L * s));
    s = dy / (MID - NECK + L * Math.cos(tilt));
  }
  return { s, tilt: (tilt * 180) / Math.PI };
}

/** Where her wand hand is, in the frame: the grip of the wand as she wears it. */
function wandHand(w, s) {
  const c = CHARACTERS[w];
  // the hand holds the handle low, and the game mirrors the wand: the handle then points down-left
  const grip = [c.wand[0] - 16 - c.at[0], c.wand[1] - 44 - c.at[1]];  // design points from her middle
  return [grip[0] / s, MID - grip[1] / s];
}

/** Her picture box: wide enough for a hand held out, tall enough for her hair and shoes. */
export function characterBox(w) {
  const { s } = pose(w);
  return [Math.ceil(2 * 240 * s) + 20, Math.ceil(2 * (MID - 200) * s) + 12];
}

/** A dress's box: centred on her middle, from the top of the sleeves to the hem. */
export function dressBox(w, j) {
  const { s } = pose(w);
  const d = DRESSES[w][j];
  return [Math.ceil(2 * (Math.max(d.hem + 6, 72)) * s) + 4, Math.ceil(2 * DRESS_HALF * s) + 4];
}

// --- drawing -----------------------------------------------------------------------------------

const grad = (id, [a, b]) => `<linearGradient id="${id}" x2="0" y2="1"><stop stop-color="${a}"/><stop offset="1" stop-color="${b}"/></linearGradient>`;

function sheetDefs() {
  let defs = '';
  for (const [k, v] of Object.entries(COLOURS)) defs += grad(`du_${k}`, v) + '\n ';
  for (const [k, v] of Object.entries(METAL)) defs += grad(`du_metal_${k}`, v) + '\n ';
  for (const [k, v] of Object.entries(HAIR)) defs += grad(`du_hair_${k}`, v) + '\n ';
  for (const [k, v] of Object.entries(IRIS))
    defs += `<radialGradient id="du_iris_${k}" cy=".75"><stop stop-color="${v[0]}"/><stop offset="1" stop-color="${v[1]}"/></radialGradient>\n `;
  defs += `<path id="du_heart" d="M0 9C-14 0-11-10-5-10C-2-10 0-7 0-5C0-7 2-10 5-10C11-10 14 0 0 9Z"/>
 <path id="du_star" d="M0-12L3.5-4 12-3.7 5.5 2 7.6 10.5 0 6 -7.6 10.5-5.5 2-12-3.7-3.5-4Z"/>
 <path id="du_spark" d="M0-12Q2-2 12 0Q2 2 0 12Q-2 2-12 0Q-2-2 0-12Z"/>
 <g id="du_flower"><g fill="#fff" stroke="#f29ac0" stroke-width="1.5"><circle cy="-6" r="5"/><circle cx="5.7" cy="-1.9" r="5"/><circle cx="3.5" cy="4.9" r="5"/><circle cx="-3.5" cy="4.9" r="5"/><circle cx="-5.7" cy="-1.9" r="5"/></g><circle r="3.6" fill="#ffd84a"/></g>
 <g id="du_bow"><path d="M0 0C-8-10-18-10-18 0S-8 10 0 0C8-10 18-10 18 0S8 10 0 0Z" fill="#fff" stroke="#e2b98a" stroke-width="1.5"/><circle r="3.5" fill="#ffd84a" stroke="#cf8a12" stroke-width="1"/></g>`;
  return defs;
}

function eye(x, y, iris, mirror) {
  const lashes = `<g fill="none" stroke="#3b2020"><path d="M-16-3Q-12-20 2-19 14-18 17-5" stroke-width="4"/><path d="M15-10l7-4M11-16l6-6" stroke-width="3"/></g>`;
  return `<g transform="translate(${x} ${y})"><ellipse rx="15" ry="18" fill="#fff"/><ellipse cy="1" rx="12.5" ry="16" fill="url(#du_iris_${iris})"/><ellipse rx="7" ry="9.5" fill="#22182b"/><circle cx="-4.5" cy="-7" r="4.8" fill="#fff"/><circle cx="5" cy="7" r="2.2" fill="#fff"/><g transform="scale(${mirror ? -1 : 1} 1)">${lashes}</g></g>`;
}

function mouth(kind) {
  if (kind === 'smile') return `<path d="M-14 364q14 12 28 0" fill="none" stroke="#c9356b" stroke-width="4"/>`;
  if (kind === 'grin') return `<path d="M-16 363q16 4 32 0-4 14-16 14t-16-14z" fill="#c9356b" stroke="#a8284f" stroke-width="2"/><path d="M-12 364q12 3 24 0l-1 4q-11 2-22 0z" fill="#fff"/>`;
  return `<path d="M-15 366q15 5 30 0-3 16-15 16t-15-16z" fill="#c9356b" stroke="#e0608c" stroke-width="2"/><path d="M-11 368q11 3 22 0l-2 4q-9 2-18 0z" fill="#fff"/>`;
}

// Hair behind the head and shoulders, and hair in front of the face, for each style.
function hairBack(style, h) {
  const f = `fill="url(#du_hair_${h})" stroke="${HAIR[h][2]}"`;
  switch (style) {
    case 'long': return `<path d="M-78 318Q-92 236 0 234 92 236 78 318q26 50 10 92 20 44-22 66-30 10-66 0-36 10-66 0-42-22-22-66-16-42 10-92z" ${f}/>`;
    case 'wavy': return `<path d="M-80 318Q-94 234 0 232 94 234 80 318q22 30 6 58 22 30 2 60 10 30-28 44-30 8-60-2-30 10-60 2-38-14-28-44-20-30 2-60-16-28 6-58z" ${f}/>`;
    case 'puffs': return `<circle cx="-70" cy="270" r="46" ${f}/><circle cx="70" cy="270" r="46" ${f}/><path d="M-70 320Q-80 240 0 238 80 240 70 320q0 40-20 60H-50q-20-20-20-60z" ${f}/>`;
    case 'braid': return `<path d="M-72 322Q-84 238 0 236 84 238 72 322q0 30-14 56H-58q-14-26-14-56z" ${f}/>${[0, 1, 2, 3, 4].map((k) => `<ellipse cx="${-74 - k * 4}" cy="${382 + k * 36}" rx="${18 - k}" ry="22" ${f}/>`).join('')}<path d="M-96 540l10-10 10 10-10 12z" fill="url(#du_rose)" stroke="#c2357a" stroke-width="2"/>`;
    case 'bob': return `<path d="M-76 320Q-88 236 0 234 88 236 76 320q8 40-6 70-30 10-42-4H-28q-12 14-42 4-14-30-6-70z" ${f}/>`;
    case 'curls': return `${[[-70, 300], [-78, 350], [-66, 398], [70, 300], [78, 350], [66, 398], [-44, 254], [44, 254], [0, 240]].map(([x, y]) => `<circle cx="${x}" cy="${y}" r="30" ${f}/>`).join('')}`;
    case 'buns': return `<circle cx="-62" cy="244" r="30" ${f}/><circle cx="62" cy="244" r="30" ${f}/><path d="M-72 322Q-84 238 0 236 84 238 72 322q4 40-10 64H-62q-14-24-10-64z" ${f}/>`;
    case 'pony': return `<path d="M56 262q70-10 66 70 4 60-30 100-4-60-26-90z" ${f}/><path d="M-72 322Q-84 238 0 236 84 238 72 322q2 34-10 60H-62q-12-26-10-60z" ${f}/>`;
    default: throw new Error(`no hair style ${style}`);
  }
}

function hairFront(style, h) {
  const f = `fill="url(#du_hair_${h})" stroke="${HAIR[h][2]}"`;
  const shine = `<path d="M-52 282q16-26 46-30" fill="none" stroke="#fff" stroke-width="4" opacity=".35"/>`;
  switch (style) {
    case 'curls': return `${[[-46, 270], [-18, 258], [12, 258], [42, 268]].map(([x, y]) => `<circle cx="${x}" cy="${y}" r="20" ${f}/>`).join('')}${shine}`;
    case 'puffs': return `<path d="M-66 326Q-78 244 0 240 78 244 66 326 56 290 20 276 0 292-30 288-52 300-66 326z" ${f}/>${shine}`;
    case 'bob': return `<path d="M-70 336Q-82 238 0 238 82 238 70 336 64 290 40 280H-40q-24 10-30 56z" ${f}/>${shine}`;
    case 'wavy': return `<path d="M-70 340Q-84 238 0 236 84 238 70 340 58 300 34 280 4 300-30 284-52 306-70 340z" ${f}/>${shine}`;
    default: return `<path d="M-70 340Q-84 240 0 238 84 240 70 340 60 296 18 272-14 302-52 300-64 314-70 340z" ${f}/>${shine}`;
  }
}

function arms(w, p, s) {
  const [fill, edge] = SKIN[p.skin];
  const left = 'M-50 436q-20 40-62 42';
  let right = 'M50 436q20 40 62 42', hand = [112, 478];
  if (CHARACTERS[w].wand) {
    hand = wandHand(w, s);
    const [hx, hy] = hand, mx = (50 + hx) / 2 + 10, my = (436 + hy) / 2 - 24;
    right = `M50 436Q${r(mx)} ${r(my)} ${r(hx)} ${r(hy)}`;
  }
  return `<g fill="none"><path d="${left}M${right.slice(1)}" stroke="${edge}" stroke-width="22"/><path d="${left}M${right.slice(1)}" stroke="${fill}" stroke-width="16"/></g>
 <circle cx="-114" cy="478" r="12" fill="${fill}" stroke="${edge}"/><circle cx="${r(hand[0])}" cy="${r(hand[1])}" r="12" fill="${fill}" stroke="${edge}"/>`;
}

/** The princess in her slip, in the home princess's frame. */
function princessBody(w) {
  const p = PRINCESSES[w], { s, tilt } = pose(w);
  const [fill, edge] = SKIN[p.skin];
  const head = (body) => `<g transform="rotate(${r(tilt)} 0 ${NECK})">${body}</g>`;
  return `<ellipse cy="730" rx="120" ry="13" fill="#3a2a4a" opacity=".18"/>
 ${head(hairBack(p.style, p.hair))}
 <g fill="url(#du_rose)" stroke="#c2357a"><path d="M-34 718q-10 10-4 14h26q4-8-4-14z"/><path d="M34 718q10 10 4 14h-26q-4-8 4-14z"/></g>
 <path d="M-32 430h64q-4 40 -6 58 44 100 44 228-56 10-140 0 0-128 44-228-2-18-6-58z" fill="#fffaf2" stroke="#d9c2a8"/>
 <path d="M-24 430v-10M24 430v-10" stroke="#d9c2a8" stroke-width="5"/>
 <path d="M-40 640q40 14 80 0" fill="none" stroke="#e8d8c4" stroke-width="4" stroke-dasharray="2 8"/>
 ${arms(w, p, s)}
 <path d="M-12 380v24l-22 14h68l-22-14v-24z" fill="${fill}" stroke="${edge}"/>
 ${head(`<path d="M-64 318Q-64 256 0 256 64 256 64 318 64 382 0 394-64 382-64 318z" fill="${fill}" stroke="${edge}"/>
 <g fill="#ff9db4" opacity=".6"><ellipse cx="-41" cy="360" rx="13" ry="8"/><ellipse cx="41" cy="360" rx="13" ry="8"/></g>
 ${eye(-27, 334, p.iris, true)}${eye(27, 334, p.iris, false)}
 <path d="M-3 355q3 3 6 0" fill="none" stroke="${edge}"/>${mouth(p.mouth)}
 ${hairFront(p.style, p.hair)}`)}`;
}

function trim(kind, hem, accent) {
  const c = COLOURS[accent];
  const spots = [];
  for (let k = -2; k <= 2; k++) spots.push([k * hem * 0.34, 668 - Math.abs(k) * 8]);
  const higher = [[-hem * 0.5, 600], [hem * 0.5, 606], [0, 590]];
  switch (kind) {
    case 'sparks': return [...spots, ...higher].map(([x, y], i) => `<use href="#du_spark" transform="translate(${r(x)} ${y}) scale(${i % 2 ? 0.6 : 0.85})" fill="#fff"/>`).join('');
    case 'stars': return [...spots, ...higher].map(([x, y]) => `<use href="#du_star" transform="translate(${r(x)} ${y}) scale(.9)" fill="url(#du_${accent})" stroke="${c[2]}" stroke-width="1.5"/>`).join('');
    case 'hearts': return [...spots, ...higher].map(([x, y]) => `<use href="#du_heart" transform="translate(${r(x)} ${y}) scale(.9)" fill="url(#du_${accent})" stroke="${c[2]}" stroke-width="1.5"/>`).join('');
    case 'flowers': return spots.map(([x, y]) => `<use href="#du_flower" transform="translate(${r(x)} ${y + 20}) scale(1.3)"/>`).join('');
    case 'dots': return [...spots, ...higher, [-hem * 0.25, 630], [hem * 0.25, 634]].map(([x, y]) => `<circle cx="${r(x)}" cy="${y}" r="6" fill="#fff" opacity=".85"/>`).join('');
    case 'bows': return spots.filter((_, i) => i % 2 === 0).map(([x, y]) => `<use href="#du_bow" transform="translate(${r(x)} ${y + 16}) scale(1.1)"/>`).join('');
    default: throw new Error(`no trim ${kind}`);
  }
}

/** A scalloped hem from (-hem, 700) to (hem, 700), dipping to 724. */
function hemLine(hem, n = 6) {
  const step = (2 * hem) / n;
  let d = '';
  for (let k = 0; k < n; k++) d += `q${r(step / 2)} 26 ${r(step)} 0`;
  return d;
}

function dressDrawing(d) {
  const [light, dark, edge] = COLOURS[d.colour], acc = COLOURS[d.accent];
  const h = d.hem, fill = `url(#du_${d.colour})`;
  let out = `<path d="M-30 486Q${r(-h * 0.8)} 540 ${-h} 700${hemLine(h)}Q${r(h * 0.8)} 540 30 486z" fill="${fill}" stroke="${edge}"/>`;
  if (d.tiers) {
    for (const [y, k] of [[560, 0.62], [630, 0.82]])
      out += `<path d="M${r(-h * k)} ${y}${hemLine(h * k, 5)}" fill="none" stroke="${edge}" stroke-width="3"/><path d="M${r(-h * k + 6)} ${y - 4}h${r(2 * h * k - 12)}" stroke="${light}" stroke-width="4" opacity=".8"/>`;
  }
  if (d.panel) {
    out += `<path d="M-10 496Q${r(-h * 0.36)} 590 ${r(-h * 0.38)} 712q${r(h * 0.19)} 22 ${r(h * 0.38)} 10 ${r(h * 0.19)} 12 ${r(h * 0.38)}-10Q${r(h * 0.36)} 590 10 496z" fill="url(#du_${d.accent})" stroke="${acc[2]}"/>`;
  }
  out += `<path d="M${r(-h * 0.72)} 600q${r(h * 0.1)}-50 ${r(h * 0.3)}-84" fill="none" stroke="#fff" stroke-width="6" opacity=".45"/>`;
  out += trim(d.trim, h, d.accent);
  // bodice, over the slip, with the sleeves
  if (d.sleeves === 'puff') out += `<g fill="url(#du_${d.accent})" stroke="${acc[2]}"><ellipse cx="-48" cy="426" rx="21" ry="19"/><ellipse cx="48" cy="426" rx="21" ry="19"/></g>`;
  if (d.sleeves === 'cap') out += `<g fill="${fill}" stroke="${edge}"><path d="M-40 420q-26 0-30 24 14 8 30 0z"/><path d="M40 420q26 0 30 24-14 8-30 0z"/></g>`;
  if (d.sleeves === 'straps') out += `<path d="M-26 428v-10M26 428v-10" stroke="${dark}" stroke-width="6"/>`;
  out += `<path d="M-40 424q20-4 40 10 20-14 40-10-2 36-10 64L0 506-30 488q-8-28-10-64z" fill="${fill}" stroke="${edge}"/>`;
  out += `<path d="M-30 486L0 502 30 486" fill="none" stroke="#ffd652" stroke-width="7"/><path d="M-30 486L0 502 30 486" fill="none" stroke="#cf8a12" stroke-width="1.5" transform="translate(0 4)" opacity=".5"/>`;
  out += `<use href="#du_heart" transform="translate(0 452) scale(.8)" fill="url(#du_${d.accent})" stroke="${acc[2]}" stroke-width="2"/>`;
  return `<g stroke-width="3">${out}</g>`;
}

function crownDrawing({ shape, metal, gem }) {
  const m = METAL[metal], f = `fill="url(#du_metal_${metal})" stroke="${m[2]}" stroke-width="3"`;
  const gemAt = (x, y, rad = 5) => `<circle cx="${x}" cy="${y}" r="${rad}" fill="${gem}" stroke="#fff" stroke-width="2"/>`;
  const band = `<path d="M-34 12q34 8 68 0v8q-34 8-68 0z" ${f}/>`;
  switch (shape) {
    case 'classic': return `<path d="M-34 14l-6-30 20 14L0-22l20 24 20-14-6 30q-34-8-68 0z" ${f}/><use href="#du_heart" transform="translate(0 2) scale(.75)" fill="${gem}"/>${gemAt(-36, -16)}${gemAt(0, -22)}${gemAt(36, -16)}`;
    case 'tiara': return `<path d="M-36 20Q-30-8 0-16 30-8 36 20q-36-10-72 0z" ${f}/><path d="M-22 10Q0-4 22 10" fill="none" stroke="#fff" stroke-width="3" stroke-dasharray="1 7"/>${gemAt(0, -2, 8)}`;
    case 'tall': return `<path d="M-32 16l-4-26 12 8 4-22 10 18L0-22l10 16 10-18 4 22 12-8-4 26q-32-8-64 0z" ${f}/>${gemAt(0, 4, 6)}${gemAt(-20, 6, 4)}${gemAt(20, 6, 4)}`;
    case 'flower': return `${band}${[-26, -9, 9, 26].map((x, i) => `<use href="#du_flower" transform="translate(${x} ${i % 2 ? 0 : 4}) scale(1.25)"/>`).join('')}${gemAt(0, 16, 4)}`;
    case 'heart': return `<path d="M-36 16Q-30-4 -12-8 0-8 0-4 0-8 12-8 30-4 36 16q-36-10-72 0z" ${f}/><use href="#du_heart" transform="translate(0 -10) scale(1.3)" fill="${gem}" stroke="#fff" stroke-width="1.5"/>`;
    case 'star': return `<path d="M-36 16Q-26 0 0-2 26 0 36 16q-36-10-72 0z" ${f}/><use href="#du_star" transform="translate(0 -10) scale(1.5)" ${f}/>${gemAt(0, -10, 4)}<use href="#du_star" transform="translate(-24 2) scale(.7)" ${f}/><use href="#du_star" transform="translate(24 2) scale(.7)" ${f}/>`;
    case 'pearl': return `${band}<path d="M-30 12Q-20-10 0-14 20-10 30 12" fill="none" stroke="${m[2]}" stroke-width="3"/>${[-24, -12, 0, 12, 24].map((x) => `<circle cx="${x}" cy="${Math.abs(x) / 2 - 14}" r="6" fill="#fffaf5" stroke="#d9c2a8" stroke-width="2"/>`).join('')}${gemAt(0, 16, 4)}`;
    case 'jewel': return `<path d="M-34 16v-18l14 8 6-18 14 10 14-10 6 18 14-8v18q-34-8-68 0z" ${f}/>${gemAt(-20, 6, 5)}${gemAt(0, 4, 7)}${gemAt(20, 6, 5)}`;
    default: throw new Error(`no crown ${shape}`);
  }
}

/** The wand as it lies among the choices: top to the upper left, handle to the lower right. */
function wandDrawing({ top, colour, stick }) {
  const c = COLOURS[colour], st = COLOURS[stick];
  const head = top === 'star'
    ? `<use href="#du_star" transform="translate(-10 -44) scale(2.3)" fill="url(#du_${colour})" stroke="${c[2]}" stroke-width="1.3"/><circle cx="-14" cy="-50" r="4" fill="#fff" opacity=".8"/>`
    : `<use href="#du_heart" transform="translate(-10 -44) scale(2.6)" fill="url(#du_${colour})" stroke="${c[2]}" stroke-width="1.2"/><circle cx="-18" cy="-50" r="4" fill="#fff" opacity=".8"/>`;
  return `<path d="M-4-20L22 64" stroke="${st[2]}" stroke-width="11"/><path d="M-4-20L22 64" stroke="url(#du_${stick})" stroke-width="6"/>
 <path d="M-1-10q6 4 10 0M5 12q6 4 10 0M11 34q6 4 10 0" fill="none" stroke="#fff" stroke-width="3"/>
 <path d="M-2-24q-16 8-24 26M2-24q14 10 14 30" fill="none" stroke="${st[1]}" stroke-width="3"/>
 ${head}<use href="#du_spark" transform="translate(-26 -68) scale(.5)" fill="#fff"/><use href="#du_spark" transform="translate(16 -40) scale(.4)" fill="#ffe680"/>`;
}

/** The game's camera button (kept hidden by the game). */
const camera = `<circle cy="6" r="38" fill="#1f5c2c" opacity=".3"/><circle r="36" fill="url(#go)" stroke="#fff" stroke-width="6"/>
 <path d="M-20-8h8l5-8h14l5 8h8v24h-40z" fill="#fff" stroke="#fff" stroke-width="4"/><circle cy="4" r="9" fill="url(#go)" stroke="#fff" stroke-width="3"/><path d="M-24-20q10-12 26-14" fill="none" stroke="#d4ffc4" stroke-width="5"/>`;

function room() {
  const { defs, body } = calmSetting({
    key: 'dressup', wall: ['#fde7f3', '#fff6fb'], flags: FLAGS, floor: ['#f6d9ec', '#e9bcd9', '#d08cb8'], floorAt: 540,
    motif: `<path d="M30 40q0-10 10-10t10 10q0 8-10 18-10-10-10-18z" fill="#fff" opacity=".8"/><path d="M88 98l3 7 7 3-7 3-3 7-3-7-7-3 7-3z" fill="#fff" opacity=".9"/>`,
  });
  const rail = `<path d="M330 96h660" stroke="#cf8a12" stroke-width="8"/><path d="M330 96h660" stroke="#ffe680" stroke-width="3"/>${
    [380, 500, 620, 740, 860, 960].map((x) => `<path d="M${x} 96v10q-26 8-34 22h68q-8-14-34-22" fill="none" stroke="#c9a5f5" stroke-width="4"/>`).join('')}`;
  const rug = `<ellipse cx="220" cy="${Y(180)}" rx="190" ry="46" fill="#3a2a4a" opacity=".1"/><ellipse cx="220" cy="${Y(188)}" rx="184" ry="42" fill="url(#du_lilac)" stroke="#7c4cc0" stroke-width="3"/><ellipse cx="220" cy="${Y(190)}" rx="160" ry="32" fill="none" stroke="#fff" stroke-width="4" stroke-dasharray="2 12"/>`;
  const mirror = `<ellipse cx="220" cy="${Y(420)}" rx="150" ry="210" fill="#cfe9fb" opacity=".55" stroke="#f5ae2b" stroke-width="10"/><ellipse cx="220" cy="${Y(420)}" rx="150" ry="210" fill="none" stroke="#cf8a12" stroke-width="3"/><path d="M120 ${Y(500)}q30-80 90-110" fill="none" stroke="#fff" stroke-width="10" opacity=".6"/><use href="#du_heart" transform="translate(220 ${Y(636)}) scale(1.6)" fill="url(#du_rose)" stroke="#c2357a" stroke-width="2"/>`;
  return { defs, bg: background('Dressup_Bg', ` ${body}\n ${rail}\n ${mirror}\n ${rug}`) };
}

// --- sheets ------------------------------------------------------------------------------------

function princessSheet(w, defs) {
  const c = CHARACTERS[w], { s } = pose(w);
  const frame = (body) => `<g transform="scale(${r(s * 1000) / 1000}) translate(0 ${-MID})">${body}</g>`;
  const parts = [picture(`View25_Char${w}`, c.at, characterBox(w), at(...c.at, frame(princessBody(w))))];
  DRESSES[w].forEach((d, j) => {
    if (!d) return;
    // drawn where she stands, as worn; the game lays the same picture at the choice place
    parts.push(picture(`View25_Char${w}_Dress${j}`, c.at, dressBox(w, j), at(...c.at, frame(dressDrawing(d))), { hidden: j > 1 }));
  });
  CROWNS[w].forEach((k, i) => {
    if (!k) return;
    parts.push(picture(`View25_Char${w}_Crown${i}`, c.crown, CROWN_BOX, at(...c.crown, crownDrawing(k)), { hidden: i > 1 }));
  });
  if (WANDS[w]) parts.push(picture(`View25_Char${w}_Stick`, c.wand, WAND_BOX, at(...c.wand, wandDrawing(WANDS[w]))));
  return writeSheet(`dressup/princess${w}.svg`, `Dress-up: princess ${w} in her slip, her dresses and crowns drawn on her${WANDS[w] ? ', her wand in her hand' : ''}.`, defs, parts);
}

export function build() {
  const defs = sheetDefs();
  const { defs: roomDefs, bg } = room();
  const out = [writeSheet('dressup/room.svg', 'Dress-up: the dressing room and the camera button.', `${roomDefs}\n ${defs}`,
    [bg, picture('Setting_Camera', [975, 610], [92, 92], at(975, 610, camera))])];
  for (let w = 1; w <= 8; w++) out.push(princessSheet(w, defs));
  return out.join(', ');
}
