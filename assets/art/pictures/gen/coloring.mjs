#!/usr/bin/env node
// Writes the colouring game's sheet: node assets/art/pictures/gen/coloring.mjs
// Each line drawing gives three pictures that cannot drift apart: the white picture (every part filled
// and outlined in white, opaque exactly where paint may show), the outline picture (the same parts'
// lines in dark, a later part hiding the lines of earlier ones under it) and the thumbnail, the two
// together, small on a card. The rest is the board: background, list frame, arrows, panel and buttons.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { sheetWriter } from '../../games/gen/sheet.mjs';
import { picture, at, background, calmSetting, FLAGS, glow, titleRibbon, floorShadow, r, Y } from './sheet.mjs';
import { DRAWINGS } from './coloring-drawings.mjs';

const here = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', 'coloring');
const writeSheet = sheetWriter(here, 'coloring.mjs');

const INK = '#3d2b56';  // the lines: a deep plum, dark enough for a child to see every area
const LINE = 10;        // points in the big picture
const PLACE = [543, 287], SIZE = [660, 540];
const LIST = [[106, 443], [106, 290], [106, 142]];
const THUMB = [136, 136], THUMB_SCALE = 0.19, THUMB_LINE = 3.4;

// A later part hides what earlier ones draw under it: part i is drawn through a mask that is black
// inside every later part.
function masks(n, parts) {
  return parts.slice(0, -1).map((_, i) => `<mask id="cpM${n}_${i}" maskUnits="userSpaceOnUse" x="-400" y="-400" width="800" height="800">
  <rect x="-400" y="-400" width="800" height="800" fill="#fff"/><g fill="#000">${parts.slice(i + 1).map((p) => p.shape).join('')}</g></mask>`).join('\n ');
}

const white = (parts) => `<g fill="#fff" stroke="#fff" stroke-width="${LINE}">${parts.map((p) => p.shape).join('')}</g>`;

function lines(n, parts, width) {
  return parts.map((p, i) => {
    const mask = i < parts.length - 1 ? ` mask="url(#cpM${n}_${i})"` : '';
    const strokes = p.lines.map((d) => `<path d="${d}"/>`).join('');
    return `<g${mask}><g fill="none" stroke="${INK}" stroke-width="${width}">${p.shape}${strokes}</g><g fill="${INK}">${p.solids.join('')}</g></g>`;
  }).join('\n  ');
}

function pictures(n, { name, parts }) {
  const hidden = { hidden: n > 1 };
  const place = LIST[Math.min(n, 3) - 1];
  const card = `<rect x="-64" y="-64" width="128" height="128" rx="22" fill="#fffaf2" stroke="#c2357a" stroke-width="4"/>
  <rect x="-56" y="-56" width="112" height="112" rx="16" fill="none" stroke="#f9bcd7" stroke-width="2" stroke-dasharray="3 7"/>`;
  return [
    `<!-- ${n}: ${name} -->`,
    picture(`ColoringPage_WhiteObj${n}`, PLACE, SIZE, at(...PLACE, white(parts)), hidden),
    picture(`ColoringPage_BoderObj${n}`, PLACE, SIZE, at(...PLACE, lines(n, parts, LINE)), hidden),
    picture(`ColoringPage_Levels${n}`, place, THUMB, at(...place, `${card}
  <g transform="scale(${THUMB_SCALE})">${white(parts).replace(`stroke-width="${LINE}"`, `stroke-width="${r(THUMB_LINE / THUMB_SCALE)}"`)}
  ${lines(n, parts, r(THUMB_LINE / THUMB_SCALE))}</g>`), { hidden: n > 3 }),
  ];
}

// The list's window: a rose frame whose top and bottom caps hide the thumbnails on their way in and out.
const LEFT = 24, RIGHT = 188, WIN_TOP = Y(520), WIN_BOTTOM = Y(66);
// The frame ends just above the screen's bottom edge, so that its rounded foot shows whole; a strip
// of the wall's colour under it hides the pictures that scroll out of the list.
const FRAME_BOTTOM = 8, WALL_FOOT = '#fef3fb';

function listFrame() {
  const w = RIGHT - LEFT;
  return `<path d="M${LEFT} ${Y(606)}h${w}V${WIN_TOP}h-${w}Z" fill="url(#rose)" stroke="#c2357a" stroke-width="3"/>
  <path d="M${LEFT} ${WIN_BOTTOM}h${w}V${Y(FRAME_BOTTOM + 4)}h-${w}Z" fill="url(#rose)" stroke="#c2357a" stroke-width="3"/>
  <path d="M${LEFT + 12} ${WIN_TOP - 8}h${w - 24}M${LEFT + 12} ${WIN_BOTTOM + 8}h${w - 24}" stroke="#fff" stroke-width="3" stroke-dasharray="2 9" opacity=".8"/>
  <rect x="${LEFT}" y="${WIN_TOP}" width="${w}" height="${WIN_BOTTOM - WIN_TOP}" fill="none" stroke="#c2357a" stroke-width="6"/>
  <rect x="${LEFT - 6}" y="${Y(612)}" width="${w + 12}" height="${612 - FRAME_BOTTOM}" rx="18" fill="none" stroke="#c2357a" stroke-width="6"/>
  <rect x="${LEFT + 12}" y="${Y(FRAME_BOTTOM - 2)}" width="${w - 24}" height="${FRAME_BOTTOM - 2}" fill="${WALL_FOOT}"/>`;
}

// The arrow of the list: green, for "touch here", pointing up; the scene flips it for the other end.
const arrow = () => picture('Coloring_Next', [102, 558], [96, 64], at(102, 558, `<ellipse cx="0" cy="26" rx="38" ry="5" fill="url(#floorShadow)"/>
  <path d="M0 -27L40 14Q44 22 35 22H-35Q-44 22-40 14Z" fill="url(#go)" stroke="#2c8a25" stroke-width="3"/>
  <path d="M-18 8L0 -10" stroke="#fff" stroke-width="5" opacity=".6"/>`));

// The colour panel: a palette board that holds the tools and the 18 colours.
const panel = () => picture('ColoringPage_Panel', [959, 304], [136, 560], at(959, 304, `<rect x="-64" y="-272" width="128" height="546" rx="26" fill="url(#cpWood)" stroke="#9a6a3a" stroke-width="3"/>
  <rect x="-55" y="-263" width="110" height="528" rx="20" fill="none" stroke="#ffe9c6" stroke-width="2" stroke-dasharray="3 8"/>
  <path d="M-50 -201H50" stroke="#9a6a3a" stroke-width="3" opacity=".6"/>`));

// One white button, tinted by the scene: greys become shades of the colour, white the colour itself.
const colourButton = () => picture('ColoringPage_ColorBtn', [929, 495], [52, 52], at(929, 495, `<circle cy="2" r="23" fill="#000" opacity=".18"/>
  <circle r="22" fill="url(#cpDisc)" stroke="#8a8a8a" stroke-width="3"/>
  <path d="M-12 -10Q-4 -17 6 -15" stroke="#fff" stroke-width="4" fill="none"/>`));

const toolPlate = `<circle cy="2" r="23" fill="#000" opacity=".15"/><circle r="22" fill="#fffaf2" stroke="#c2357a" stroke-width="3"/>`;
const brush = () => picture('ColoringPage_Btn1', [935, 539], [48, 48], at(935, 539, `${toolPlate}
  <g transform="rotate(40)"><rect x="-4" y="-4" width="8" height="22" rx="3" fill="url(#wood)" stroke="#9a6a3a" stroke-width="2"/>
  <rect x="-5" y="-8" width="10" height="6" fill="#d9d9e6" stroke="#7d7d96" stroke-width="2"/>
  <path d="M-5 -8Q-6 -16 0 -20Q6 -16 5 -8Z" fill="#ff5aa0" stroke="#c2357a" stroke-width="2"/></g>`));
const eraser = () => picture('ColoringPage_Btn2', [983, 539], [48, 48], at(983, 539, `${toolPlate}
  <g transform="rotate(-30)"><rect x="-14" y="-8" width="28" height="16" rx="4" fill="#ffb3cf" stroke="#c2357a" stroke-width="2"/>
  <path d="M2 -8V8" stroke="#c2357a" stroke-width="2"/><rect x="2" y="-8" width="12" height="16" rx="3" fill="#9fdcff" stroke="#3b8fc4" stroke-width="2"/></g>
  <path d="M-15 15h12" stroke="#c2357a" stroke-width="2" stroke-dasharray="2 4"/>`));

// The setting: a calm lilac wall with little paint drops, an easel board behind the picture, the
// list's track on the left and the title's ribbon.
function setting(body) {
  const [x, y] = PLACE;
  const board = `<rect x="${x - 345}" y="${Y(y) - 285}" width="690" height="570" rx="34" fill="#000" opacity=".08" transform="translate(0 8)"/>
  <rect x="${x - 345}" y="${Y(y) - 285}" width="690" height="570" rx="34" fill="url(#cpBoard)" stroke="#e2b98a" stroke-width="3"/>
  <rect x="${x - 330}" y="${Y(y) - 270}" width="660" height="540" rx="24" fill="#fff6ea" stroke="#efd2b0" stroke-width="3"/>
  <rect x="${x - 330}" y="${Y(y) - 270}" width="660" height="540" rx="24" fill="url(#cpDots)"/>`;
  const track = `<rect x="${LEFT}" y="${Y(606)}" width="${RIGHT - LEFT}" height="${606 - FRAME_BOTTOM - 4}" fill="#f6e6ff" stroke="#c9a5f5" stroke-width="3"/>`;
  return `${body}\n ${glow(x, Y(y), 420, 330)}\n ${board}\n ${track}\n ${titleRibbon(503, 610, 380, 62)}`;
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'cpage', wall: ['#efe2ff', '#fff4fb'], flags: FLAGS, floor: null,
    motif: `<path d="M30 18q10 14 10 22a10 10 0 0 1-20 0q0-8 10-22z" fill="#fff" opacity=".85"/><circle cx="88" cy="86" r="7" fill="#fff" opacity=".85"/>`,
  });
  const own = `<linearGradient id="cpWood" x2="0" y2="1"><stop stop-color="#f6d7a8"/><stop offset="1" stop-color="#e0b27a"/></linearGradient>
 <linearGradient id="cpBoard" x2="0" y2="1"><stop stop-color="#ffe3ef"/><stop offset="1" stop-color="#f6c6dc"/></linearGradient>
 <radialGradient id="cpDisc" cx=".4" cy=".35" r=".7"><stop stop-color="#fff"/><stop offset=".7" stop-color="#f2f2f2"/><stop offset="1" stop-color="#cfcfcf"/></radialGradient>
 <pattern id="cpDots" width="40" height="40" patternUnits="userSpaceOnUse"><circle cx="20" cy="20" r="2" fill="#f3dcc4"/></pattern>
 ${DRAWINGS.map((d, i) => masks(i + 1, d.parts)).join('\n ')}`;
  const parts = [
    background('ColoringPage_Bg', setting(body)),
    picture('Coloring_BGUpper', [512, 384], [1024, 768], listFrame(), { crop: true }),
    arrow(), panel(), brush(), eraser(), colourButton(),
  ];
  DRAWINGS.forEach((d, i) => parts.push(...pictures(i + 1, d)));
  return writeSheet('coloring.svg', 'The colouring game: 21 line pictures with their white shapes and thumbnails, the list frame, arrows, panel and buttons.', `${defs}\n ${own}`, parts);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) console.log('wrote', build());
