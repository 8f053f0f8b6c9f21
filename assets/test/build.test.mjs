// The build as the game's build runs it: a copy of the asset sources, built into a fresh folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const assets = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

function copyOfSources() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'assets-'));
  for (const item of ['build.mjs', 'tool', 'art', 'fonts.tsv', 'package.json']) fs.cpSync(path.join(assets, item), path.join(root, item), { recursive: true });
  fs.symlinkSync(path.join(assets, 'node_modules'), path.join(root, 'node_modules'));
  return root;
}

const build = (root, out) => {
  const t0 = performance.now();
  const run = spawnSync(process.execPath, [path.join(root, 'build.mjs'), '--out', out, '--jobs', '4'], { cwd: os.tmpdir(), encoding: 'utf8' });
  return { ...run, seconds: (performance.now() - t0) / 1000, rendered: Number(/(\d+) to render/.exec(run.stdout)?.[1]) };
};

// Every picture and font that the home screen and the loading scene ask for.
const menuPictures = [
  'MainScreen_Bg', 'MainScreen_Bg_x', 'MS_Cloud1', 'MS_Cloud2', 'MS_BirdAnim1', 'MS_BirdAnim2', 'MS_BirdAnim3', 'MS_House',
  'MS_Girl1', 'MS_Girl2', 'MS_Girl3', 'MS_Girl4', 'MS_EB', 'MS_Title1', 'MS_Title2', 'MS_Title3', 'MS_Title4', 'MS_Title5',
  'MS_Play', 'MS_Rate', 'MS_Share', 'MS_Sound-on', 'MS_Sound-off', 'MS_Dust1', 'MS_Dust2', 'MS_Dust3', 'MS_MoreApps',
  'StartScreen_BG', 'StartScreen_Timer1', 'StartScreen_Timer2', 'StartScreen_Timer3', 'StartScreen_Timer4', 'StartScreen_Timer5',
  'StartScreen_Timer6', 'Loading_loading', 'Loading_dot_animation', 'StartScreen_Icon', 'StartScreen_ProgressBack', 'StartScreen_ProgressFront',
].map((n) => `${n}.png`);
const fonts = ['FLORET_SWASH_ACCENT002.TTF', 'ARLRDBD.TTF', 'ARIAL.TTF', 'Big_Bottom_Typeface_Normal.ttf', 'fonts/mplus-1p-bold.ttf'];

test('a full build, a no-op build, a change, a removal and a fault', () => {
  const root = copyOfSources();
  const out = path.join(root, 'out');

  const first = build(root, out);
  assert.equal(first.status, 0, first.stderr);
  for (const name of [...menuPictures, ...menuPictures.map((n) => `2x/${n}`), ...fonts]) {
    assert.ok(fs.existsSync(path.join(out, name)), `${name} is built`);
  }
  const size = (name) => { const b = fs.readFileSync(path.join(out, name)); return [b.readUInt32BE(16), b.readUInt32BE(20)]; };
  assert.deepEqual(size('MainScreen_Bg.png'), [1024, 768]);
  assert.deepEqual(size('MainScreen_Bg_x.png'), [1366, 854]);
  assert.deepEqual(size('2x/MainScreen_Bg.png'), [2048, 1536]);

  const again = build(root, out);
  assert.equal(again.status, 0, again.stderr);
  assert.equal(again.rendered, 0);
  assert.ok(again.seconds < 2, `a build with nothing changed took ${again.seconds} s`);

  const home = path.join(root, 'art/menus/home.svg');
  const text = fs.readFileSync(home, 'utf8');
  fs.writeFileSync(home, text.replace('<g id="MS_Dust3"', '<g id="MS_Dust3" opacity=".9"'));
  const changed = build(root, out);
  assert.equal(changed.rendered, 1, 'only the changed picture is drawn again');

  fs.writeFileSync(home, text.replace(/<g id="MS_MoreApps"[\s\S]*?\n<\/g>\n/, ''));
  assert.equal(build(root, out).status, 0);
  assert.ok(!fs.existsSync(path.join(out, 'MS_MoreApps.png')) && !fs.existsSync(path.join(out, '2x/MS_MoreApps.png')), 'a removed picture is removed');

  // A copy of the built folder, built from other sources, keeps to itself: the original loses nothing.
  const otherRoot = copyOfSources(), copy = path.join(otherRoot, 'out');
  fs.cpSync(out, copy, { recursive: true });
  assert.equal(build(otherRoot, copy).status, 0);
  for (const name of [...fonts, 'MainScreen_Bg.png']) assert.ok(fs.existsSync(path.join(out, name)), `${name} stays in the original`);
  fs.rmSync(otherRoot, { recursive: true, force: true });

  fs.writeFileSync(home, text.replace('data-size="180,180"', 'data-size="40,40"'));
  const broken = build(root, out);
  assert.equal(broken.status, 1);
  assert.match(broken.stderr, /art\/menus\/home\.svg: group "MS_Play" spills/);

  fs.rmSync(root, { recursive: true, force: true });
});
