// Maze game: ten real mazes, generated on a grid laid so that the three dots of each maze sit well
// inside their cells. Route 1 runs through open corridors from dot 1, where the princess stands, to
// dot 2, the castle; route 2 runs from dot 3 into a dead end and never meets route 1.
// The board is scenery only: on a notched screen it is stretched and the routes are not, so the
// maze's floor, hedges, princess and castle are drawn in route 1's line, under everything else.
// Each route is a trail under a cover of the floor's colour; rubbing the cover away shows the trail.
import { picture, at, background, writeSheet, emoji, calmSetting, FLAGS, glow, seeded, r, Y } from './sheet.mjs';
import { princessPortrait } from '../../words/gen/pictures.mjs';

export const DOTS = [null,
  [[139, 311], [806, 90], [190, 307]], [[168, 430], [836, 253], [224, 495]], [[200, 123], [770, 88], [203, 266]],
  [[224, 380], [777, 98], [318, 409]], [[262, 130], [757, 116], [310, 122]], [[196, 239], [730, 82], [233, 218]],
  [[173, 295], [701, 75], [104, 213]], [[208, 285], [749, 174], [131, 205]], [[230, 112], [757, 509], [232, 226]],
  [[192, 444], [747, 94], [136, 313]],
];
export const PLACE = [515, 309];
export const SIZE = [940, 560];
// The maze is centred on the board's place, so that it sits in the middle of its frame on every
// screen: on a notched one the board widens about that point and the maze does not.
const CENTRE = { x: PLACE[0], y: PLACE[1] };
const MAX_OFF = 6;  // how far the maze's middle may lie from the board's, in points
const AREA = { left: 78, right: 952, bottom: 52, top: 566 };  // design points the maze may take
const FLOOR = '#fff4dc';
// corridors a finger can follow: a cell of about 64 points, the size of anything a child drags
const CELL = { min: 58, max: 70, best: 66 };
const THEMES = [null,
  ['#7cc46a', '#4a8f3c'], ['#8fb8e8', '#4d78b8'], ['#e79ac0', '#b45a8a'], ['#b9a2ea', '#7c4cc0'], ['#f2c45a', '#c28a1c'],
  ['#6cc7b4', '#2f8a78'], ['#f09a7a', '#c05a3a'], ['#9fd36a', '#5a9a2a'], ['#8ed0f0', '#3b8fc4'], ['#d7a06a', '#9a6a3a'],
];

// The widest run of cells on lines phase + k * s that holds every dot, stays inside [lo, hi] and is
// centred on mid as nearly as the lines allow.
function span(coords, phase, s, lo, hi, mid) {
  const cells = coords.map((v) => Math.floor((v - phase) / s));
  const [first, last] = [Math.min(...cells), Math.max(...cells)];
  let best = null;
  for (let a = Math.ceil((lo - phase) / s); a <= first; a++) {
    for (let b = last + 1; phase + b * s <= hi; b++) {
      const [from, to] = [phase + a * s, phase + b * s];
      const off = Math.abs((from + to) / 2 - mid);
      if (!best || off < best.off - 0.01 || (Math.abs(off - best.off) <= 0.01 && to - from > best.to - best.from))
        best = { from, to, off, count: b - a, first: a };
    }
  }
  return best && { ...best, cells: cells.map((c) => c - best.first) };
}

// The grid: the cell size and offset that keep every dot farthest from a cell's edge, dots in cells
// of their own, the maze centred.
function layGrid(dots) {
  let best = null;
  for (let s = CELL.min; s <= CELL.max; s += 1) {
    for (let ox = 0; ox < s; ox += 1) {
      for (let oy = 0; oy < s; oy += 1) {
        const h = span(dots.map(([x]) => x), ox, s, AREA.left, AREA.right, CENTRE.x);
        const v = span(dots.map(([, y]) => y), oy, s, AREA.bottom, AREA.top, CENTRE.y);
        if (!h || !v || h.off > MAX_OFF || v.off > MAX_OFF) continue;
        const cells = dots.map((_, i) => [h.cells[i], v.cells[i]]);
        const keys = new Set(cells.map(([c, rw]) => `${c},${rw}`));
        if (keys.size < 3) continue;
        const margin = Math.min(...dots.map(([x, y]) => {
          const fx = (x - ox) % s, fy = (y - oy) % s;
          return Math.min(fx, s - fx, fy, s - fy);
        }));
        const score = margin - Math.abs(s - CELL.best) * 0.3 - (h.off + v.off) * 0.3;
        if (!best || score > best.score)
          best = { s, x0: h.from, y0: v.from, cols: h.count, rows: v.count, cells, margin, score };
      }
    }
  }
  return best;
}

// A perfect maze by a random depth-first walk: open[c][r] holds which sides are open.
function carve(g, rand) {
  const id = (c, rw) => rw * g.cols + c;
  const open = Array.from({ length: g.cols * g.rows }, () => new Set());
  const seen = new Set([0]);
  const stack = [[0, 0]];
  const steps = [[1, 0], [-1, 0], [0, 1], [0, -1]];
  while (stack.length) {
    const [c, rw] = stack[stack.length - 1];
    const next = steps.map(([dc, dr]) => [c + dc, rw + dr])
      .filter(([nc, nr]) => nc >= 0 && nr >= 0 && nc < g.cols && nr < g.rows && !seen.has(id(nc, nr)));
    if (!next.length) { stack.pop(); continue; }
    const [nc, nr] = next[Math.floor(rand() * next.length)];
    open[id(c, rw)].add(id(nc, nr));
    open[id(nc, nr)].add(id(c, rw));
    seen.add(id(nc, nr));
    stack.push([nc, nr]);
  }
  return { open, id };
}

function pathBetween(open, from, to) {
  const prev = new Map([[from, -1]]);
  const queue = [from];
  while (queue.length) {
    const a = queue.shift();
    for (const b of open[a]) if (!prev.has(b)) { prev.set(b, a); queue.push(b); }
  }
  const path = [];
  for (let a = to; a !== -1; a = prev.get(a)) path.unshift(a);
  return path;
}

// From dot 3's cell into the farthest dead end that is reached without touching route 1.
function deadEnd(open, from, route1) {
  const avoid = new Set(route1);
  if (avoid.has(from)) return null;
  const prev = new Map([[from, -1]]), dist = new Map([[from, 0]]);
  const queue = [from];
  let far = null;
  while (queue.length) {
    const a = queue.shift();
    if (open[a].size === 1 && a !== from && (!far || dist.get(a) > dist.get(far))) far = a;
    for (const b of open[a]) if (!prev.has(b) && !avoid.has(b)) { prev.set(b, a); dist.set(b, dist.get(a) + 1); queue.push(b); }
  }
  if (far === null || dist.get(far) < 4) return null;
  const path = [];
  for (let a = far; a !== -1; a = prev.get(a)) path.unshift(a);
  return path;
}

const mazes = new Map();
export function makeMaze(m) {
  if (!mazes.has(m)) mazes.set(m, carveMaze(m));
  return mazes.get(m);
}

function carveMaze(m) {
  const dots = DOTS[m];
  const g = layGrid(dots);
  for (let seed = m * 977; ; seed++) {
    const { open, id } = carve(g, seeded(seed));
    const [c1, c2, c3] = g.cells.map(([c, rw]) => id(c, rw));
    const route1 = pathBetween(open, c1, c2);
    const route2 = deadEnd(open, c3, route1);
    if (route2 && route1.length >= 14) return { g, open, route1, route2, dots };
  }
}

const centre = (g, cell) => [g.x0 + (cell % g.cols + 0.5) * g.s, g.y0 + (Math.floor(cell / g.cols) + 0.5) * g.s];
// a route as SVG points: from its dot to its cell's centre, along the cells, and on to the goal dot
const trailPoints = (g, cells, from, to) => [from, ...cells.map((c) => centre(g, c)), ...(to ? [to] : [])];
const polyline = (pts) => pts.map(([x, y], i) => `${i ? 'L' : 'M'}${r(x)} ${r(Y(y))}`).join('');

function walls(g, open) {
  let d = '';
  const X = (c) => g.x0 + c * g.s, YY = (rw) => Y(g.y0 + rw * g.s);
  for (let rw = 0; rw < g.rows; rw++) {
    for (let c = 0; c < g.cols; c++) {
      const a = rw * g.cols + c;
      // the right and the top side of every cell, and the outer left and bottom
      if (c === g.cols - 1 || !open[a].has(a + 1)) d += `M${r(X(c + 1))} ${r(YY(rw))}V${r(YY(rw + 1))}`;
      if (rw === g.rows - 1 || !open[a].has(a + g.cols)) d += `M${r(X(c))} ${r(YY(rw + 1))}H${r(X(c + 1))}`;
      if (c === 0) d += `M${r(X(0))} ${r(YY(rw))}V${r(YY(rw + 1))}`;
      if (rw === 0) d += `M${r(X(c))} ${r(YY(0))}H${r(X(c + 1))}`;
    }
  }
  return d;
}

const TRAIL = 26, COVER = 38;
const trail = (pts, colour) => `<path d="${polyline(pts)}" fill="none" stroke="${colour}" stroke-width="${TRAIL}"/>
  <path d="${polyline(pts)}" fill="none" stroke="#fff" stroke-width="5" stroke-dasharray="2 14" opacity=".9"/>`;
const cover = (pts) => `<path d="${polyline(pts)}" fill="none" stroke="${FLOOR}" stroke-width="${COVER}"/>`;
// A route's start: a green ring that the game answers to within 32 points of its dot, drawn that
// big where the two starts stand apart and smaller where they stand close, so that they never touch.
const RING = 30;
const ringRadius = (m) => { const [a, , b] = DOTS[m]; return Math.min(RING, Math.hypot(a[0] - b[0], a[1] - b[1]) / 2 - 3); };
const startRing = ([x, y], m) => `<circle cx="${r(x)}" cy="${r(Y(y))}" r="${r(ringRadius(m))}" fill="url(#go)" stroke="#2c8a25" stroke-width="3" opacity=".9"/>`;
// The princess of every scene, her portrait standing on the start.
let portraits = 0;
const princess = ([x, y], m) => `${startRing([x, y], m)}<g transform="translate(${r(x)} ${r(Y(y) - 2)})">${princessPortrait(27, `mazePrincess${++portraits}`)}</g>`;
// our castle, the one the child mends, waits at the goal
const castle = ([x, y]) => `<circle cx="${r(x)}" cy="${r(Y(y))}" r="30" fill="url(#gold)" stroke="#cf8a12" stroke-width="3" opacity=".9"/><use href="#castle" transform="translate(${r(x)} ${r(Y(y) + 18)}) scale(.1)"/>`;

function mazePictures(m) {
  const { g, open, route1, route2, dots } = makeMaze(m);
  const [d1, d2, d3] = dots;
  const p1 = trailPoints(g, route1, d1, d2), p2 = trailPoints(g, route2, d3, null);
  const [left, bottom] = [g.x0, g.y0];
  const w = g.cols * g.s, h = g.rows * g.s;
  const floor = `<rect x="${left - 10}" y="${r(Y(bottom + h) - 10)}" width="${w + 20}" height="${h + 20}" rx="22" fill="${FLOOR}" stroke="${THEMES[m][1]}" stroke-width="3"/>`;
  const hedges = `<path d="${walls(g, open)}" fill="none" stroke="${THEMES[m][1]}" stroke-width="11"/><path d="${walls(g, open)}" fill="none" stroke="${THEMES[m][0]}" stroke-width="6"/>`;
  const opt = { hidden: m > 1 };
  return [
    // route 1's line: the whole maze, its trail, the princess and the castle
    picture(`MazeView_Line${m}_2`, PLACE, SIZE, `${floor}${hedges}${trail(p1, '#ff7fb4')}${princess(d1, m)}${castle(d2)}${startRing(d3, m)}`, opt),
    picture(`MazeView_Line${m}_1`, PLACE, SIZE, `${cover(p1)}${princess(d1, m)}${castle(d2)}`, opt),
    picture(`MazeView_Line${m}_4`, PLACE, SIZE, `${trail(p2, '#ff7fb4')}${startRing(d3, m)}`, opt),
    picture(`MazeView_Line${m}_3`, PLACE, SIZE, `${cover(p2)}${startRing(d3, m)}`, opt),
  ];
}

// The board: a garden frame around the maze, its own colours in each maze, with a column of flowers
// on each side of the maze. Where the frame leaves no room beside the maze, the flowers lie under
// the maze's floor, so that they show only on a notched screen, where the board widens and the
// maze does not.
const NOTCH_WIDENS = 1.34;
const FLOWERS = ['tulip', 'blossom', 'sunflower', 'hibiscus', 'rose', 'cherry-blossom'];
const FLOWER = 34;

// How far from the board's middle a column of flowers stands, between the frame's inner edge and
// the maze's floor (both distances from the middle too), and whether it is the column beside the
// maze or the one under the floor's edge; null where no flower fits.
function flowerColumn(inner, floor) {
  const half = FLOWER / 2;
  if (inner - floor >= FLOWER + 10) return { d: (inner + floor) / 2, under: false };
  const widened = floor / NOTCH_WIDENS;
  const d = Math.min(floor - half, (inner + widened) / 2);
  return d - half >= widened + 4 ? { d, under: true } : null;
}

function board(m) {
  const [a, b] = THEMES[m];
  const [w, h] = [960, 540];
  const { g } = makeMaze(m);
  const inner = w / 2 - 18;
  const floors = [PLACE[0] - (g.x0 - 10), g.x0 + g.cols * g.s + 10 - PLACE[0]];
  // a column under the floor keeps within the floor's height, so that no flower peeps out
  const floorHalf = Math.min(PLACE[1] - (g.y0 - 10), g.y0 + g.rows * g.s + 10 - PLACE[1]);
  let deco = '';
  floors.forEach((floor, side) => {
    const column = flowerColumn(inner, floor);
    if (!column) return;
    const reach = column.under ? floorHalf - FLOWER / 2 - 4 : 225;
    for (let i = 0; i < 6; i++)
      deco += emoji(FLOWERS[(i + m + side * 3) % 6], side ? column.d : -column.d, -reach + (i * 2 * reach) / 5, FLOWER);
  });
  return picture(`MazeView_Bg${m}`, PLACE, [w, h], at(...PLACE, `<rect x="${-w / 2 + 4}" y="${-h / 2 + 4}" width="${w - 8}" height="${h - 8}" rx="40" fill="${a}" stroke="${b}" stroke-width="3"/>
  <rect x="${-inner}" y="${-h / 2 + 18}" width="${2 * inner}" height="${h - 36}" rx="30" fill="none" stroke="#fff" stroke-width="3" stroke-dasharray="4 10" opacity=".8"/>
  ${deco}`), { hidden: m > 1 });
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'maze', wall: ['#dff5d2', '#f6fff0'], flags: FLAGS, floor: null,
    motif: `<circle cx="30" cy="30" r="8" fill="#fff" opacity=".8"/><path d="M84 76q6 10 0 20q-6-10 0-20z" fill="#fff" opacity=".8"/>`,
  });
  // the title is pink, so it stands on a white ribbon
  const ribbon = `<rect x="${528 - 170}" y="${Y(632) - 31}" width="340" height="62" rx="31" fill="#fff" stroke="#f3a9cb" stroke-width="3"/>
 <rect x="${528 - 160}" y="${Y(632) - 23}" width="320" height="46" rx="23" fill="none" stroke="#f7c6dc" stroke-width="2" stroke-dasharray="2 9"/>`;
  const parts = [background('MazeView_Bg', ` ${body}\n ${glow(515, Y(309), 560, 340)}\n ${ribbon}`)];
  for (let m = 1; m <= 10; m++) parts.push(board(m), ...mazePictures(m));
  return writeSheet('maze.svg', 'The maze game: ten mazes with their route lines and covers, and the garden board of each.', defs, parts);
}
