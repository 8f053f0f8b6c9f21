// Shape game: for each of the six shapes a board picture (a friendly shape in a frame on the left)
// and four candidates; candidate 1 alone has the asked shape.
import { picture, at, background, writeSheet, r, emoji, titleRibbon } from './sheet.mjs';
import { calmSetting, FLAGS } from './setting.mjs';

export const KINDS = ['', 'hexagon', 'circle', 'square', 'triangle', 'rectangle', 'star'];
// the wrong candidates of each kind: never a shape that is also the asked one (no square for the rectangle)
export const WRONG = { 1: [2, 3, 4], 2: [1, 6, 3], 3: [2, 4, 1], 4: [3, 2, 6], 5: [2, 4, 1], 6: [1, 2, 4] };
const SPOTS = [[489, 383], [854, 388], [502, 144], [855, 149]];
const COLOURS = [['rose', '#c2357a'], ['skyBlue', '#2a78b0'], ['gold', '#cf8a12'], ['mint', '#2f9e8c'], ['lilac', '#7c4cc0']];

const poly = (pts) => `M${pts.map(([x, y]) => `${r(x)} ${r(y)}`).join('L')}Z`;
const around = (n, rad, turn = 0) => Array.from({ length: n }, (_, i) => {
  const a = turn + (i * 2 * Math.PI) / n; return [rad * Math.sin(a), -rad * Math.cos(a)];
});

/** The outline of a shape of kind k, centred on the origin, about s points across. */
export function shapePath(k, s) {
  switch (k) {
    case 1: return poly(around(6, s * 0.52, Math.PI / 6));
    case 2: return `M${-s / 2} 0a${s / 2} ${s / 2} 0 1 0 ${s} 0a${s / 2} ${s / 2} 0 1 0 ${-s} 0Z`;
    case 3: return poly([[-s * 0.45, -s * 0.45], [s * 0.45, -s * 0.45], [s * 0.45, s * 0.45], [-s * 0.45, s * 0.45]]);
    case 4: return poly(around(3, s * 0.58).map(([x, y]) => [x, y + s * 0.1]));
    case 5: return poly([[-s * 0.62, -s * 0.34], [s * 0.62, -s * 0.34], [s * 0.62, s * 0.34], [-s * 0.62, s * 0.34]]);
    case 6: return poly(around(10, 1).map(([x, y], i) => [x * s * (i % 2 ? 0.25 : 0.6), y * s * (i % 2 ? 0.25 : 0.6) + s * 0.04]));
  }
}

function shape(k, s, [fill, edge]) {
  return `<path d="${shapePath(k, s)}" fill="#3a2a4a" opacity=".18" transform="translate(0 6)"/>
  <path d="${shapePath(k, s)}" fill="url(#${fill})" stroke="${edge}" stroke-width="4"/>
  <path d="${shapePath(k, s * 0.72)}" transform="translate(${-s * 0.04} ${-s * 0.06})" fill="none" stroke="#fff" stroke-width="3" opacity=".35" stroke-dasharray="${r(s * 0.35)} ${r(s * 3)}"/>`;
}

function candidate(k, j) {
  const kind = j === 1 ? k : WRONG[k][j - 2];
  const colour = COLOURS[(k * 2 + j) % COLOURS.length];
  return `<rect x="-92" y="-88" width="184" height="184" rx="34" fill="#3a2a4a" opacity=".16"/>
  <rect x="-92" y="-94" width="184" height="184" rx="34" fill="url(#cream)" stroke="#fff" stroke-width="6"/>
  <rect x="-92" y="-94" width="184" height="184" rx="34" fill="none" stroke="#d9b8ee" stroke-width="2"/>
  ${shape(kind, 130, colour)}`;
}

// a friendly face for the big shape on the board picture
const face = `<g transform="translate(0 8)"><circle cx="-22" cy="-8" r="9" fill="#3b2020"/><circle cx="22" cy="-8" r="9" fill="#3b2020"/><circle cx="-19" cy="-11" r="3" fill="#fff"/><circle cx="25" cy="-11" r="3" fill="#fff"/>
  <ellipse cx="-38" cy="10" rx="10" ry="6" fill="#ff7aa8" opacity=".6"/><ellipse cx="38" cy="10" rx="10" ry="6" fill="#ff7aa8" opacity=".6"/><path d="M-13 10q13 14 26 0" fill="none" stroke="#3b2020" stroke-width="4"/></g>`;
// a friend of each shape that has it: honeycomb bee, ball, gift, watermelon slice, book... drawn small beside it
const FRIEND = { 1: 'honeybee', 2: 'soccer-ball', 3: 'wrapped-gift', 4: 'watermelon', 5: 'closed-book', 6: 'glowing-star' };

function board(k) {
  // the one colour that none of the four candidates wears, so that only the shape tells the answer
  const colour = COLOURS[(k * 2) % COLOURS.length];
  return `<g transform="translate(172 ${768 - 318})">
  <rect x="-136" y="-206" width="272" height="420" rx="40" fill="#3a2a4a" opacity=".18"/>
  <rect x="-136" y="-212" width="272" height="420" rx="40" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/>
  <rect x="-118" y="-194" width="236" height="384" rx="28" fill="#fffaf0" stroke="#cf8a12" stroke-width="3"/>
  <path d="M-100-178q40-8 90-6" fill="none" stroke="#fff" stroke-width="6"/>
  <g transform="translate(0 -40)">${shape(k, 170, colour)}${face}</g>
  <g fill="#ffd652" stroke="#cf8a12" stroke-width="2"><use href="#star" transform="translate(-88 -150) scale(.45)"/><use href="#star" transform="translate(90 -128) scale(.35)"/></g>
  ${emoji(FRIEND[k], 0, 120, 96)}
 </g>`;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'shape', wall: ['#e8dcff', '#f8f3ff'], flags: FLAGS, floor: ['#d3b4fa', '#c09be9', '#a97be6'], floorAt: 740,
    motif: `<g fill="none" stroke="#fff" stroke-width="3" opacity=".75"><circle cx="28" cy="28" r="9"/><rect x="80" y="78" width="18" height="18" rx="3"/><path d="M88 18l11 18H77zM24 92l8-5 8 5v9l-8 5-8-5z"/></g>`,
  });
  const parts = [background('Shapes_Bg', ` ${body}\n ${titleRibbon(687, 538, 580)}`)];
  for (let k = 1; k <= 6; k++) parts.push(picture(`Shapes_BG${k}`, [512, 384], [1024, 768], board(k), { hidden: k > 1 }));
  for (let k = 1; k <= 6; k++) {
    for (let j = 1; j <= 4; j++) {
      const spot = SPOTS[j - 1];
      parts.push(picture(`Shapes${k}_${j}`, spot, [200, 200], at(...spot, candidate(k, j)), { hidden: k > 1 }));
    }
  }
  parts.push(`<text x="687" y="${768 - 538 + 18}" font-family="Fredoka" font-weight="600" font-size="50" text-anchor="middle" fill="#fff">Tap On The Hexagon</text>`);
  return writeSheet('shapes.svg', 'The shape game: a board picture and four candidates for each shape; candidate 1 is the asked shape.', defs, parts);
}
