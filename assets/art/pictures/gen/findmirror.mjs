// Mirror-image game: eleven lopsided objects, each facing one way, and a picture of four candidates
// at the table's places. Choice 1 is the object turned left for right; the others are the object
// as it is, upside down, or lying on its side, none of which is a mirror image.
import { picture, at, background, writeSheet, emoji, titleRibbon, calmSetting, FLAGS, plate, Y } from './sheet.mjs';
import { tick, cross } from '../../games/gen/shared.mjs';

export const OBJECTS = ['', 'high-heeled-shoe', 'roller-skate', 'spouting-whale', 'shark', 'pig', 'chipmunk', 'hedgehog',
  'bus', 'fire-engine', 'turtle', 'llama'];
export const ROWS = [null,
  { main: [160, 300], picture: [659, 277], choices: [[590, 204], [884, 201], [744, 360], [459, 366]] },
  { main: [138, 301], picture: [654, 284], choices: [[578, 203], [436, 377], [744, 368], [916, 196]] },
  { main: [161, 306], picture: [661, 277], choices: [[459, 367], [591, 204], [745, 365], [884, 203]] },
  { main: [167, 290], picture: [661, 278], choices: [[589, 205], [459, 367], [743, 365], [883, 203]] },
  { main: [161, 276], picture: [659, 277], choices: [[587, 205], [455, 368], [741, 367], [881, 203]] },
  { main: [161, 285], picture: [660, 276], choices: [[458, 369], [589, 208], [744, 367], [884, 204]] },
  { main: [155, 286], picture: [660, 278], choices: [[882, 202], [742, 365], [589, 205], [457, 367]] },
  { main: [173, 295], picture: [658, 277], choices: [[589, 207], [884, 204], [742, 366], [457, 368]] },
  { main: [182, 304], picture: [656, 283], choices: [[578, 202], [744, 371], [435, 377], [916, 195]] },
  { main: [149, 295], picture: [656, 282], choices: [[436, 377], [743, 369], [576, 203], [915, 193]] },
  { main: [166, 305], picture: [656, 284], choices: [[917, 193], [742, 367], [438, 375], [578, 201]] },
];
// candidate 1 mirrored; the others plainly not mirror images
export const TURNS = ['scale(-1 1)', '', 'rotate(180)', 'rotate(90)'];
export const HIT = [140, 140];  // under 156 points, so that no two hit areas meet
const MAIN = [240, 300], PICTURE = [680, 400], ICON = 112, PLATE = 70;

const turned = (name, size, t) => (t ? `<g transform="${t}">${emoji(name, 0, 0, size)}</g>` : emoji(name, 0, 0, size));

function main(n) {
  const p = ROWS[n].main;
  // the object standing before a little hand mirror, so the child knows what is asked
  return picture(`FindMirror_MainObj${n}`, p, MAIN, at(...p, `<ellipse cx="0" cy="118" rx="96" ry="14" fill="url(#floorShadow)"/>
  <rect x="-104" y="-128" width="208" height="240" rx="34" fill="url(#lilac)" stroke="#7c4cc0" stroke-width="3"/>
  <rect x="-90" y="-114" width="180" height="212" rx="26" fill="#fffaf2" stroke="#fff" stroke-width="4"/>
  <use href="#sparkle" transform="translate(-72 -96) scale(.55)"/>${emoji(OBJECTS[n], 0, -8, 160)}`), { hidden: n > 1 });
}

// The tray reaches out to hold every plate with a margin, within the picture's box; where the box
// leaves too little room, that row's plates are a little smaller.
const MARGIN = 12;
export function tray(row) {
  const [px] = row.picture;
  const hw = PICTURE[0] / 2 - 2;
  const xs = row.choices.map(([x]) => x - px);
  const left = Math.max(-hw, Math.min(-hw + 8, Math.min(...xs) - PLATE - MARGIN));
  const right = Math.min(hw, Math.max(hw - 8, Math.max(...xs) + PLATE + MARGIN));
  const room = Math.min(...xs.map((x) => Math.min(x - left, right - x)));
  return { left, right, plate: Math.min(PLATE, room - 6) };
}

function candidates(n) {
  const row = ROWS[n];
  const [px, py] = row.picture;
  const [, h] = PICTURE;
  const { left, right, plate: rad } = tray(row);
  const w = right - left;
  let body = at(px, py, `<rect x="${left}" y="${-h / 2 + 16}" width="${w}" height="${h - 26}" rx="44" fill="#3a2a4a" opacity=".1"/>
  <rect x="${left}" y="${-h / 2 + 10}" width="${w}" height="${h - 26}" rx="44" fill="url(#mirrorGlass)" stroke="#3b8fc4" stroke-width="3"/>
  <path d="M${left + 50} ${-h / 2 + 40}q120-20 240-10" fill="none" stroke="#fff" stroke-width="8" opacity=".6"/>`);
  row.choices.forEach((p, k) => { body += at(...p, `${plate(rad, '#9fc8e8')}${turned(OBJECTS[n], ICON, TURNS[k])}`); });
  return picture(`FindMirror_MirrorObjs${n}`, row.picture, PICTURE, body, { hidden: n > 1, crop: true });
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'mirror', wall: ['#dff1ff', '#f5fbff'], flags: FLAGS, floor: ['#d8e4ff', '#b9c9f3', '#8d9fd6'], floorAt: 760,
    motif: `<path d="M30 18l4 10 10 4-10 4-4 10-4-10-10-4 10-4z" fill="#fff" opacity=".8"/><ellipse cx="90" cy="88" rx="12" ry="16" fill="none" stroke="#fff" stroke-width="4" opacity=".8"/>`,
  });
  const mirrorDefs = `${defs}
 <linearGradient id="mirrorGlass" x1="0" y1="0" x2="1" y2="1"><stop stop-color="#f3fbff"/><stop offset="1" stop-color="#cfe9fb"/></linearGradient>`;
  const parts = [background('FindMirror_Bg', ` ${body}\n ${titleRibbon(510, 610, 640, 66)}`)];
  for (let n = 1; n <= 11; n++) {
    parts.push(main(n), candidates(n));
    const p = ROWS[n].choices[0];
    parts.push(picture(`FindMirror_SingleObj${n}`, p, HIT, at(...p, turned(OBJECTS[n], ICON, TURNS[0])), { hidden: true }));
  }
  parts.push(picture('FindSame_Right', [80, 60], [80, 80], at(80, 60, tick())), picture('FindSame_Wrong', [170, 60], [80, 80], at(170, 60, cross())));
  parts.push(`<text x="510" y="${Y(610) + 12}" font-family="Fredoka" font-weight="600" font-size="34" text-anchor="middle" fill="#fff">Find The Correct Mirror Image</text>`);
  return writeSheet('findmirror.svg', 'The mirror-image game: eleven lopsided objects and their four candidates; choice 1 is the mirror image.', mirrorDefs, parts);
}
