// Match-the-parts game: twenty-four objects, each drawn once at its place. The part is a round piece
// cut from that drawing around the target point, so moved to its target it fills the gap exactly;
// the gap picture is the same drawing with that piece taken out, and the full picture the whole.
import { picture, at, background, writeSheet, emoji, titleRibbon, calmSetting, FLAGS, floorShadow, r, Y } from './sheet.mjs';

export const OBJECTS = ['', 'teddy-bear', 'strawberry', 'house', 'rocket', 'elephant', 'lion', 'owl', 'frog',
  'pineapple', 'cupcake', 'unicorn', 'penguin', 'panda', 'tiger-face', 'fox', 'koala',
  'watermelon', 'birthday-cake', 'snowman', 'castle', 'sunflower', 'rainbow', 'bicycle', 'locomotive'];
// [part home, gap picture, target, full picture] of each object, as the game places them
export const TABLE = [null,
  [[97, 87], [154, 414], [181, 420], [154, 414]], [[892, 91], [508, 176], [470, 164], [508, 176]],
  [[271, 194], [509, 422], [506, 409], [509, 422]], [[760, 217], [742, 434], [720, 505], [742, 434]],
  [[572, 142], [161, 444], [136, 412], [161, 444]], [[770, 138], [378, 434], [375, 383], [378, 434]],
  [[151, 146], [600, 444], [553, 425], [600, 444]], [[341, 146], [824, 436], [875, 434], [824, 436]],
  [[606, 110], [114, 452], [108, 399], [114, 452]], [[404, 124], [343, 448], [320, 489], [343, 448]],
  [[149, 108], [559, 443], [509, 424], [559, 443]], [[833, 124], [861, 432], [775, 415], [861, 432]],
  [[848, 181], [159, 453], [247, 474], [204, 475]], [[619, 166], [381, 451], [470, 451], [427, 450]],
  [[169, 161], [602, 453], [699, 467], [653, 468]], [[392, 165], [823, 453], [916, 453], [869, 453]],
  [[375, 117], [214, 515], [214, 425], [216, 470]], [[804, 113], [409, 515], [409, 426], [409, 470]],
  [[589, 117], [601, 515], [602, 425], [602, 469]], [[173, 134], [794, 516], [795, 441], [794, 488]],
  [[919, 115], [74, 451], [169, 452], [121, 453]], [[626, 141], [279, 439], [364, 442], [322, 441]],
  [[380, 112], [485, 447], [571, 447], [522, 446]], [[144, 107], [752, 434], [920, 427], [857, 435]],
];
export const FULL_SCALE = (i) => (i === 24 ? 0.9 : 1);
export const PART = 100;          // the part's picture, points each way
const CUT = 44;                   // radius of the piece cut out
const SIZE = 184;                 // the object's drawing
const REACH = SIZE / 2 - CUT + 4; // the target lies at most this far from the drawing's centre

// Where the drawing of object i stands: on its full picture, moved just enough to hold the target.
export function centreOf(i) {
  const [, , target, full] = TABLE[i];
  const dx = full[0] - target[0], dy = full[1] - target[1], d = Math.hypot(dx, dy);
  const k = d > REACH ? REACH / d : 1;
  return [target[0] + dx * k, target[1] + dy * k];
}

// Things of our own, where a stock one would not be ours, each drawn in the square of side SIZE
// about the local origin.
const OURS = {
  // the pink castle that the child mends, low in the square on a grassy mound, so that the part cut
  // there is its gate and heart window, and its towers and roofs stay to be seen around the gap
  castle: () => `<path d="M-92 94q-2-22 22-24 70-8 140 0 24 2 22 24z" fill="url(#grass)" stroke="#4e9a3a" stroke-width="3"/>
  <path d="M-74 80q24-6 50-7" fill="none" stroke="#d4f5c0" stroke-width="4" opacity=".8"/>
  <use href="#castle" transform="translate(0 84) scale(.34)"/>
  <use href="#bush" transform="translate(-70 89) scale(.36)"/><use href="#bush" transform="translate(70 89) scale(-.36 .36)"/>`,
};
const drawing = (i) => {
  const [x, y] = centreOf(i), name = OBJECTS[i];
  return at(x, y, OURS[name] ? OURS[name]() : emoji(name, 0, 0, SIZE));
};
// The table's top edge, in SVG y: the parts wait on the table, and an object drawn low stands on it.
const TABLE_TOP = 490;
const standsOnTable = (i) => Y(centreOf(i)[1]) - SIZE / 2 > TABLE_TOP - 20;
/** A soft shadow under an object that stands on the table, inside its picture's box. */
const tableShadow = (i) => {
  const [x, y] = centreOf(i);
  return standsOnTable(i) ? floorShadow(x, Y(y) + SIZE / 2 - 12, SIZE * 0.36, 11) : '';
};
const boxAround = (place, c, scale = 1) =>
  [0, 1].map((a) => 2 * Math.ceil((Math.abs(c[a] - place[a]) + SIZE / 2 + 6) / scale));

function pictures(i) {
  const [home, gap, target, full] = TABLE[i];
  const c = centreOf(i), hide = i > 1;
  const [tx, ty] = [target[0], Y(target[1])];
  const out = [];
  out.push(picture(`View12_PartFull${i}`, gap, boxAround(gap, c), `${tableShadow(i)}<g mask="url(#gapMask${i})">${drawing(i)}</g>
  <circle cx="${r(tx)}" cy="${r(ty)}" r="${CUT - 2}" fill="#fff5e0" opacity=".85"/>
  <circle cx="${r(tx)}" cy="${r(ty)}" r="${CUT - 2}" fill="none" stroke="#b98a5a" stroke-width="3" stroke-dasharray="7 6"/>`, { hidden: hide }));
  out.push(picture(`View12_Part${i}`, target, [PART, PART], `<circle cx="${r(tx)}" cy="${r(ty) + 4}" r="${CUT + 2}" fill="#3a2a4a" opacity=".15"/>
  <circle cx="${r(tx)}" cy="${r(ty)}" r="${CUT}" fill="#fffaf2"/>
  <g clip-path="url(#cut${i})">${drawing(i)}</g>
  <circle cx="${r(tx)}" cy="${r(ty)}" r="${CUT}" fill="none" stroke="#fff" stroke-width="3"/>`, { hidden: hide }));
  const s = FULL_SCALE(i);
  const whole = s === 1 ? tableShadow(i) + drawing(i) : `<g transform="translate(${full[0]} ${Y(full[1])}) scale(${r(1 / s)}) translate(${-full[0]} ${-Y(full[1])})">${drawing(i)}</g>`;
  out.push(picture(`View12_Full${i}`, full, boxAround(full, c, s), whole, { hidden: hide }));
  void home;
  return out;
}

/** The table's grain and its front edge, so that the lower part of the screen reads as a table top. */
function tableFront() {
  let grain = '';
  for (const [x0, y, w] of [[-120, 540, 260], [300, 600, 320], [760, 560, 300], [40, 660, 240], [620, 690, 280], [980, 640, 200]])
    grain += `<path d="M${x0} ${y}q${w / 2} -8 ${w} 0" fill="none" stroke="#b47a45" stroke-width="2.5" opacity=".35"/>`;
  return `<rect x="-171" y="${TABLE_TOP + 4}" width="1366" height="14" fill="#fff" opacity=".35"/>
 <g>${grain}</g>
 <rect x="-171" y="736" width="1366" height="75" fill="url(#wood)" stroke="#8a5a2b" stroke-width="4"/>
 <rect x="-171" y="736" width="1366" height="8" fill="#f6d3a8" opacity=".8"/>`;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'parts', wall: ['#fff1dc', '#fffaf1'], flags: FLAGS, floor: ['#f3d3a6', '#e2ad72', '#b47a45'], floorAt: TABLE_TOP,
    motif: `<path d="M22 22h16v16h-16zM82 82h16v16h-16z" fill="#fff" opacity=".8" transform="rotate(12 60 60)"/><circle cx="90" cy="30" r="7" fill="#fff" opacity=".8"/>`,
  });
  let partDefs = defs;
  for (let i = 1; i <= 24; i++) {
    const [tx, ty] = [TABLE[i][2][0], Y(TABLE[i][2][1])];
    partDefs += `\n <clipPath id="cut${i}"><circle cx="${r(tx)}" cy="${r(ty)}" r="${CUT}"/></clipPath>`;
    partDefs += `\n <mask id="gapMask${i}" maskUnits="userSpaceOnUse" x="-200" y="-200" width="1424" height="1168"><rect x="-200" y="-200" width="1424" height="1168" fill="#fff"/><circle cx="${r(tx)}" cy="${r(ty)}" r="${CUT}" fill="#000"/></mask>`;
  }
  const parts = [background('MatchParts_Bg', ` ${body}\n ${tableFront()}\n ${titleRibbon(524, 629, 420, 70)}`)];
  for (let i = 1; i <= 24; i++) parts.push(...pictures(i));
  parts.push(`<text x="524" y="${Y(629) + 14}" font-family="Fredoka" font-weight="600" font-size="40" text-anchor="middle" fill="#fff">Match The Parts</text>`);
  return writeSheet('matchparts.svg', 'The match-the-parts game: twenty-four objects, each with its gap, its round part and the whole.', partDefs, parts);
}
