// The picture of every word, drawn so that a child names that very word: a Noto Emoji where it
// shows the thing plainly, a drawing of our own where it lacks one or would be named otherwise
// (a plain stick, not a log; an uncarved pumpkin; a cup with a handle). Each is centred on its local
// origin and fits a square of side 200; `wordPicture` scales it to any size.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { emoji, r } from '../../games/gen/sheet.mjs';

const art = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

const noto = (name) => () => emoji(name, 0, -4, 176);

// A plain wooden stick with a side twig and a knot: a stick, not a log or a wand.
const stick = () => `<g transform="rotate(-32)" stroke-width="3">
  <path d="M-92 -9q46-5 184-4 6 9 0 19-138 2-184 4-6-9 0-19z" fill="url(#wood)" stroke="#7a4a22"/>
  <path d="M24 -10q14-18 34-34" fill="none" stroke="#7a4a22" stroke-width="13"/><path d="M24 -10q14-18 34-34" fill="none" stroke="#c28a52" stroke-width="7"/>
  <ellipse cx="-34" cy="1" rx="7" ry="4" fill="#8a5a2e"/><path d="M-80 -3h36M-14 4h58M52 -2h26" fill="none" stroke="#f0c48e" stroke-width="3"/>
  <path d="M90 -10q5 10 0 20" fill="none" stroke="#f0c48e" stroke-width="3"/>
 </g>`;

// A glass perfume bottle with a gold neck and a lilac squeeze bulb puffing a scented mist.
const perfume = () => `<g stroke-width="3">
  <path d="M-58 4q0-30 30-30h56q30 0 30 30v52q0 30-30 30h-56q-30 0-30-30z" fill="url(#rose)" stroke="#c2357a"/>
  <path d="M-50 36h100v20q0 22-22 22h-56q-22 0-22-22z" fill="#d81b72" opacity=".35"/>
  <path d="M-40 -6v44" fill="none" stroke="#fff" stroke-width="9" opacity=".7"/>
  <use href="#heart" transform="translate(8 30) scale(2.2)" fill="#fff" opacity=".9"/>
  <rect x="-17" y="-48" width="34" height="24" rx="5" fill="url(#gold)" stroke="#cf8a12"/>
  <rect x="-24" y="-66" width="48" height="20" rx="7" fill="url(#gold)" stroke="#cf8a12"/>
  <path d="M24 -57q34-2 42-26" fill="none" stroke="#7c4cc0" stroke-width="5"/>
  <ellipse cx="68" cy="-86" rx="15" ry="19" fill="url(#lilac)" stroke="#7c4cc0"/>
  <g fill="#e6d2ff" stroke="#b48ae8" stroke-width="1.5"><circle cx="-40" cy="-74" r="6"/><circle cx="-62" cy="-84" r="5"/><circle cx="-58" cy="-62" r="4"/><circle cx="-80" cy="-72" r="3"/></g>
 </g>`;

// A string of pearls with a heart pendant.
function necklace() {
  let pearls = '';
  for (let a = -80; a <= 80; a += 10) {
    if (Math.abs(a) < 6) continue;
    const t = (a * Math.PI) / 180;
    pearls += `<circle cx="${r(74 * Math.sin(t))}" cy="${r(-72 + 112 * Math.cos(t))}" r="9"/>`;
  }
  return `<path d="M-73 -52Q-60 62 0 40 60 62 73 -52" fill="none" stroke="#e2b98a" stroke-width="2"/>
  <g fill="#fffaf2" stroke="#d8b48a" stroke-width="2.5">${pearls}</g>
  <g fill="#fff" opacity=".9">${''}</g>
  <path d="M0 40v10" stroke="#cf8a12" stroke-width="4"/>
  <use href="#heart" transform="translate(0 70) scale(3.2)" fill="url(#rose)" stroke="#c2357a" stroke-width="1"/>
  <path d="M-12 60q4-6 10-6" fill="none" stroke="#fff" stroke-width="3"/>`;
}

// A plump pillow with puffed corners, a stitched edge and a heart.
const pillow = () => `<g stroke-width="3">
  <path d="M-86 -62q0-20 22-20q64 12 128 0q22 0 22 20q-10 62 0 124q0 20-22 20q-64-12-128 0q-22 0-22-20q10-62 0-124z" fill="url(#lilac)" stroke="#7c4cc0"/>
  <path d="M-72 -52q62 10 144 0q-8 52 0 104q-72-10-144 0q8-52 0-104z" fill="none" stroke="#f1e6ff" stroke-width="3" stroke-dasharray="6 7"/>
  <path d="M-62 -66q40 8 80 2" fill="none" stroke="#fff" stroke-width="6" opacity=".7"/>
  <use href="#heart" transform="translate(0 4) scale(3)" fill="url(#rose)" stroke="#c2357a" stroke-width="1"/>
 </g>`;

// A princess's coach: a round body with a window and a crown, on two gold wheels.
function carriage() {
  const wheel = (x) => {
    let spokes = '';
    for (let a = 0; a < 180; a += 30) {
      const t = (a * Math.PI) / 180, dx = r(24 * Math.cos(t)), dy = r(24 * Math.sin(t));
      spokes += `M${r(x - dx)} ${r(58 - dy)}L${r(x + dx)} ${r(58 + dy)}`;
    }
    return `<circle cx="${x}" cy="58" r="28" fill="#fff6dc" stroke="#cf8a12" stroke-width="6"/><path d="${spokes}" stroke="#cf8a12" stroke-width="3"/><circle cx="${x}" cy="58" r="6" fill="url(#gold)" stroke="#cf8a12" stroke-width="2"/>`;
  };
  return `<g stroke-width="3">
  <path d="M-86 40h172" stroke="#cf8a12" stroke-width="6"/>
  <path d="M-70 20Q-82-62 0-64 82-62 70 20q-4 18-20 20h-100q-16-2-20-20z" fill="url(#rose)" stroke="#c2357a"/>
  <path d="M-34 -2q0-38 34-38 34 0 34 38z" fill="#c8ecff" stroke="#c2357a"/><path d="M0 -40v38M-34 -20h68" stroke="#c2357a" stroke-width="3"/>
  <path d="M-24 -14q4-14 16-18" fill="none" stroke="#fff" stroke-width="5"/>
  <path d="M-52 -36q20-20 40-22" fill="none" stroke="#fff" stroke-width="6" opacity=".6"/>
  <path d="M-22 -64l-6-24 16 10 12-18 12 18 16-10-6 24z" fill="url(#gold)" stroke="#cf8a12"/>
  <g fill="url(#gold)" stroke="#cf8a12"><circle cx="-70" cy="-12" r="6"/><circle cx="70" cy="-12" r="6"/></g>
  ${wheel(-52)}${wheel(52)}
 </g>`;
}

// A whole, uncarved pumpkin with its stem and a curl of vine.
const pumpkin = () => `<g stroke="#c4580e" stroke-width="3">
  <defs><linearGradient id="pumpkinSkin" x2="0" y2="1"><stop stop-color="#ffb85c"/><stop offset="1" stop-color="#f07818"/></linearGradient></defs>
  <ellipse cx="-44" cy="22" rx="44" ry="58" fill="url(#pumpkinSkin)"/><ellipse cx="44" cy="22" rx="44" ry="58" fill="url(#pumpkinSkin)"/>
  <ellipse cx="-20" cy="22" rx="38" ry="62" fill="url(#pumpkinSkin)"/><ellipse cx="20" cy="22" rx="38" ry="62" fill="url(#pumpkinSkin)"/>
  <ellipse cx="0" cy="22" rx="30" ry="64" fill="url(#pumpkinSkin)"/>
  <path d="M-60 -10q-8 20-2 44" fill="none" stroke="#ffd9a8" stroke-width="6" opacity=".8"/>
  <path d="M-6 -40q-2-26 8-38l12 4q-10 12-8 34z" fill="#6aa84f" stroke="#3d7a2c"/>
  <path d="M10 -66q26-16 40 2q-16 14-40-2z" fill="url(#go)" stroke="#2c8a25"/>
  <path d="M-8 -52q-22-8-18-24q4-10 14-4" fill="none" stroke="#3d7a2c" stroke-width="3"/>
 </g>`;

// Two drop earrings: gold hooks, a little ring and a pink gem each.
function earrings() {
  const one = (x) => `<path d="M${x} -62q-20-2-20-18q0-16 18-16q14 0 16 14" fill="none" stroke="#cf8a12" stroke-width="5"/>
  <circle cx="${x}" cy="-50" r="9" fill="none" stroke="#cf8a12" stroke-width="5"/>
  <path d="M${x} -38q-28 40-28 64q0 28 28 28q28 0 28-28q0-24-28-64z" fill="url(#rose)" stroke="#c2357a" stroke-width="3"/>
  <path d="M${x - 14} 14q-2-18 8-34" fill="none" stroke="#fff" stroke-width="5" opacity=".8"/>
  <use href="#spark" transform="translate(${x + 10} 20) scale(.6)"/>`;
  return `${one(-44)}${one(44)}`;
}

// A teacup with its handle, on a saucer.
const cup = () => `<g stroke-width="3">
  <ellipse cx="0" cy="60" rx="86" ry="18" fill="url(#cream)" stroke="#e2b98a"/>
  <path d="M56 -14q44-4 40 30q-4 30-46 30" fill="none" stroke="#7c4cc0" stroke-width="14"/><path d="M56 -14q44-4 40 30q-4 30-46 30" fill="none" stroke="#d3b4fa" stroke-width="8"/>
  <path d="M-66 -30h132q0 62-30 84q-14 10-36 10t-36-10q-30-22-30-84z" fill="url(#lilac)" stroke="#7c4cc0"/>
  <ellipse cx="0" cy="-30" rx="66" ry="12" fill="#fff4e6" stroke="#7c4cc0"/>
  <ellipse cx="0" cy="-28" rx="54" ry="7" fill="#c88a5a" opacity=".7"/>
  <path d="M-50 -10q2 30 20 48" fill="none" stroke="#fff" stroke-width="7" opacity=".6"/>
  <use href="#heart" transform="translate(6 12) scale(2)" fill="#fff" opacity=".9"/>
  <path d="M-14 -52q-10-14 0-26t0-24M14 -52q-10-14 0-26t0-24" fill="none" stroke="#c9b8e8" stroke-width="4" opacity=".8"/>
 </g>`;

// A love letter: a cream envelope, its pink flap open, the written page peeping out and a heart seal,
// so that it reads as a letter to send and not as a plain envelope icon.
const letter = () => `<g stroke-width="3" stroke-linejoin="round">
  <path d="M-86 -22L0 -94 86 -22z" fill="url(#rose)" stroke="#c2357a"/>
  <path d="M-86 -22h172v98q0 10-10 10h-152q-10 0-10-10z" fill="#f3dcc4" stroke="#e2b98a"/>
  <g transform="rotate(-4)"><rect x="-60" y="-78" width="120" height="112" rx="8" fill="#fffdf8" stroke="#d9b48a"/>
  <path d="M-42 -54h84M-42 -34h84M-42 -14h52" stroke="#b9a7d8" stroke-width="5" stroke-linecap="round"/>
  <use href="#heart" transform="translate(32 -12) scale(1.3)" fill="url(#rose)" stroke="#c2357a" stroke-width="1.5"/></g>
  <path d="M-86 -22L0 42 86 -22v98q0 10-10 10h-152q-10 0-10-10z" fill="url(#cream)" stroke="#e2b98a"/>
  <path d="M-80 80l58-40M80 80l-58-40" fill="none" stroke="#ecd0b0"/>
  <path d="M-74 2v52" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".9"/>
  <circle cx="0" cy="42" r="18" fill="url(#berry)" stroke="#b8325e"/><use href="#heart" transform="translate(0 43) scale(1.15)" fill="#fff" opacity=".9"/>
 </g>`;

// The princess of every scene, taken from the room intro so that she is the same one.
let princessBody = null;
function princess() {
  if (!princessBody) {
    const popup = fs.readFileSync(path.join(art, 'kit/popup.svg'), 'utf8');
    const face = popup.match(/<g id="popFace">\s*([\s\S]*?)\s*<\/g>/)[1];
    const group = popup.match(/<g id="Pop_Princess"[^>]*>\s*<g transform="[^"]*">([\s\S]*?)\n <\/g>\n<\/g>/)[1];
    princessBody = group.replace('<use href="#popFace"/>', face);
  }
  return `<g transform="scale(.39) translate(0 -462)" stroke-width="3">${princessBody}</g>`;
}

// Her head and shoulders in a round frame of `radius` about the local origin, for a marker too small
// for all of her. `id` names the frame's clip, which must be unique in its sheet.
export function princessPortrait(radius, id) {
  princess();
  const k = radius / 114;
  return `<clipPath id="${id}"><circle r="${radius}"/></clipPath>
  <circle r="${radius}" fill="url(#sky)"/>
  <g clip-path="url(#${id})"><g transform="scale(${k}) translate(0 -298)" stroke-width="3">${princessBody}</g></g>
  <circle r="${radius}" fill="none" stroke="#c2357a" stroke-width="3"/>`;
}

// All of her, `height` points from her crown to her hem, standing on the local origin, with the closed
// smile of the home screen (the room intro draws her mouths apart, to speak).
export function princessStanding(height) {
  princess();
  const k = height / 546;
  return `<g transform="scale(${k.toFixed(4)}) translate(0 -733)" stroke-width="3">${princessBody}
  <path d="M-12 369q12 9 24 0" fill="none" stroke="#c9356b" stroke-width="4"/></g>`;
}

// Our castle, pink with lilac roofs, the one the child mends: the shared shape, 196 wide on its ground.
const castle = () => '<use href="#castle" transform="translate(0 84) scale(.37)"/>';

export const PICTURES = {
  BUTTERFLY: noto('butterfly'), DRESS: noto('dress'), CROWN: noto('crown'), CASTLE: castle,
  DRAGON: noto('dragon'), PRINCESS: princess, RABBIT: noto('rabbit'), FROG: noto('frog'), STICK: stick,
  HOUSE: noto('house'), SANDAL: noto('womans-sandal'), MIRROR: noto('mirror'), GLOVES: noto('gloves'),
  PERFUME: perfume, NECKLACE: necklace, PILLOW: pillow, CARRIAGE: carriage, KEY: noto('key'),
  CAKE: noto('birthday-cake'), LOCK: noto('locked'), CUP: cup, UNICORN: noto('unicorn'), FEATHER: noto('feather'),
  BOW: noto('ribbon'), GIFT: noto('wrapped-gift'), RING: noto('ring'), ICECREAM: noto('soft-ice-cream'),
  LOLLIPOP: noto('lollipop'), LIPSTICK: noto('lipstick'), DOUGHNUT: noto('doughnut'), LETTER: letter,
  CAP: noto('billed-cap'), TREASURE: noto('treasure-chest'), DIAMOND: noto('gem-stone'), PURSE: noto('purse'),
  STAR: noto('star'), PUMPKIN: pumpkin, CUPCAKE: noto('cupcake'), EARRINGS: earrings, MAGICSTICK: noto('magic-wand'),
};

/** The picture of a word, centred on the local origin and fitting a square of side `size`. */
export function wordPicture(word, size) {
  const draw = PICTURES[word];
  if (!draw) throw new Error(`no picture for the word ${word}`);
  const k = size / 216;  // a little room to spare: some drawings reach just past 200
  return `<g transform="scale(${r(k)})"><ellipse cx="0" cy="90" rx="70" ry="10" fill="url(#floorShadow)"/>${draw()}</g>`;
}
