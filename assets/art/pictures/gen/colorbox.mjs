// Colour-box game: three boxes in colours that a colour-blind child can also tell apart (vermilion,
// yellow and blue differ in lightness as well as hue, and each box wears its own sign: a heart, a
// star, a drop), and twenty-three toys, each in one box's colour alone. The toys are drawn in two
// tones of their colour, so that no toy shows a second colour.
import { picture, at, background, writeSheet, emoji, titleRibbon, calmSetting, FLAGS, floorShadow, Y } from './sheet.mjs';

export const COLOURS = [null,
  { name: 'red', dark: '#6e0c00', mid: '#d9421b', light: '#ffb49a', tone: '#ff5a2a', edge: '#9c2a0e' },
  { name: 'yellow', dark: '#8a5a00', mid: '#ffd11a', light: '#fff6b8', tone: '#fff04a', edge: '#c98f00' },
  { name: 'blue', dark: '#061f66', mid: '#2f7fd8', light: '#bfe0ff', tone: '#4aa8ff', edge: '#1d4f9a' },
];
export const BOXES = [null, [182, 162], [521, 173], [838, 160]];
// objects 1 to 7 go in box 1, 8 to 15 in box 2, 16 to 23 in box 3
export const OBJECTS = ['', 'teddy-bear', 'red-apple', 'strawberry', 'racing-car', 'balloon', 'crab', 'umbrella',
  'banana', 'sun-with-face', 'star', 'baby-chick', 'lemon', 'duck', 'crescent-moon', 'ear-of-corn',
  'spouting-whale', 'tropical-fish', 'butterfly', 'automobile', 't-shirt', 'kite', 'gem-stone', 'bird'];
export const boxOf = (n) => (n <= 7 ? 1 : n <= 15 ? 2 : 3);
const SIGNS = [null,
  '<path d="M0 16C-22 0-24-16-12-22 -6-25 0-20 0-14 0-20 6-25 12-22 24-16 22 0 0 16z"/>',
  '<path d="M0-24l7 15 16 2-12 11 3 16-14-8-14 8 3-16-12-11 16-2z"/>',
  '<path d="M0-24C8-10 16-2 16 8A16 16 0 0 1-16 8C-16-2-8-10 0-24z"/>',
];
const OBJECT = [120, 120], BOX = [290, 240];

// Grey first, then the grey laid along the colour's dark, middle and bright tones: through the middle
// tone, so that a toy's half-tones stay that colour and do not turn muddy between dark and light.
// The toys drawn here get the pale tone at the white end as well, for their highlights and signs.
const duotone = (b) => {
  const c = COLOURS[b];
  const hex = (s) => [1, 3, 5].map((i) => parseInt(s.slice(i, i + 2), 16) / 255);
  const filter = (id, tones) => {
    const stops = tones.map(hex);
    const table = (i) => stops.map((t) => t[i].toFixed(3)).join(' ');
    return `<filter id="${id}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="${'0.3 0.59 0.11 0 0 '.repeat(3)}0 0 0 1 0"/>
 <feComponentTransfer><feFuncR type="table" tableValues="${table(0)}"/><feFuncG type="table" tableValues="${table(1)}"/><feFuncB type="table" tableValues="${table(2)}"/></feComponentTransfer></filter>`;
  };
  return `${filter(`tone${b}`, [c.dark, c.mid, c.tone])}\n ${filter(`toneDrawn${b}`, [c.dark, c.mid, c.tone, c.light])}`;
};

function backHalf(b) {
  const c = COLOURS[b], p = BOXES[b];
  return picture(`Box${b}_Back`, p, BOX, at(...p, `${floorShadow(0, 108, 140, 14)}
  <path d="M-128-92h256l-14 196h-228z" fill="${c.dark}" stroke="${c.edge}" stroke-width="3"/>
  <path d="M-116-84h232l-4 40h-224z" fill="#000" opacity=".2"/>
  <rect x="-136" y="-104" width="272" height="22" rx="11" fill="url(#cb${b})" stroke="${c.edge}" stroke-width="3"/>`));
}

function frontHalf(b) {
  const c = COLOURS[b], p = BOXES[b];
  return picture(`Box${b}_Front`, p, BOX, at(...p, `<path d="M-134-30h268l-18 138h-232z" fill="url(#cb${b})" stroke="${c.edge}" stroke-width="3"/>
  <path d="M-120-14h240" stroke="#fff" stroke-width="5" opacity=".55"/>
  <path d="M-126 20h252M-120 62h240" stroke="${c.edge}" stroke-width="3" opacity=".45"/>
  <circle cx="0" cy="40" r="36" fill="#fff" stroke="${c.edge}" stroke-width="3"/>
  <g transform="translate(0 41)" fill="${c.mid}" stroke="${c.edge}" stroke-width="3">${SIGNS[b]}</g>`));
}

// The toys that Noto draws too thin or too dark to name once toned, drawn here in greys, which the
// box's tone turns into its colour.
const DRAWN = {
  'racing-car': `<path d="M-46-16h8v18h-8z" fill="#6a6a6a" stroke="#2a2a2a" stroke-width="3"/><rect x="-57" y="-24" width="30" height="9" rx="4" fill="url(#cbGrey)" stroke="#2a2a2a" stroke-width="3"/>
  <circle cx="4" cy="-20" r="11" fill="#fff" stroke="#2a2a2a" stroke-width="3"/><path d="M6-25h9a10 10 0 0 1-1 8h-8z" fill="#2a2a2a"/>
  <path d="M-54 24V8q0-8 10-10l22-4q6-12 20-12h4q10 0 16 10l30 8q10 3 10 12v12z" fill="url(#cbGrey)" stroke="#2a2a2a" stroke-width="3"/>
  <path d="M-44 3l22-4q5-9 14-11M20-2l26 7" fill="none" stroke="#fff" stroke-width="4" opacity=".8"/>
  <circle cx="-8" cy="10" r="10" fill="#fff" stroke="#2a2a2a" stroke-width="3"/><path d="M-11 6l4-3v13" fill="none" stroke="#2a2a2a" stroke-width="3"/>
  <g stroke="#1e1e1e" stroke-width="3"><circle cx="-32" cy="27" r="14" fill="#333"/><circle cx="36" cy="27" r="14" fill="#333"/></g>
  <g fill="#e0e0e0" stroke="#1e1e1e" stroke-width="2"><circle cx="-32" cy="27" r="5"/><circle cx="36" cy="27" r="5"/></g>`,
};

function object(n) {
  const b = boxOf(n);
  const col = (n - 1) % 8, row = Math.floor((n - 1) / 8);
  const p = [80 + col * 124, 560 - row * 130];
  const drawn = DRAWN[OBJECTS[n]];
  const toy = drawn ? `<g filter="url(#toneDrawn${b})">${drawn}</g>` : `<g filter="url(#tone${b})">${emoji(OBJECTS[n], 0, 0, 108)}</g>`;
  return picture(`ColorBoxObj${n}`, p, OBJECT, at(...p, toy), { hidden: true });
}

export function build() {
  const { defs, body } = calmSetting({
    key: 'cbox', wall: ['#fdf0ff', '#fffaff'], flags: FLAGS, floor: ['#f1e2c8', '#e3c9a0', '#c9a36e'], floorAt: 560,
    motif: `<circle cx="30" cy="30" r="8" fill="#fff" opacity=".9"/><rect x="80" y="80" width="18" height="18" rx="5" fill="#fff" opacity=".9"/>`,
  });
  const grads = [1, 2, 3].map((b) => `<linearGradient id="cb${b}" x2="0" y2="1"><stop stop-color="${COLOURS[b].light}"/><stop offset=".35" stop-color="${COLOURS[b].mid}"/><stop offset="1" stop-color="${COLOURS[b].mid}"/></linearGradient>`).join('\n ');
  const cbDefs = `${defs}\n ${grads}\n <linearGradient id="cbGrey" x2="0" y2="1"><stop stop-color="#d6d6d6"/><stop offset="1" stop-color="#7c7c7c"/></linearGradient>\n ${[1, 2, 3].map(duotone).join('\n ')}`;
  // the waiting spots are little rugs on the shelf, drawn in the background
  const rugs = [[157, 502], [409, 430], [651, 503], [874, 439]].map(([x, y]) => `<ellipse cx="${x}" cy="${Y(y) + 58}" rx="70" ry="14" fill="url(#floorShadow)"/>`).join('');
  const parts = [background('ColorBox_Bg', ` ${body}\n ${rugs}\n ${titleRibbon(524, 630, 720, 56)}`)];
  for (let b = 1; b <= 3; b++) parts.push(backHalf(b), frontHalf(b));
  for (let n = 1; n <= 23; n++) parts.push(object(n));
  parts.push(`<text x="524" y="${Y(630) + 9}" font-family="Fredoka" font-weight="600" font-size="25" text-anchor="middle" fill="#fff">Drag And Drop The Objects Into The Same Coloured Box</text>`);
  return writeSheet('colorbox.svg', 'The colour-box game: three boxes in two halves and twenty-three toys, each of one box colour.', cbDefs, parts);
}
