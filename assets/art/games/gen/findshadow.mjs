// Shadow game: sixteen objects, each with its own silhouette as the right shadow; objects 1 to 9
// also have three wrong shadows, silhouettes of other things of a like size that plainly differ.
// Objects 10 to 16 borrow each other's shadows as wrong ones, so their outlines all differ.
import { picture, at, background, writeSheet, emoji, titleRibbon, r, Y } from './sheet.mjs';
import { calmSetting, FLAGS } from './setting.mjs';

export const OBJECTS = ['', 'teddy-bear', 'butterfly', 'elephant', 'umbrella', 'guitar', 'bicycle', 'house', 'rabbit', 'snail',
  'red-apple', 'banana', 'crown', 'tropical-fish', 'star', 'rocket', 'sailboat'];
export const WRONG = {
  1: ['penguin', 'owl', 'kangaroo'], 2: ['bird', 'bat', 'honeybee'], 3: ['pig', 'cow', 'horse'],
  4: ['mushroom', 'lollipop', 'balloon'], 5: ['violin', 'trumpet', 'kite'], 6: ['kick-scooter', 'skateboard', 'racing-car'],
  7: ['tent', 'castle', 'hut'], 8: ['cat', 'dog', 'hedgehog'], 9: ['crab', 'hedgehog', 'turtle'],
};
const OBJECT_PLACES = { 1: [521, 395], 2: [523, 419], 3: [514, 420], 4: [521, 401], 5: [505, 407], 6: [514, 416], 7: [506, 412], 8: [519, 426], 9: [223, 306], 10: [521, 395] };
const SPOTS = {
  1: [[143, 371], [693, 190], [318, 190], [883, 397]], 2: [[357, 160], [738, 161], [856, 421], [176, 419]],
  3: [[187, 411], [440, 191], [838, 411], [763, 181]], 4: [[305, 143], [205, 419], [837, 421], [662, 156]],
  5: [[844, 426], [178, 423], [409, 184], [757, 182]], 6: [[699, 178], [143, 417], [882, 411], [327, 178]],
  7: [[864, 405], [347, 161], [703, 160], [195, 408]], 8: [[205, 420], [384, 177], [845, 421], [760, 169]],
  9: [null, null, [489, 290], [811, 278]], 10: [[169, 405], [349, 189], [698, 186], [869, 397]],
};
const OBJECT = [220, 220], SHADOW = [180, 180];

const objectArt = (name) => `<ellipse cx="0" cy="96" rx="80" ry="12" fill="url(#floorShadow)"/>
  <circle r="104" fill="#fff" opacity=".55"/><circle r="104" fill="none" stroke="#fff" stroke-width="4"/>${emoji(name, 0, -4, 176)}`;
// Things of our own, where a stock one would not be ours, each centred on (0, -4) inside the card's
// dashed line as the stock ones are: the pink castle that the child mends (530 x 344 at scale 1),
// whose outline shows its towers, roofs and flags.
const OURS = {
  castle: (k = 0.26) => `<use href="#castle" transform="translate(0 ${r(-4 + (344 * k) / 2)}) scale(${k})"/>`,
};
const silhouette = (name) => (OURS[name] ? OURS[name]() : emoji(name, 0, -4, 136));
const shadowArt = (name) => `<rect x="-84" y="-80" width="168" height="168" rx="34" fill="#3a2a4a" opacity=".14"/>
  <rect x="-84" y="-86" width="168" height="168" rx="34" fill="#fff8ee" stroke="#fff" stroke-width="5"/>
  <rect x="-76" y="-78" width="152" height="152" rx="28" fill="none" stroke="#e2b98a" stroke-width="2" stroke-dasharray="7 7"/>
  <g filter="url(#shadowFill)">${silhouette(name)}</g>`;

export function build() {
  const { defs, body } = calmSetting({
    key: 'shadow', wall: ['#fff0c9', '#fffaf0'], flags: FLAGS, floor: ['#ffd9b0', '#f4c08c', '#e2a36a'], floorAt: 752,
    motif: `<circle cx="30" cy="30" r="9" fill="#fff" opacity=".8"/><path d="M90 80a14 14 0 1 0 10 24 11 11 0 0 1-10-24z" fill="#fff" opacity=".8"/><use href="#spark" transform="translate(92 30) scale(.6)" opacity=".8"/>`,
  });
  const shadowDefs = `${defs}
 <filter id="shadowFill" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="0 0 0 0 .22 0 0 0 0 .16 0 0 0 0 .33 0 0 0 .92 0"/></filter>`;
  const parts = [background('FindShadow_Bg', ` ${body}\n ${titleRibbon(508, 612, 620, 70)}`)];
  for (let n = 1; n <= 16; n++) {
    const place = OBJECT_PLACES[Math.min(n, 10)];
    parts.push(picture(`FS_OriginalObj${n}`, place, OBJECT, at(...place, objectArt(OBJECTS[n])), { hidden: n > 1 }));
    const rightSpot = SPOTS[Math.min(n, 10)][3];
    parts.push(picture(`FS_OriginalShadow${n}`, rightSpot, SHADOW, at(...rightSpot, shadowArt(OBJECTS[n])), { hidden: n > 1 }));
  }
  for (let n = 1; n <= 9; n++) {
    for (let j = 1; j <= 3; j++) {
      const spot = SPOTS[n][j - 1] ?? SPOTS[n][2];
      parts.push(picture(`FS_Shadow${n}_${j}`, spot, SHADOW, at(...spot, shadowArt(WRONG[n][j - 1])), { hidden: n > 1 }));
    }
  }
  parts.push(`<text x="508" y="${Y(612) + 13}" font-family="Fredoka" font-weight="600" font-size="37" text-anchor="middle" fill="#fff">Tap On The Correct Shadow</text>`);
  return writeSheet('findshadow.svg', 'The shadow game: objects, their own silhouettes, and wrong silhouettes of other things.', shadowDefs, parts);
}
