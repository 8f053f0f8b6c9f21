#!/usr/bin/env node
// Composes built sprites into one screen as the scene would show it at a given moment, so that a
// scene's art can be judged assembled before (and beside) the game code:
//   node tool/preview.mjs --assets DIR --scene home|loading [--time SECONDS] [--blink] [--out FILE.png]
// Positions, scales and motions follow the scenes' layouts in design points (origin bottom left).
import fs from 'node:fs';
import path from 'node:path';
import { Resvg } from '@resvg/resvg-js';

const SCREEN_H = 768;

const c1 = 1.70158;
const ease = {
  backOut: (t) => 1 + (c1 + 1) * (t - 1) ** 3 + c1 * (t - 1) ** 2,
  circleOut: (t) => Math.sqrt(1 - (t - 1) ** 2),
  linear: (t) => t,
};
/** A value moving from a to b between times t0 and t1. */
const tween = (t, t0, t1, a, b, f = ease.linear) => (t <= t0 ? a : t >= t1 ? b : a + (b - a) * f((t - t0) / (t1 - t0)));
const loop = (t, period) => ((t % period) + period) % period;

// Each node: image, at (design point in its parent), scale (number or [x, y]), anchor, children.
const scenes = {
  home(t, { blink }) {
    const cloud1 = -130 + 1230 * loop(t, 15) / 15;
    const cloud2 = 1100 - 1230 * loop(t, 22) / 22;
    const bird = t < 10 ? 667 - 777 * t / 10 : 1200 - 1310 * loop(t - 10, 10) / 10;
    const girlX = tween(t, 1, 1.6, 1214, 819);
    const girlFrame = t < 1.6 ? 1 : Math.floor((t - 1.6) / 0.2) % 4 + 1;
    const pop = (delay) => tween(t, delay, delay + 0.5, 0, 1, ease.backOut);
    const pulse = t < 4 ? 1 : [[0, 1, 0.9], [0.5, 0.9, 1], [1, 1, 0.9], [1.5, 0.9, 1]]
      .reduce((s, [at, a, b]) => { const u = loop(t - 4, 3.5); return u >= at && u < at + 0.5 ? tween(u, at, at + 0.5, a, b) : s; }, 1);
    const slide = (from, to) => tween(t, 3.5, 4.5, from, to, ease.backOut);
    const playY = t < 4.9 ? tween(t, 3.9, 4.9, -160, 160, ease.backOut) : 150 + 10 * Math.cos(Math.PI * loop(t - 4, 1));
    return [
      { image: 'MainScreen_Bg.png', at: [512, 384] },
      { image: 'MS_Cloud1.png', at: [cloud1, 628], scale: 0.9 },
      { image: 'MS_Cloud2.png', at: [cloud2, 622], scale: 0.9 },
      { image: `MS_BirdAnim${Math.floor(t / 0.2) % 3 + 1}.png`, at: [bird, 620] },
      { image: 'MS_House.png', at: [353, 314] },
      { image: `MS_Girl${girlFrame}.png`, at: [girlX, 292], scale: 0.9,
        children: blink || loop(t, 2.6) >= 2.5 ? [{ image: 'MS_EB.png', at: [163, 432] }] : [] },
      { layer: { at: [512, 384], scale: pulse }, children: [
        { image: 'MS_Title1.png', at: [334, 514], scale: pop(2.0) },
        { image: 'MS_Title2.png', at: [612, 440], scale: pop(2.5) },
        { image: 'MS_Title3.png', at: [352, tween(t, 1, 2, 1187, 507, ease.circleOut)] },
        { image: 'MS_Title4.png', at: [371, 611], scale: pop(2.8) },
        { image: 'MS_Title5.png', at: [65, 465], scale: pop(3.0) },
      ] },
      { image: 'MS_Play.png', at: [349, playY] },
      { image: 'MS_Dust1.png', at: [692, 56], scale: 0.7 },
      { image: 'MS_Dust2.png', at: [642, 44], scale: 0.7 },
      { image: 'MS_Dust3.png', at: [657, 28], scale: 0.7 },
      { image: 'MS_Rate.png', at: [slide(1845, 845), 618] },
      { image: 'MS_Share.png', at: [slide(1967, 967), 618] },
      { image: 'MS_Sound-on.png', at: [slide(1724, 724), 618] },
    ];
  },
  loading(t) {
    const dot = (i) => { const u = loop(t, 4.1); return u < i ? 0 : Math.min(1, (u - i) / 0.1); };
    return [
      { image: 'StartScreen_BG.png', at: [512, 384] },
      { image: `StartScreen_Timer${Math.floor(t / 0.3) % 6 + 1}.png`, at: [519, 590] },
      { image: 'Loading_loading.png', at: [512, 492] },
      ...[585, 595, 603].map((x, i) => ({ image: 'Loading_dot_animation.png', at: [x, 485], scale: dot(i + 1) })),
      { image: 'StartScreen_Icon.png', at: [512, 317] },
      { image: 'StartScreen_ProgressBack.png', at: [511, 73], children: [
        { image: 'StartScreen_ProgressFront.png', at: [485, 1], anchor: [1, 0], reveal: Math.min(1, t / 3.5) },
      ] },
    ];
  },
};

function pngSize(file) {
  const head = Buffer.alloc(24);
  const fd = fs.openSync(file, 'r');
  fs.readSync(fd, head, 0, 24, 0);
  fs.closeSync(fd);
  return [head.readUInt32BE(16), head.readUInt32BE(20)];
}

let clipCount = 0;
/** SVG for a node placed at `at` in a parent whose own height is parentH (y flips inside it). */
function place(node, dir, parentH) {
  const [sx, sy] = [node.scale ?? 1].flat().length === 2 ? node.scale : [node.scale ?? 1, node.scale ?? 1];
  if (node.layer) {
    const [x, y] = node.layer.at;
    const s = node.layer.scale;
    const inner = node.children.map((c) => place(c, dir, parentH)).join('');
    return `<g transform="translate(${x} ${parentH - y}) scale(${s}) translate(${-x} ${-(parentH - y)})">${inner}</g>`;
  }
  const file = path.join(dir, node.image);
  if (!fs.existsSync(file)) throw new Error(`missing picture ${file}`);
  const [w, h] = pngSize(file);
  const [ax, ay] = node.anchor ?? [0.5, 0.5];
  const [x, y] = node.at;
  let image = `<image href="data:image/png;base64,${fs.readFileSync(file).toString('base64')}" width="${w}" height="${h}"/>`;
  if (node.reveal !== undefined) {
    const id = `reveal${clipCount++}`;
    image = `<clipPath id="${id}"><rect width="${w * node.reveal}" height="${h}"/></clipPath><g clip-path="url(#${id})">${image}</g>`;
  }
  const kids = (node.children ?? []).map((c) => place(c, dir, h)).join('');
  return `<g transform="translate(${x} ${parentH - y}) scale(${sx} ${sy}) translate(${-ax * w} ${-(1 - ay) * h})">${image}${kids}</g>`;
}

function main() {
  const args = { assets: 'build/assets', scene: 'home', time: 6, blink: false, out: null };
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i++) {
    const key = argv[i].replace(/^--/, '');
    if (key === 'blink') args.blink = true;
    else if (key in args) args[key] = argv[++i];
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  const build = scenes[args.scene];
  if (!build) throw new Error(`no scene "${args.scene}"; known: ${Object.keys(scenes).join(', ')}`);
  const t = Number(args.time);
  const body = build(t, args).map((n) => place(n, args.assets, SCREEN_H)).join('');
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 768" width="1024" height="768"><rect width="1024" height="768"/>${body}</svg>`;
  const out = args.out ?? `preview-${args.scene}-${t}s.png`;
  fs.writeFileSync(out, new Resvg(svg, { fitTo: { mode: 'original' } }).render().asPng());
  console.log(`${out}: ${args.scene} at ${t} s`);
}

try { main(); } catch (e) { console.error(`preview: ${e.message}`); process.exit(1); }
