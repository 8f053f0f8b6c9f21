// Jigsaw game: twenty full scenes, each drawn on a 3 x 3 grid with something to name in every cell,
// so that each piece shows a thing of its own. The scene stands where the finished picture shows it,
// and the game cuts it at run time into windows of the piece box, 175 points each way, that start
// 0.07 of a box in from the left and 5 points below the top: the picture is 544 x 535 so that the
// windows tile it and the pieces fall on the game's cells.
import { picture, at, background, writeSheet, emoji, calmSetting, FLAGS, r, Y } from './sheet.mjs';
import { princessStanding } from '../../words/gen/pictures.mjs';

export const PLACE = [305, 295];
export const SIZE = [544, 535];
export const BOX = 175;
const LEFT = -SIZE[0] / 2, TOP = -SIZE[1] / 2;
// the cell centres in picture-local SVG points (x right, y down), top row first
const cellCentre = (k) => [LEFT + 0.07 * BOX + (k % 3 + 0.5) * BOX, TOP + 5 + (Math.floor(k / 3) + 0.5) * BOX];

// Things of our own, where a stock one would not be ours: each stands on its cell's ground line,
// `g` points below the cell's centre, where the other things' shadows lie.
const OURS = {
  // the pink castle that the child mends, as wide as a cell allows
  castle: (g) => `<use href="#castle" transform="translate(0 ${g}) scale(.31)"/>`,
  // the princess of every scene, her crown clear of the cell's top
  princess: (g) => `<g transform="translate(0 ${g + 4})">${princessStanding(148)}</g>`,
};
const thing = (name, cx, cy) =>
  OURS[name] ? `<g transform="translate(${r(cx)} ${r(cy)})">${OURS[name](62)}</g>` : emoji(name, cx, cy, 132);

// sky top, sky bottom, ground, ground edge; nine things, top row first
export const SCENES = [null,
  { sky: ['#8fd3ff', '#e4f6ff'], ground: ['#8fdc6a', '#4e9a3a'], things: ['sun', 'cloud', 'bird', 'house-with-garden', 'deciduous-tree', 'cow', 'tulip', 'pig', 'tractor'] },
  { sky: ['#5fc3f0', '#c8ecff'], ground: ['#3e8fd6', '#1f5c99'], sea: true, things: ['cloud', 'sun', 'sailboat', 'dolphin', 'whale', 'tropical-fish', 'crab', 'octopus', 'spiral-shell'] },
  { sky: ['#1d1846', '#4a3c8c'], ground: ['#6c5aa8', '#3c2f70'], things: ['ringed-planet', 'star', 'comet', 'rocket', 'flying-saucer', 'astronaut', 'alien', 'crescent-moon', 'shooting-star'] },
  // the fairy tale: our castle and our princess, under a clear sky that the pink castle stands out on
  { sky: ['#8ccdf7', '#e2f3ff'], ground: ['#b6e8a0', '#5fae4a'], things: ['rainbow', 'crown', 'sparkles', 'castle', 'princess', 'unicorn', 'rose', 'dragon', 'fairy'] },
  { sky: ['#b9e6c9', '#effff3'], ground: ['#7cc163', '#3f7f33'], things: ['owl', 'evergreen-tree', 'bird', 'deer', 'fox', 'evergreen-tree', 'mushroom', 'hedgehog', 'chipmunk'] },
  { sky: ['#7fd0ff', '#e0f7ff'], ground: ['#ffe1a6', '#d8a85c'], things: ['sun-with-face', 'cloud', 'parachute', 'palm-tree', 'beach-with-umbrella', 'umbrella-on-ground', 'crab', 'spiral-shell', 'turtle'] },
  { sky: ['#b7d7f2', '#f1f8ff'], ground: ['#ffffff', '#b8d6ee'], things: ['snowflake', 'cloud', 'snowflake', 'christmas-tree', 'snowman', 'polar-bear', 'penguin', 'sled', 'ice-skate'] },
  { sky: ['#ffe3f0', '#fff8fb'], ground: ['#ffd08a', '#d99a48'], things: ['balloon', 'party-popper', 'confetti-ball', 'teddy-bear', 'birthday-cake', 'wrapped-gift', 'cupcake', 'lollipop', 'ice-cream'] },
  { sky: ['#ffd98a', '#fff3cf'], ground: ['#c7a35a', '#8a6a2c'], things: ['sun', 'bird', 'parrot', 'giraffe', 'elephant', 'lion', 'monkey', 'zebra', 'snake'] },
  { sky: ['#bfe8ff', '#f0fbff'], ground: ['#7fd1b9', '#3d9a80'], things: ['butterfly', 'cloud', 'bird', 'lotus', 'frog', 'swan', 'duck', 'turtle', 'tropical-fish'] },
  { sky: ['#c7f0ff', '#f4fdff'], ground: ['#9be07a', '#4f9a3c'], things: ['butterfly', 'sun', 'honeybee', 'sunflower', 'blossom', 'rose', 'snail', 'lady-beetle', 'hibiscus'] },
  { sky: ['#a8dcff', '#e8f6ff'], ground: ['#b6b6c8', '#6f6f86'], things: ['cloud', 'mountain', 'helicopter', 'locomotive', 'railway-car', 'bus', 'automobile', 'racing-car', 'bicycle'] },
  { sky: ['#ffcfd9', '#fff2f5'], ground: ['#ffd7a8', '#d9a26a'], things: ['balloon', 'ferris-wheel', 'kite', 'circus-tent', 'clown-face', 'carousel-horse', 'popcorn', 'lollipop', 'roller-coaster'] },
  { sky: ['#ffe9c9', '#fff8ee'], ground: ['#e8c49a', '#b98a5a'], things: ['croissant', 'bread', 'cookie', 'doughnut', 'birthday-cake', 'shortcake', 'cupcake', 'pretzel', 'pancakes'] },
  { sky: ['#13224f', '#35508f'], ground: ['#2f5a4a', '#173a2e'], things: ['crescent-moon', 'star', 'milky-way', 'owl', 'night-with-stars', 'bat', 'tent', 'fire', 'hedgehog'] },
  { sky: ['#9fb6cc', '#dfe9f2'], ground: ['#8fcf72', '#4a8c3a'], things: ['cloud-with-rain', 'rainbow', 'umbrella', 'frog', 'duck', 'snail', 'mushroom', 'tulip', 'droplet'] },
  { sky: ['#ffd6a8', '#fff1de'], ground: ['#e0a15c', '#a8642a'], things: ['maple-leaf', 'sun', 'fallen-leaf', 'deciduous-tree', 'jack-o-lantern', 'ear-of-corn', 'red-apple', 'basket', 'hedgehog'] },
  { sky: ['#bde9ff', '#f1fbff'], ground: ['#9fe08a', '#52a044'], things: ['kite', 'sun', 'flying-disc', 'soccer-ball', 'dog', 'tent', 'basketball', 'teddy-bear', 'baby-chick'] },
  { sky: ['#cfe9ff', '#f5fbff'], ground: ['#b7e39a', '#5f9f47'], things: ['cloud', 'sun', 'bird', 'rabbit', 'carrot', 'hatching-chick', 'baby-chick', 'sheaf-of-rice', 'tulip'] },
  { sky: ['#9fd8ff', '#e6f6ff'], ground: ['#5fb0e8', '#2f78b8'], sea: true, things: ['parachute', 'helicopter', 'airplane', 'lighthouse', 'ship', 'anchor', 'fish', 'whale', 'octopus'] },
];

// The scene at picture-local points: sky, ground, the nine things and a soft frame.
function scene(n, k = '') {
  const s = SCENES[n];
  const [w, h] = SIZE;
  const horizon = TOP + 5 + BOX * 1.55;
  const ground = s.sea
    ? `<path d="M${LEFT} ${r(horizon)}q${w / 8} -14 ${w / 4} 0t${w / 4} 0t${w / 4} 0t${w / 4} 0V${-TOP}H${LEFT}z" fill="url(#pzG${n}${k})"/>`
    : `<path d="M${LEFT} ${r(horizon + 10)}q${w / 3} -46 ${w / 2} -14t${w / 2} -6V${-TOP}H${LEFT}z" fill="url(#pzG${n}${k})"/>`;
  let body = `<rect x="${LEFT}" y="${TOP}" width="${w}" height="${h}" fill="url(#pzS${n}${k})"/>${ground}`;
  s.things.forEach((name, i) => {
    const [cx, cy] = cellCentre(i);
    body += `<ellipse cx="${r(cx)}" cy="${r(cy + 62)}" rx="52" ry="9" fill="#3a2a4a" opacity="${i < 3 ? 0 : 0.16}"/>${thing(name, cx, cy)}`;
  });
  return body;
}

const grads = (n, k = '') => {
  const s = SCENES[n];
  return `<linearGradient id="pzS${n}${k}" x2="0" y2="1"><stop stop-color="${s.sky[0]}"/><stop offset="1" stop-color="${s.sky[1]}"/></linearGradient>
 <linearGradient id="pzG${n}${k}" x2="0" y2="1"><stop stop-color="${s.ground[0]}"/><stop offset="1" stop-color="${s.ground[1]}"/></linearGradient>`;
};

// The silhouette: the scene in deep violet, with the nine cells marked where the pieces go.
function silhouette(n) {
  let grid = '';
  for (let i = 0; i < 9; i++) {
    const [cx, cy] = cellCentre(i);
    grid += `<rect x="${r(cx - BOX / 2 + 3)}" y="${r(cy - BOX / 2 + 3)}" width="${BOX - 6}" height="${BOX - 6}" rx="14" fill="none" stroke="#b9a2ea" stroke-width="3" stroke-dasharray="10 8" opacity=".8"/>`;
  }
  return `<g filter="url(#pzDark)">${scene(n)}</g>${grid}`;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'puzzle', wall: ['#fbe9d7', '#fff8f0'], flags: FLAGS, floor: ['#e9cfae', '#d2ae82', '#a9794a'], floorAt: 740,
    motif: `<path d="M20 20h26v9a7 7 0 1 0 0 10v7h-26z" fill="#fff" opacity=".75"/><path d="M80 80h22v22h-22z" fill="#fff" opacity=".6" transform="rotate(12 91 91)"/>`,
  });
  let pzDefs = `${defs}
 <filter id="pzDark" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values=".12 .16 .04 0 .16  .1 .12 .04 0 .11  .16 .2 .06 0 .27  0 0 0 1 0"/></filter>`;
  for (let n = 1; n <= 20; n++) pzDefs += `\n ${grads(n)}`;
  // the board: a wooden tray under the picture on the left, and a soft mat for the waiting pieces
  const tray = `<rect x="${PLACE[0] - SIZE[0] / 2 - 22}" y="${Y(PLACE[1]) - SIZE[1] / 2 - 22}" width="${SIZE[0] + 44}" height="${SIZE[1] + 44}" rx="30" fill="url(#wood)" stroke="#8a5a2b" stroke-width="3"/>
 <rect x="600" y="${Y(500)}" width="370" height="430" rx="34" fill="#fff" opacity=".55" stroke="#e2b98a" stroke-width="3" stroke-dasharray="10 9"/>`;
  const parts = [background('Puzzle_Bg', ` ${body}\n ${tray}`)];
  for (let n = 1; n <= 20; n++) {
    parts.push(picture(`View21_PuzzleImg${n}`, PLACE, SIZE, at(...PLACE, scene(n)), { hidden: n > 1, crop: true }));
    parts.push(picture(`View21_BlackPuzzleImg${n}`, PLACE, SIZE, at(...PLACE, silhouette(n)), { hidden: true, crop: true }));
  }
  parts.push(picture('View21_whitePuzzleBox', [785, 300], [BOX, BOX], at(785, 300, `<rect x="${-BOX / 2}" y="${-BOX / 2}" width="${BOX}" height="${BOX}" fill="#fff"/>`), { hidden: true }));
  return writeSheet('puzzle.svg', 'The jigsaw game: twenty scenes of nine things, their silhouettes and the piece box.', pzDefs, parts);
}
