// The colouring game's 21 line drawings, each a list of parts in drawing order. A part is a closed shape
// that paint may fill, with lines and small dark solids (eyes, noses) of its own; a later part hides
// whatever an earlier one draws under it. Local points, SVG y down, centred on the picture's place; every
// drawing keeps within x -300..300 and y -250..250.

const C = (x, y, rad) => `<circle cx="${x}" cy="${y}" r="${rad}"/>`;
const E = (x, y, rx, ry, turn = 0) =>
  `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}"${turn ? ` transform="rotate(${turn} ${x} ${y})"` : ''}/>`;
const R = (x, y, w, h, rx = 0) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${rx}"/>`;
const P = (d) => `<path d="${d}"/>`;
const part = (shape, lines = [], solids = []) => ({ shape, lines, solids });
const f = (v) => Math.round(v * 10) / 10;

// A star of n points about (x, y).
function starPath(x, y, outer, inner, n = 5) {
  let d = '';
  for (let i = 0; i < 2 * n; i++) {
    const a = (Math.PI * i) / n - Math.PI / 2, rad = i % 2 ? inner : outer;
    d += `${i ? 'L' : 'M'}${f(x + rad * Math.cos(a))} ${f(y + rad * Math.sin(a))}`;
  }
  return `${d}Z`;
}

// A cloud-like outline: an ellipse of points joined by arcs that bulge outwards.
function bumpy(x, y, rx, ry, bumps) {
  const pts = Array.from({ length: bumps }, (_, i) => {
    const a = (2 * Math.PI * i) / bumps - Math.PI / 2;
    return [x + rx * Math.cos(a), y + ry * Math.sin(a)];
  });
  let d = `M${f(pts[0][0])} ${f(pts[0][1])}`;
  pts.forEach((_, i) => {
    const [ax, ay] = pts[i], [bx, by] = pts[(i + 1) % bumps];
    const rad = Math.hypot(bx - ax, by - ay) * 0.62;
    d += `A${f(rad)} ${f(rad)} 0 0 1 ${f(bx)} ${f(by)}`;
  });
  return `${d}Z`;
}

// A spiral from the centre outwards, for the snail's shell.
function spiral(x, y, turns, step) {
  let d = '';
  for (let i = 0; i <= turns * 36; i++) {
    const a = (i / 36) * 2 * Math.PI, rad = (step * a) / (2 * Math.PI);
    d += `${i ? 'L' : 'M'}${f(x + rad * Math.cos(a))} ${f(y + rad * Math.sin(a))}`;
  }
  return d;
}

const smile = (x, y, w, h) => `M${x - w / 2} ${y}Q${x} ${y + h} ${x + w / 2} ${y}`;
const eyes = (x, y, gap, rx = 13, ry = 18) => [E(x - gap, y, rx, ry), E(x + gap, y, rx, ry)];

const castle = [
  part(R(-280, -130, 110, 370), ['M-265 120h40M-215 180h40']),
  part(R(170, -130, 110, 370), ['M185 150h40M225 90h40']),
  part(P('M-300 -125L-225 -240L-150 -125Z')),
  part(P('M300 -125L225 -240L150 -125Z')),
  part(R(-70, -150, 140, 130)),
  part(P('M-90 -145L0 -240L90 -145Z')),
  part(P('M-185 240V-40h41v26h41v-26h41v26h41v-26h41v26h41v-26h41v26h41v-26h41V240Z'), ['M-130 60h50M60 100h50M-110 170h45M90 190h45']),
  part(P('M-60 240V140A60 60 0 0 1 60 140V240Z'), ['M0 80V240'], [C(-18, 185, 7)]),
  part(R(-245, -70, 40, 64, 20)),
  part(R(205, -70, 40, 64, 20)),
  part(C(0, -90, 26)),
];

const crown = [
  part(P('M-220 90L-255 -140L-120 -20L0 -190L120 -20L255 -140L220 90Z')),
  part(C(-255, -165, 26)),
  part(C(255, -165, 26)),
  part(C(0, -215, 28)),
  part(R(-235, 70, 470, 100, 24)),
  part(E(0, 120, 38, 30)),
  part(P('M-130 97L-105 120L-130 143L-155 120Z')),
  part(P('M130 97L155 120L130 143L105 120Z')),
  part(P('M0 20C-30 -10-60 -45-32 -70-15 -82 0 -70 0 -60 0 -70 15 -82 32 -70 60 -45 30 -10 0 20Z')),
];

const cat = [
  part(P('M140 200C270 190 300 60 235 5C215 -10 195 10 210 30C255 85 240 150 140 160Z')),
  part(E(0, 110, 150, 120), ['M-60 150Q-40 175-20 150M20 150Q40 175 60 150']),
  part(E(-60, 222, 48, 26)),
  part(E(60, 222, 48, 26)),
  part(P('M-110 -150L-125 -245L-35 -200Z'), ['M-98 -168L-106 -222L-62 -196']),
  part(P('M110 -150L125 -245L35 -200Z'), ['M98 -168L106 -222L62 -196']),
  part(C(0, -90, 120), ['M-40 -55L-115 -70M-40 -42L-115 -35M40 -55L115 -70M40 -42L115 -35',
    'M-24 -35Q-12 -20 0 -38Q12 -20 24 -35'], [...eyes(0, -105, 45), P('M-14 -62H14L0 -46Z')]),
];

const butterfly = [
  part(P('M-15 10C-150 10-255 80-205 170C-160 235-60 175-15 60Z')),
  part(P('M15 10C150 10 255 80 205 170C160 235 60 175 15 60Z')),
  part(P('M-15 -30C-80 -230-300 -230-282 -100C-270 -20-150 12-15 12Z'), ['M-60 -30Q-150 -70-220 -150']),
  part(P('M15 -30C80 -230 300 -230 282 -100C270 -20 150 12 15 12Z'), ['M60 -30Q150 -70 220 -150']),
  part(C(-190, -95, 34)),
  part(C(190, -95, 34)),
  part(C(-135, 125, 28)),
  part(C(135, 125, 28)),
  part(E(0, 25, 28, 150), ['M-24 -40h48M-26 20h52M-24 80h48']),
  part(C(0, -150, 36), ['M-10 -182Q-40 -228-80 -232M10 -182Q40 -228 80 -232', smile(0, -140, 26, 14)],
    [C(-80, -234, 11), C(80, -234, 11), C(-13, -158, 6), C(13, -158, 6)]),
];

const petals = Array.from({ length: 8 }, (_, k) =>
  part(`<ellipse cx="0" cy="-175" rx="40" ry="62" transform="rotate(${k * 45} 0 -95)"/>`));
const flower = [
  part(R(-12, -20, 24, 170)),
  part(P('M0 90C-60 30-150 40-170 70C-120 110-50 120 0 90Z'), ['M0 90Q-80 72-150 70']),
  part(P('M0 50C60 -10 150 0 170 30C120 70 50 80 0 50Z'), ['M0 50Q80 32 150 30']),
  ...petals,
  part(C(0, -95, 52), [], [C(-18, -105, 7), C(18, -105, 7)]),
  part(R(-125, 125, 250, 40, 14)),
  part(P('M-105 160H105L82 245H-82Z'), ['M-60 205h30M30 205h30']),
];

const fish = [
  part(P('M150 0L270 -95Q240 0 270 95Z'), ['M190 -30L245 -60M190 30L245 60']),
  part(P('M-90 -100Q-10 -205 95 -95Z')),
  part(P('M-20 105Q20 175 70 95Z')),
  part(E(-20, 0, 190, 120), ['M-85 -75Q-50 0-85 75', 'M-10 -40q22 20 0 40M40 -60q22 20 0 40M40 20q22 20 0 40M90 -20q22 20 0 40',
    'M-208 25q14 6 28 -6']),
  part(P('M-20 35Q40 10 55 60Q15 85-20 35Z')),
  part(C(-135, -30, 28), [], [C(-130, -30, 12)]),
  part(C(-255, -150, 20)),
  part(C(-228, -205, 13)),
];

const teapot = [
  part(P('M140 30C215 15 225 -75 272 -110L295 -88C262 -50 262 60 150 95Z')),
  part(P('M-150 -60C-285 -75-295 115-140 125L-138 88C-245 80-240 -25-150 -22Z')),
  part(E(0, 40, 182, 150), ['M-176 10Q0 55 176 10']),
  part(C(-70, 95, 20)),
  part(C(0, 110, 20)),
  part(C(70, 95, 20)),
  part(R(-125, 168, 250, 42, 16)),
  part(P('M-115 -95Q0 -172 115 -95Z')),
  part(C(0, -178, 26)),
];

const teddy = [
  part(C(-95, -180, 46)),
  part(C(95, -180, 46)),
  part(C(-95, -182, 22)),
  part(C(95, -182, 22)),
  part(E(-140, 55, 48, 72, 20)),
  part(E(140, 55, 48, 72, -20)),
  part(E(0, 110, 128, 125)),
  part(E(0, 118, 72, 68)),
  part(E(-82, 205, 56, 40)),
  part(E(82, 205, 56, 40)),
  part(E(-82, 208, 28, 20)),
  part(E(82, 208, 28, 20)),
  part(C(0, -100, 115), [], [C(-42, -122, 13), C(42, -122, 13)]),
  part(E(0, -52, 52, 40), ['M0 -62V-40', smile(0, -40, 40, 14)], [E(0, -70, 19, 13)]),
];

const house = [
  part(R(115, -205, 50, 120)),
  part(R(-210, -40, 420, 280)),
  part(P('M-265 -15L0 -240L265 -15Z')),
  part(C(0, -110, 36), ['M0 -146V-74M-36 -110H36']),
  part(R(-160, 70, 105, 170, 14), [], [C(-75, 160, 8)]),
  part(R(25, 30, 140, 110, 10), ['M95 30V140M25 85H165']),
  part(P('M-250 240Q0 205 250 240Z')),
];

const sun = [
  ...Array.from({ length: 12 }, (_, k) => part(P('M-30 -135L0 -240L30 -135Z').replace('"/>', `" transform="rotate(${k * 30})"/>`))),
  part(C(0, 0, 150), [smile(0, 45, 150, 65)], eyes(0, -30, 50)),
  part(C(-95, 40, 20)),
  part(C(95, 40, 20)),
];

const apple = [
  part(P('M-10 -120C-15 -170 0 -200 20 -225L38 -212C20 -190 10 -160 12 -120Z')),
  part(P('M0 -120C60 -170 205 -150 205 0C205 140 95 230 0 190C-95 230-205 140-205 0C-205 -150-60 -170 0 -120Z'),
    ['M-135 -40Q-148 20-115 75']),
  part(P('M22 -180C62 -240 142 -230 165 -200C122 -158 62 -158 22 -180Z'), ['M30 -182Q95 -200 150 -200']),
];

const balloons = [
  part(E(-130, -80, 92, 118), ['M-180 -140Q-190 -100-175 -70']),
  part(P('M-140 35H-118L-129 52Z')),
  part(E(130, -70, 92, 118), ['M80 -130Q70 -90 85 -60']),
  part(P('M120 45H142L131 62Z')),
  part(E(0, -125, 98, 122), ['M-50 -190Q-62 -150-48 -118']),
  part(P('M-11 -3H11L0 14Z'), ['M-129 52Q-70 150 0 212M0 14Q12 120 0 212M131 62Q70 150 0 212']),
  part(P('M0 212L-44 188L-44 238Z')),
  part(P('M0 212L44 188L44 238Z'), [], [C(0, 212, 9)]),
];

const star = [
  part(P(starPath(-245, -185, 48, 20))),
  part(P(starPath(250, -175, 40, 17))),
  part(P(starPath(0, 15, 250, 112)), [smile(0, 60, 90, 45)], eyes(0, 0, 40, 12, 17)),
  part(C(-70, 55, 17)),
  part(C(70, 55, 17)),
];

const car = [
  part(P('M-285 110L-285 30Q-280 -2-245 -8L-150 -20L-92 -118Q-82 -134-62 -134L90 -134Q110 -134 120 -118L182 -20L255 -10Q290 0 290 35L290 110Z'),
    ['M0 -20V95M18 10h32M-50 10h32']),
  part(P('M-128 -25L-80 -108L-12 -108L-12 -25Z')),
  part(P('M12 -25L12 -108L88 -108L148 -25Z')),
  part(C(270, 35, 14)),
  part(R(-295, 70, 40, 26, 10)),
  part(C(-160, 115, 62)),
  part(C(160, 115, 62)),
  part(C(-160, 115, 24)),
  part(C(160, 115, 24)),
];

const boat = [
  part(R(-10, -240, 20, 330)),
  part(P('M22 -215L22 60L235 60Z')),
  part(P('M-22 -175L-22 60L-195 60Z')),
  part(P('M10 -240L72 -221L10 -202Z')),
  part(P('M-265 85L265 85L195 195L-195 195Z')),
  part(C(-120, 135, 17)),
  part(C(0, 135, 17)),
  part(C(120, 135, 17)),
  part(P('M-300 205Q-250 175-200 205T-100 205T0 205T100 205T200 205T300 205L300 245L-300 245Z')),
];

const coneLines = [0.2, 0.45].flatMap((t) => {
  const L = (s) => [-120 + 120 * s, -10 + 250 * s], Rr = (s) => [120 - 120 * s, -10 + 250 * s];
  const a = L(t), b = Rr(t + 0.32), c = Rr(t), d = L(t + 0.32);
  return [`M${f(a[0])} ${f(a[1])}L${f(b[0])} ${f(b[1])}`, `M${f(c[0])} ${f(c[1])}L${f(d[0])} ${f(d[1])}`];
});
const icecream = [
  part(P('M-122 -10L122 -10L0 242Z'), coneLines),
  part(P('M-140 -40C-150 -110-60 -120 0 -105C60 -120 150 -110 140 -40C140 0 110 10 95 0C85 35 55 30 50 5C30 20-10 25-25 5C-45 30-85 30-90 0C-110 15-140 5-140 -40Z')),
  part(E(0, -140, 100, 78), ['M-50 -165l14 -8M20 -185l14 6M40 -130l12 -10M-30 -120l-12 -8M-60 -135l10 10']),
  part(C(10, -220, 20), ['M14 -240Q20 -250 34 -248']),
];

const cupcake = [
  part(P('M-150 40H150L110 235H-110Z'), ['M-88 55L-66 235M-30 55L-22 235M30 55L22 235M88 55L66 235']),
  part(P('M-170 45Q-225 -15-150 -60Q-160 -140-60 -128Q-20 -195 60 -138Q150 -150 150 -60Q222 -15 170 45Z'),
    ['M-100 -40l16 -10M-40 -80l14 8M40 -60l12 -12M90 -20l-14 -8M-20 0l16 4M100 -80l-6 14']),
  part(C(0, -175, 30), ['M0 -205Q8 -238 35 -244']),
];

const duck = [
  part(P('M-195 50L-262 -25L-165 15Z')),
  part(E(15, 100, 235, 118)),
  part(P('M-85 60Q-20 -5 85 50Q40 140-85 60Z')),
  part(C(115, -100, 96)),
  part(P('M195 -115Q272 -125 292 -90Q252 -62 195 -72Z'), ['M200 -92Q240 -90 288 -90']),
  part(C(130, -128, 7), [], [C(135, -125, 14)]),
  part(P('M-300 200Q-250 172-200 200T-100 200T0 200T100 200T200 200T300 200L300 246L-300 246Z')),
];

const band = (ro, ri) => P(`M${-ro} 175A${ro} ${ro} 0 0 1 ${ro} 175L${ri} 175A${ri} ${ri} 0 0 0 ${-ri} 175Z`);
const cloud = 'M-300 215Q-318 140-262 130Q-250 70-180 88Q-134 58-100 108Q-50 106-62 166Q-50 226-112 226L-262 226Q-305 226-300 215Z';
const rays = Array.from({ length: 8 }, (_, k) => {
  const a = (k * Math.PI) / 4, [c, s] = [Math.cos(a), Math.sin(a)];
  return `M${f(222 + 62 * c)} ${f(-178 + 62 * s)}L${f(222 + 76 * c)} ${f(-178 + 76 * s)}`;
}).join('');
const rainbow = [
  part(C(222, -178, 50), [rays, smile(222, -166, 40, 16)], [C(205, -188, 6), C(239, -188, 6)]),
  part(band(300, 245)),
  part(band(245, 190)),
  part(band(190, 135)),
  part(band(135, 80)),
  part(P(cloud)),
  part(`<path d="${cloud}" transform="scale(-1 1)"/>`),
];

const snail = [
  part(P('M-262 205Q-285 140-232 132L-222 40Q-226 -10-190 -20Q-150 -26-150 20L-140 132L232 142Q282 152 272 205Z'),
    ['M-200 -18L-232 -100M-168 -18L-160 -105', smile(-198, 62, 34, 14)], [C(-232, -105, 12), C(-160, -110, 12), C(-196, 22, 10)]),
  part(C(45, 10, 160), [spiral(45, 10, 3.2, 44)]),
];

const tree = [
  part(P('M-52 242Q-30 150-36 20L36 20Q30 150 52 242Z'), ['M-10 120q10 20 0 40M12 60q-8 14 0 26']),
  part(P(bumpy(0, -85, 250, 150, 11)), ['M-180 -80q20 -30 50 -20M110 -150q30 -10 50 20']),
  part(C(-120, -55, 25)),
  part(C(60, -140, 25)),
  part(C(140, -25, 25)),
  part(C(-30, 5, 25)),
  part(C(-60, -150, 25)),
];

// The pictures in list order, each with the name a child would give it.
export const DRAWINGS = [
  ['castle', castle], ['crown', crown], ['cat', cat], ['butterfly', butterfly], ['flower', flower],
  ['fish', fish], ['teapot', teapot], ['teddy bear', teddy], ['house', house], ['sun', sun],
  ['apple', apple], ['balloons', balloons], ['star', star], ['car', car], ['sailing boat', boat],
  ['ice cream', icecream], ['cupcake', cupcake], ['duck', duck], ['rainbow', rainbow], ['snail', snail],
  ['apple tree', tree],
].map(([name, parts]) => ({ name, parts }));
