// Connect-the-dots game: ten rounded pictures whose outlines pass through every dot in the table's
// order (so the child's lines run along the outline), the board, the list and its frame.
import { picture, at, background, writeSheet, r, Y, titleRibbon, emoji } from './sheet.mjs';
import { calmSetting, FLAGS } from './setting.mjs';
import { DOTS } from './dots-table.mjs';

export const PLACES = [null, [687, 298], [704, 279], [686, 280], [695, 284], [727, 291], [704, 303], [706, 291], [699, 296], [688, 288], [707, 300]];
export const NAMES = [null, 'cat', 'cake', 'frog prince', 'circus tent', 'magic wand', 'unicorn', 'princess shoe', 'sailing ship', 'princess', 'carrot'];

// Edges that stay straight: the flat bases a picture stands on (dot a to dot a + 1, the last to the first).
const STRAIGHT = { 1: [12], 2: [10], 4: [11], 8: [13], 9: [18] };

const P = ([x, y]) => `${r(x)} ${r(Y(y))}`;
const range = (a, b) => Array.from({ length: b - a + 1 }, (_, i) => a + i);
const all = (n) => range(1, DOTS[n].length);
const sub = ([ax, ay], [bx, by]) => [ax - bx, ay - by];
const len = ([x, y]) => Math.hypot(x, y);

// How round the outline is at a dot: a smooth curve where it turns gently, a tip where it turns
// sharply (ears, toes, star points), so that no curve swings out beyond its dots.
function roundness(prev, p, next) {
  const a = sub(prev, p), b = sub(next, p);
  const angle = (Math.acos(Math.max(-1, Math.min(1, (a[0] * b[0] + a[1] * b[1]) / (len(a) * len(b))))) * 180) / Math.PI;
  return 0.36 * Math.max(0, Math.min(1, (angle - 35) / 60));
}

// The outline of picture n as one cubic curve per edge, edge i running from dot i to dot i + 1: each
// dot's handles lie along the line from its neighbour before to its neighbour after, as long as a
// share of the edge they belong to. The curve passes through every dot.
const outlines = new Map();
function outlineEdges(n) {
  if (outlines.has(n)) return outlines.get(n);
  const d = DOTS[n], count = d.length, at = (i) => d[(i + count) % count];
  const straight = new Set((STRAIGHT[n] ?? []).map((i) => i - 1));
  const handles = d.map((p, i) => {
    const k = roundness(at(i - 1), p, at(i + 1));
    const t = sub(at(i + 1), at(i - 1)), tl = len(t) || 1;
    const dir = [t[0] / tl, t[1] / tl];
    const out = len(sub(at(i + 1), p)) * k, back = len(sub(p, at(i - 1))) * k;
    return { out: [p[0] + dir[0] * out, p[1] + dir[1] * out], back: [p[0] - dir[0] * back, p[1] - dir[1] * back] };
  });
  const edges = d.map((p, i) => {
    const q = at(i + 1);
    if (straight.has(i)) return { from: p, c1: p, c2: q, to: q };
    const h1 = straight.has((i + count - 1) % count) ? p : handles[i].out;
    const h2 = straight.has((i + 1) % count) ? q : handles[(i + 1) % count].back;
    return { from: p, c1: h1, c2: h2, to: q };
  });
  outlines.set(n, edges);
  return edges;
}

/**
 * A closed path through the listed dots of picture n (1-based): where two listed dots follow each
 * other on the outline it takes the outline's own curve, so that a part shares its edge with the
 * body exactly; between dots that do not, it runs straight.
 */
function through(n, idx) {
  const edges = outlineEdges(n), count = edges.length;
  let path = `M${P(DOTS[n][idx[0] - 1])}`;
  idx.forEach((a, j) => {
    const b = idx[(j + 1) % idx.length];
    const [ia, ib] = [a - 1, b - 1];
    if (ib === (ia + 1) % count) { const e = edges[ia]; path += `C${P(e.c1)} ${P(e.c2)} ${P(e.to)}`; }
    else if (ia === (ib + 1) % count) { const e = edges[ib]; path += `C${P(e.c2)} ${P(e.c1)} ${P(e.from)}`; }
    else path += `L${P(DOTS[n][ib])}`;
  });
  return `${path}Z`;
}

// Light from the top left: a soft shade inside the lower right of a shape and a soft highlight inside
// its upper left, clipped to the shape, so that it reads as rounded.
let shades = 0;
function shaded(d, dark) {
  const id = `cdShape${++shades}`;
  return `<clipPath id="${id}"><path d="${d}"/></clipPath><g clip-path="url(#${id})">
   <path d="${d}" fill="none" stroke="${dark}" stroke-width="34" opacity=".28" transform="translate(-12 -14)" filter="url(#blur)"/>
   <path d="${d}" fill="none" stroke="#fff" stroke-width="26" opacity=".45" transform="translate(10 12)" filter="url(#blur)"/></g>`;
}
const OUT = 'stroke-width="6"';
/** The body of picture n: its whole outline filled, rounded by light and shade in its outline's colour. */
const body = (n, fill, stroke) => `<path d="${through(n, all(n))}" fill="${fill}" stroke="${stroke}" ${OUT}/>${shaded(through(n, all(n)), stroke)}`;

function eye(x, y, s = 1) {
  return `<g transform="translate(${x} ${Y(y)}) scale(${s})"><ellipse rx="11" ry="13" fill="#3b2020"/><circle cx="3" cy="-5" r="4" fill="#fff"/></g>`;
}
const smile = (x, y, w) => `<path d="M${x - w} ${Y(y)}q${w} ${w * 0.9} ${w * 2} 0" fill="none" stroke="#3b2020" stroke-width="4"/>`;
const cheek = (x, y) => `<ellipse cx="${x}" cy="${Y(y)}" rx="11" ry="7" fill="#ff7aa8" opacity=".55"/>`;

// what each picture adds inside and beside its outline; the outline itself is drawn by `outline`
const ART = {
  1: () => `${body(1, 'url(#cdOrange)', '#b8641c')}
   <path d="M828 ${Y(80)}q70 10 60-60q-6-40 28-56" fill="none" stroke="#b8641c" stroke-width="22"/><path d="M828 ${Y(80)}q70 10 60-60q-6-40 28-56" fill="none" stroke="#ffb347" stroke-width="14"/>
   <path d="${through(1, [4, 5, 3])}" fill="#ffc6d9" stroke="#b8641c" stroke-width="3" transform="translate(10 14) scale(.98)"/><path d="M754 ${Y(420)}L770 ${Y(372)}L738 ${Y(384)}z" fill="#ffc6d9"/>
   <ellipse cx="698" cy="${Y(160)}" rx="72" ry="86" fill="#fff1dc"/>
   ${eye(664, 350)}${eye(740, 350)}<path d="M694 ${Y(322)}h14l-7 9z" fill="#e0567f"/>${smile(692, 312, 9)}${smile(710, 312, 9)}${cheek(646, 318)}${cheek(758, 318)}
   <path d="M640 ${Y(316)}l-44 6M640 ${Y(306)}l-42 -6M762 ${Y(316)}l44 6M762 ${Y(306)}l42 -6" stroke="#8a4a12" stroke-width="3"/>
   <path d="M590 ${Y(282)}q112 34 212 0" fill="none" stroke="#ee5a9e" stroke-width="14"/><circle cx="700" cy="${Y(264)}" r="13" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/>
   <ellipse cx="662" cy="${Y(78)}" rx="30" ry="16" fill="#ffb347" stroke="#b8641c" stroke-width="4"/><ellipse cx="738" cy="${Y(78)}" rx="30" ry="16" fill="#ffb347" stroke="#b8641c" stroke-width="4"/>`,
  2: () => `<ellipse cx="704" cy="${Y(60)}" rx="250" ry="22" fill="#e7f6ff" stroke="#3b8fc4" stroke-width="5"/>
   ${body(2, 'url(#rose)', '#c2357a')}
   <path d="${through(2, [4, 5, 6, 7])}" fill="url(#lilac)" stroke="#7c4cc0" stroke-width="5"/>
   <path d="M521 ${Y(439)}L886 ${Y(445)}L892 ${Y(405)}q-20 30-40 0q-20 36-44 0q-22 30-44 0q-24 36-46 0q-22 30-44 0q-22 36-46 0q-22 30-44 0q-22 34-44 0q-20 30-38 2z" fill="#fff8ef" stroke="#e2b98a" stroke-width="3"/>
   <g fill="#fff" stroke="#c2357a" stroke-width="3"><circle cx="560" cy="${Y(200)}" r="14"/><circle cx="640" cy="${Y(180)}" r="14"/><circle cx="720" cy="${Y(200)}" r="14"/><circle cx="800" cy="${Y(180)}" r="14"/><circle cx="870" cy="${Y(200)}" r="14"/></g>
   ${emoji('strawberry', 600, Y(300), 48)}${emoji('strawberry', 704, Y(300), 48)}${emoji('strawberry', 808, Y(300), 48)}
   <g stroke-width="3">${[662, 702, 742].map((x, i) => `<rect x="${x - 8}" y="${Y(560)}" width="16" height="62" rx="5" fill="${['#9fdcff', '#ffe680', '#a9eee0'][i]}" stroke="${['#3b8fc4', '#cf8a12', '#2f9e8c'][i]}"/><path d="M${x} ${Y(562)}q-12-14 0-32 12 18 0 32z" fill="#ffb02e" stroke="#ee7d1a"/>`).join('')}</g>`,
  3: () => `${body(3, 'url(#cdGreen)', '#2c7a2a')}
   <path d="${through(3, range(13, 21))}" fill="url(#gold)" stroke="#cf8a12" stroke-width="5"/><circle cx="686" cy="${Y(458)}" r="7" fill="#ee5a9e"/><circle cx="655" cy="${Y(455)}" r="5" fill="#7fd0fb"/><circle cx="716" cy="${Y(455)}" r="5" fill="#7fd0fb"/>
   <g fill="#fff" stroke="#2c7a2a" stroke-width="4"><circle cx="652" cy="${Y(396)}" r="25"/><circle cx="720" cy="${Y(396)}" r="25"/></g>${eye(654, 394)}${eye(718, 394)}
   <path d="M636 ${Y(348)}q50 30 100 0" fill="none" stroke="#1d5a1d" stroke-width="5"/>${cheek(626, 352)}${cheek(746, 352)}
   <ellipse cx="686" cy="${Y(190)}" rx="44" ry="66" fill="#dcffc4" opacity=".9"/>`,
  4: () => `${body(4, 'url(#cdStripe)', '#c2357a')}
   <path d="${through(4, [3, 4, 5, 6, 7, 8, 9, 10, 2])}" fill="url(#lilac)" stroke="#7c4cc0" stroke-width="5"/>
   <path d="M640 ${Y(138)}L696 ${Y(268)}L752 ${Y(138)}z" fill="#5d3896" stroke="#3f1d6b" stroke-width="4"/><path d="M696 ${Y(268)}q-10 80-56 130M696 ${Y(268)}q10 80 56 130" fill="#ffe680" stroke="#cf8a12" stroke-width="3"/>
   <path d="M699 ${Y(455)}V${Y(540)}" stroke="#cf8a12" stroke-width="6"/><path d="M699 ${Y(540)}l54-14-54-16z" fill="url(#rose)" stroke="#c2357a" stroke-width="3"/>
   <g fill="url(#gold)" stroke="#cf8a12" stroke-width="3"><circle cx="483" cy="${Y(316)}" r="10"/><circle cx="932" cy="${Y(295)}" r="10"/><circle cx="699" cy="${Y(455)}" r="9"/></g>
   <g fill="#ffd652"><use href="#star" transform="translate(590 ${Y(300)}) scale(.5)"/><use href="#star" transform="translate(800 ${Y(300)}) scale(.5)"/></g>`,
  5: () => `${body(5, 'url(#gold)', '#cf8a12')}
   <path d="${through(5, [1, 2, 12])}" fill="url(#lilac)" stroke="#7c4cc0" stroke-width="5"/>
   <path d="M620 ${Y(140)}l30 8M648 ${Y(196)}l34 8M676 ${Y(252)}l36 8" stroke="#fff" stroke-width="6" opacity=".8"/>
   <g transform="translate(755 ${Y(405)})">${`<ellipse cx="-18" cy="0" rx="10" ry="12" fill="#3b2020"/><ellipse cx="18" cy="0" rx="10" ry="12" fill="#3b2020"/><circle cx="-15" cy="-4" r="3.5" fill="#fff"/><circle cx="21" cy="-4" r="3.5" fill="#fff"/><path d="M-10 16q10 10 20 0" fill="none" stroke="#3b2020" stroke-width="4"/>`}</g>
   <g fill="#fff"><use href="#spark" transform="translate(640 ${Y(470)}) scale(1.3)"/><use href="#spark" transform="translate(900 ${Y(480)}) scale(1.1)"/><use href="#spark" transform="translate(880 ${Y(300)})"/></g>
   <g fill="#ffd652" stroke="#cf8a12" stroke-width="2"><use href="#star" transform="translate(620 ${Y(430)}) scale(.4)"/><use href="#star" transform="translate(920 ${Y(440)}) scale(.35)"/></g>`,
  6: () => `<path d="M806 ${Y(279)}q60 -10 80 -80 q10 -50 40 -60" fill="none" stroke="#c2357a" stroke-width="20" display="none"/>
   ${body(6, 'url(#cdWhite)', '#9a7fc4')}
   <path d="${through(6, range(10, 20))}" fill="url(#rose)" stroke="#c2357a" stroke-width="5"/>
   <path d="${through(6, [21, 22, 23, 24, 25, 26, 27, 28])}" fill="url(#lilac)" stroke="#7c4cc0" stroke-width="5"/>
   <path d="M564 ${Y(529)}L552 ${Y(466)}L574 ${Y(476)}z" fill="url(#gold)" stroke="#cf8a12" stroke-width="4"/>
   ${eye(572, 410)}<circle cx="548" cy="${Y(384)}" r="4" fill="#9a7fc4"/>${cheek(586, 388)}
   <g fill="#ffd652"><use href="#star" transform="translate(690 ${Y(300)}) scale(.5)"/><use href="#star" transform="translate(740 ${Y(250)}) scale(.4)"/></g>
   <g fill="url(#lilac)" stroke="#7c4cc0" stroke-width="3"><rect x="556" y="${Y(200)}" width="24" height="14" rx="4"/><rect x="672" y="${Y(96)}" width="26" height="14" rx="4"/><rect x="758" y="${Y(82)}" width="26" height="14" rx="4"/></g>`,
  7: () => `${body(7, 'url(#skyBlue)', '#2a78b0')}
   <path d="${through(7, [5, 6, 7, 8])}" fill="#e9f8ff" stroke="#2a78b0" stroke-width="4" transform="translate(14 -10) scale(.99)"/>
   <path d="${through(7, [10, 11, 12, 9])}" fill="url(#gold)" stroke="#cf8a12" stroke-width="4"/>
   <g transform="translate(568 ${Y(262)})"><path d="M0 0l-34-20v40zM0 0l34-20v40z" fill="url(#rose)" stroke="#c2357a" stroke-width="4"/><circle r="10" fill="#ffd652" stroke="#cf8a12" stroke-width="3"/></g>
   <g fill="#fff"><use href="#spark" transform="translate(700 ${Y(230)})"/><use href="#spark" transform="translate(760 ${Y(300)}) scale(.8)"/><use href="#spark" transform="translate(640 ${Y(200)}) scale(.7)"/></g>`,
  8: () => `<path d="M460 ${Y(84)}q40-20 80 0t80 0 80 0 80 0 80 0 80 0" fill="none" stroke="#3b8fc4" stroke-width="6" opacity=".8"/>
   ${body(8, '#fffaf0', '#7c4cc0')}
   <path d="${through(8, [1, 11, 12, 13, 14])}" fill="url(#wood)" stroke="#8a5a2b" stroke-width="5"/>
   <path d="M698 ${Y(492)}V${Y(187)}" stroke="#8a5a2b" stroke-width="8"/>
   <path d="${through(8, [5, 6, 7])}" fill="url(#rose)" stroke="#c2357a" stroke-width="4"/>
   <path d="${through(8, [3, 4, 5])}" fill="url(#sky)" stroke="#3b8fc4" stroke-width="4"/><path d="${through(8, [7, 8, 9])}" fill="url(#sky)" stroke="#3b8fc4" stroke-width="4"/>
   <path d="M698 ${Y(492)}l40 -10 -40 -14z" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/>
   <g fill="#e9f8ff" stroke="#8a5a2b" stroke-width="4"><circle cx="620" cy="${Y(146)}" r="14"/><circle cx="700" cy="${Y(146)}" r="14"/><circle cx="780" cy="${Y(146)}" r="14"/></g>
   <g fill="none" stroke-linecap="round"><path d="M566 ${Y(250)}q132 26 276 0M570 ${Y(310)}q128 22 268 0" stroke="#e6d6f7" stroke-width="5"/>
   <path d="M698 ${Y(486)}L566 ${Y(200)}M698 ${Y(486)}L836 ${Y(200)}" stroke="#8a5a2b" stroke-width="3" stroke-dasharray="10 6"/></g>
   <path d="M500 ${Y(64)}q40-16 80 0t80 0 80 0 80 0 80 0" fill="none" stroke="#7fd0fb" stroke-width="5" opacity=".8"/>`,
  9: () => `${body(9, 'url(#rose)', '#c2357a')}
   <path d="${through(9, [1, 2, 3, 15, 16, 17])}" fill="url(#lilac)" stroke="#7c4cc0" stroke-width="5"/>
   <path d="${through(9, range(4, 14))}" fill="url(#hair)" stroke="#7a4a26" stroke-width="5"/>
   <ellipse cx="688" cy="${Y(408)}" rx="58" ry="62" fill="url(#skin)" stroke="#c98a66" stroke-width="3"/>
   <path d="M631 ${Y(432)}q57 -34 114 0q-8-34-57-38-49 4-57 38z" fill="url(#hair)"/>
   <path d="${through(9, range(6, 12))}" fill="url(#gold)" stroke="#cf8a12" stroke-width="4"/><circle cx="684" cy="${Y(500)}" r="6" fill="#ee5a9e"/>
   ${eye(666, 408, 0.9)}${eye(710, 408, 0.9)}${smile(688, 382, 11)}${cheek(650, 388)}${cheek(726, 388)}
   <path d="M688 ${Y(300)}l-10 -12 10 -10 10 10z" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/>
   <path d="M560 ${Y(120)}q130 40 260 0" fill="none" stroke="#fff" stroke-width="4" stroke-dasharray="2 12" opacity=".9"/>
   <g fill="#fff"><use href="#spark" transform="translate(600 ${Y(90)}) scale(.8)"/><use href="#spark" transform="translate(790 ${Y(150)}) scale(.8)"/></g>`,
  10: () => `${body(10, 'url(#cdOrange)', '#c2571b')}
   <path d="${through(10, [5, 6, 7, 8, 9, 10, 11])}" fill="url(#cdGreen)" stroke="#2c7a2a" stroke-width="5"/>
   <path d="M628 ${Y(250)}l16 16M676 ${Y(318)}l18 18M724 ${Y(380)}l18 16M610 ${Y(190)}l12 12" stroke="#c2571b" stroke-width="5"/>`,
};

// the outline's colour, drawn last over the details
const OUTLINE = [null, '#b8641c', '#c2357a', '#2c7a2a', '#c2357a', '#cf8a12', '#9a7fc4', '#2a78b0', '#7c4cc0', '#c2357a', '#c2571b'];

// room for what reaches beyond the dots: the cat's tail, the tent's flag, the cake's plate
const EXTRA = { 1: [40, 0], 2: [0, 50], 4: [0, 70] };

function connectPicture(n) {
  // the art is drawn in screen place; the picture's box holds every dot with a margin
  const [px, py] = PLACES[n];
  const d = DOTS[n];
  const [ex, ey] = EXTRA[n] ?? [0, 0];
  const hw = Math.max(...d.map(([x]) => Math.abs(x - px))) + 60 + ex;
  const hh = Math.max(...d.map(([, y]) => Math.abs(y - py))) + 50 + ey;
  const top = `<path d="${through(n, all(n))}" fill="none" stroke="${OUTLINE[n]}" stroke-width="5"/>`;
  return { size: [Math.ceil(hw) * 2, Math.ceil(hh) * 2], body: ART[n]() + top };
}

const DOT = 64, BOARD = [556, 572], PANEL = [214, 224];

function circle() {
  return `<circle cy="2" r="18" fill="#6b1f3c" opacity=".22"/><circle r="17" fill="#fff" stroke="#cb346a" stroke-width="3.5"/><path d="M-10-7q5-7 12-8" fill="none" stroke="#ffd0e4" stroke-width="3"/>`;
}

function panel() {
  const [w, h] = PANEL;
  return `<rect x="${-w / 2 + 3}" y="${-h / 2 + 8}" width="${w - 6}" height="${h - 10}" rx="28" fill="#3a2a4a" opacity=".2"/>
  <rect x="${-w / 2 + 3}" y="${-h / 2 + 3}" width="${w - 6}" height="${h - 10}" rx="28" fill="#fff" stroke="#ff94c2" stroke-width="5"/>
  <rect x="${-w / 2 + 12}" y="${-h / 2 + 12}" width="${w - 24}" height="${h - 28}" rx="20" fill="none" stroke="#ffd0e4" stroke-width="2" stroke-dasharray="6 6"/>`;
}

function board() {
  const [w, h] = BOARD;
  return `<rect x="${-w / 2 + 4}" y="${-h / 2 + 10}" width="${w - 8}" height="${h - 12}" rx="36" fill="#3a2a4a" opacity=".16"/>
  <rect x="${-w / 2 + 4}" y="${-h / 2 + 4}" width="${w - 8}" height="${h - 12}" rx="36" fill="#fff" stroke="#bfe3f7" stroke-width="6"/>
  <rect x="${-w / 2 + 16}" y="${-h / 2 + 16}" width="${w - 32}" height="${h - 36}" rx="26" fill="none" stroke="#e7f6ff" stroke-width="3"/>`;
}

// The list's arrow, pointing up; the lower arrow is this picture turned upside down. The pill sits
// low in its box, so that the lower arrow, standing 40 points above the screen's edge, keeps 18
// points of air below it on every frame, and its shadow is all round so that it reads either way up.
function arrow() {
  return `<rect x="-52" y="-22" width="104" height="52" rx="26" fill="#1f5c2c" opacity=".22" filter="url(#blur)"/>
  <rect x="-48" y="-20" width="96" height="48" rx="24" fill="url(#go)" stroke="#fff" stroke-width="5"/>
  <path d="M-28-10q14-7 32-7" fill="none" stroke="#d4ffc4" stroke-width="5"/>
  <path d="M-16 14L0-4 16 14" fill="none" stroke="#fff" stroke-width="10"/>`;
}

// the list's frame: a pillar over the list column with a window where the two panels show
function frame() {
  const x0 = 52, x1 = 310, wx0 = 68, wx1 = 294, wy0 = Y(553), wy1 = Y(65);
  return `<path d="M${x0} -43H${x1}V811H${x0}Z M${wx0 + 20} ${wy0}H${wx1 - 20}Q${wx1} ${wy0} ${wx1} ${wy0 + 20}V${wy1 - 20}Q${wx1} ${wy1} ${wx1 - 20} ${wy1}H${wx0 + 20}Q${wx0} ${wy1} ${wx0} ${wy1 - 20}V${wy0 + 20}Q${wx0} ${wy0} ${wx0 + 20} ${wy0}Z" fill-rule="evenodd" fill="url(#cdPillar)" stroke="#7c4cc0" stroke-width="3"/>
  <path d="M${x0} -43H${x1}V811H${x0}Z M${wx0 + 20} ${wy0}H${wx1 - 20}Q${wx1} ${wy0} ${wx1} ${wy0 + 20}V${wy1 - 20}Q${wx1} ${wy1} ${wx1 - 20} ${wy1}H${wx0 + 20}Q${wx0} ${wy1} ${wx0} ${wy1 - 20}V${wy0 + 20}Q${wx0} ${wy0} ${wx0 + 20} ${wy0}Z" fill-rule="evenodd" fill="url(#cdPillarDots)"/>
  <rect x="${wx0 - 2}" y="${wy0 - 2}" width="${wx1 - wx0 + 4}" height="${wy1 - wy0 + 4}" rx="22" fill="none" stroke="url(#gold)" stroke-width="8"/>
  <rect x="${wx0 - 2}" y="${wy0 - 2}" width="${wx1 - wx0 + 4}" height="${wy1 - wy0 + 4}" rx="22" fill="none" stroke="#cf8a12" stroke-width="2"/>`;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'cd', wall: ['#d6f0ff', '#f3fbff'], flags: FLAGS, floor: null,
    motif: `<g fill="#fff" opacity=".85"><circle cx="20" cy="20" r="4"/><circle cx="44" cy="30" r="4"/><circle cx="64" cy="22" r="4"/><circle cx="80" cy="88" r="4"/><circle cx="104" cy="96" r="4"/></g><path d="M20 20L44 30 64 22M80 88l24 8" fill="none" stroke="#fff" stroke-width="2" stroke-dasharray="3 5" opacity=".85"/>`,
  });
  const cdDefs = `${defs}
 <linearGradient id="cdOrange" x2="0" y2="1"><stop stop-color="#ffc46b"/><stop offset="1" stop-color="#f59536"/></linearGradient>
 <linearGradient id="cdGreen" x2="0" y2="1"><stop stop-color="#a6eb7c"/><stop offset="1" stop-color="#55c04a"/></linearGradient>
 <linearGradient id="cdWhite" x2="0" y2="1"><stop stop-color="#fff"/><stop offset="1" stop-color="#efe6ff"/></linearGradient>
 <linearGradient id="cdPillar" x2="0" y2="1"><stop stop-color="#d3b4fa"/><stop offset="1" stop-color="#b48cec"/></linearGradient>
 <pattern id="cdPillarDots" width="40" height="40" patternUnits="userSpaceOnUse"><circle cx="10" cy="10" r="3" fill="#fff" opacity=".45"/><circle cx="30" cy="30" r="3" fill="#fff" opacity=".45"/></pattern>
 <pattern id="cdStripe" width="60" height="60" patternUnits="userSpaceOnUse"><rect width="60" height="60" fill="#fff6fa"/><rect width="30" height="60" fill="#ff94c2"/></pattern>`;
  const parts = [background('ConnectDots_Bg', ` ${body}\n ${titleRibbon(538, 621, 470)}`)];
  parts.push(`<g id="ConnectDots_Bg2" data-bg="" data-bg-x="ConnectDots_Bg2_x">\n ${frame()}\n</g>`);
  parts.push(picture('ConnectDot_CenterWhite', [692, 293], BOARD, at(692, 293, board())));
  for (let n = 1; n <= 10; n++) {
    const { size, body: art } = connectPicture(n);
    parts.push(picture(`ConnectDot_Obj${n}`, PLACES[n], size, art, { hidden: n > 1 }));
  }
  parts.push(picture('ConnectDot_Circle', DOTS[1][0], [DOT, DOT], at(...DOTS[1][0], circle())));
  parts.push(`<g>${DOTS[1].slice(1).map(([x, y]) => at(x, y, circle())).join('')}</g>`);
  parts.push(picture('ConnectDot_PnlWhite', [181, 434], PANEL, at(181, 434, panel())));
  parts.push(at(181, 184, panel()));
  parts.push(picture('Connect_Next', [170, 574], [110, 72], at(170, 574, arrow())));
  return writeSheet('connectdots.svg', 'The connect-the-dots game: ten pictures drawn through their dots, the board, the dots, the list and its frame.', cdDefs, parts);
}
