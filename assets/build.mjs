#!/usr/bin/env node
// Builds every asset of the game into one folder:
//   node assets/build.mjs --out DIR [--jobs N]
// Pictures from the SVG sheets in art/ (1 px a point into DIR, 2 px into DIR/2x), fonts named in
// fonts.tsv, particle files, and the sound (sound/build.mjs, when present). Incremental: a manifest
// in DIR records what each output was made from, and only what changed is made again.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { readSheet, readPalette } from './tool/sheets.mjs';
import { Pool } from './tool/pool.mjs';
import { Manifest, hash, listFiles, allExist } from './tool/files.mjs';
import { readFontTable, copyAll } from './tool/copies.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const ART = path.join(here, 'art');
const PALETTE = path.join(ART, 'palette.svg');
const MANIFEST = '.asset-manifest.json';

// A reader that stops early (| head) must not stop the build before it records its work.
process.stdout.on('error', () => {});

const log = (stage, message) => console.log(`${stage.padEnd(9)} ${message}`);
const seconds = (t0) => `${((performance.now() - t0) / 1000).toFixed(2)} s`;

function parseArgs(argv) {
  const args = { out: null, jobs: os.availableParallelism() };
  for (let i = 0; i < argv.length; i++) {
    const [flag, inline] = argv[i].split('=');
    const value = () => inline ?? argv[++i];
    if (flag === '--out') args.out = value();
    else if (flag === '--jobs' || flag === '-j') args.jobs = Number(value());
    else throw new Error(`unknown argument ${argv[i]}\nusage: node build.mjs --out DIR [--jobs N]`);
  }
  if (!args.out) throw new Error('usage: node build.mjs --out DIR [--jobs N]');
  if (!(Number.isInteger(args.jobs) && args.jobs > 0)) throw new Error('--jobs needs a positive whole number');
  args.out = path.resolve(args.out);
  return args;
}

// Everything that changes how a picture comes out, besides its own drawing.
function toolIdentity() {
  const sources = [path.join(here, 'build.mjs'), ...listFiles(path.join(here, 'tool'), (n) => n.endsWith('.mjs'))];
  const resvg = JSON.parse(fs.readFileSync(path.join(here, 'node_modules/@resvg/resvg-js/package.json'), 'utf8')).version;
  return hash(resvg, ...sources.map((f) => fs.readFileSync(f)));
}

// Fonts that text inside pictures may use: every weight of Fredoka and Andika.
function pictureFonts() {
  const fredoka = path.join(here, 'node_modules/@expo-google-fonts/fredoka');
  const files = [
    ...listFiles(fredoka, (n) => n.endsWith('.ttf')),
    ...listFiles('/usr/share/fonts/truetype/andika', (n) => n.endsWith('.ttf')),
  ];
  return { files, id: hash(...files.map((f) => `${f}:${fs.statSync(f).size}`)) };
}

async function buildPictures(out, jobs, manifest) {
  const t0 = performance.now();
  const tool = toolIdentity();
  const fonts = pictureFonts();
  const paletteText = fs.readFileSync(PALETTE, 'utf8');
  const sheets = listFiles(ART, (n) => n.endsWith('.svg')).filter((f) => f !== PALETTE);
  let palette;
  const owners = new Map(); // output name -> sheet, to catch one name drawn twice
  const claim = (name, sheet) => {
    if (owners.has(name)) throw new Error(`${sheet}: the picture ${name} is also drawn in ${owners.get(name)}`);
    owners.set(name, sheet);
  };
  const todo = [];
  let changedSheets = 0;
  let upToDate = 0;
  for (const file of sheets) {
    const rel = path.relative(ART, file);
    const text = fs.readFileSync(file, 'utf8');
    const sheetHash = hash(tool, paletteText, text);
    const old = manifest.old.sheets[rel];
    const oldFiles = Object.values(old?.pictures ?? {}).flatMap((p) => p.files);
    if (old?.hash === sheetHash && allExist(oldFiles)) {
      Object.keys(old.pictures).forEach((name) => claim(name, rel));
      manifest.now.sheets[rel] = old;
      upToDate += Object.keys(old.pictures).length;
      continue;
    }
    changedSheets++;
    palette ??= readPalette(paletteText, path.relative(here, PALETTE));
    const entry = { hash: sheetHash, pictures: {} };
    const pending = [];
    for (const picture of readSheet(text, palette, path.join('art', rel))) {
      claim(picture.name, rel);
      const pictureHash = hash(tool, picture.hasText ? fonts.id : '', picture.body, picture.box, picture.crop);
      const before = old?.pictures?.[picture.name];
      if (before?.hash === pictureHash && allExist(before.files)) {
        entry.pictures[picture.name] = before;
        upToDate++;
      } else {
        pending.push({ picture, hash: pictureHash });
      }
    }
    todo.push({ rel, entry, pending });
  }

  const total = todo.reduce((n, s) => n + s.pending.length, 0);
  log('pictures', `${sheets.length} sheets (${changedSheets} changed), ${upToDate} pictures up to date, ${total} to render`);
  if (total) {
    const threads = Math.min(jobs, total);
    const pool = new Pool(new URL('./tool/worker.mjs', import.meta.url), threads, { outDir: out, fonts: fonts.files });
    let done = 0;
    const every = Math.max(1, Math.ceil(total / 10));
    const failures = [];
    try {
      await Promise.all(todo.map(async (sheet) => {
        const results = await Promise.allSettled(sheet.pending.map(async ({ picture, hash: h }) => {
          const { files } = await pool.run({ picture });
          sheet.entry.pictures[picture.name] = { hash: h, files };
          if (++done % every === 0 || done === total) log('pictures', `rendered ${done}/${total} on ${threads} threads`);
        }));
        const failed = results.filter((r) => r.status === 'rejected');
        failures.push(...failed.map((r) => r.reason.message));
        // A sheet with a failed picture is left out of the manifest, so the next build redoes it.
        if (!failed.length) manifest.now.sheets[sheet.rel] = sheet.entry;
      }));
    } finally {
      await pool.close();
    }
    if (failures.length) throw new Error(failures.join('\n'));
  } else {
    for (const sheet of todo) manifest.now.sheets[sheet.rel] = sheet.entry;
  }
  log('pictures', `done in ${seconds(t0)}`);
}

function buildCopies(out, manifest) {
  const t0 = performance.now();
  const fonts = readFontTable(path.join(here, 'fonts.tsv'), here);
  const particles = listFiles(path.join(here, 'particles'), (n) => n.endsWith('.plist'))
    .map((source) => ({ name: path.basename(source), source }));
  const fontsCopied = copyAll(fonts, out, manifest);
  const particlesCopied = copyAll(particles, out, manifest);
  log('fonts', `${fonts.length} fonts, ${fontsCopied} copied`);
  log('particles', `${particles.length} files, ${particlesCopied} copied (${seconds(t0)})`);
}

async function buildSoundIfPresent(out, jobs) {
  const script = path.join(here, 'sound', 'build.mjs');
  if (!fs.existsSync(script)) {
    log('sound', 'no sound/build.mjs yet: skipped');
    return;
  }
  const t0 = performance.now();
  const where = path.relative(here, script);
  const { buildSound } = await import(pathToFileURL(script).href);
  if (typeof buildSound !== 'function') throw new Error(`${where}: exports no buildSound function`);
  try {
    await buildSound({ out, jobs, log: (message) => log('sound', message) });
  } catch (e) {
    throw new Error(e.message.includes(where) ? e.message : `${where}: ${e.message}`);
  }
  log('sound', `done in ${seconds(t0)}`);
}

async function main() {
  const t0 = performance.now();
  const { out, jobs } = parseArgs(process.argv.slice(2));
  fs.mkdirSync(out, { recursive: true });
  const manifest = new Manifest(path.join(out, MANIFEST));
  try {
    await buildPictures(out, jobs, manifest);
    buildCopies(out, manifest);
  } catch (e) {
    // Keep the record of what was built before: entries whose sources changed since fail their
    // hash check next time and are made again.
    manifest.now.sheets = { ...manifest.old.sheets, ...manifest.now.sheets };
    manifest.now.copies = { ...manifest.old.copies, ...manifest.now.copies };
    manifest.save();
    throw e;
  }
  manifest.save();
  for (const file of manifest.stale()) fs.rmSync(file, { force: true });
  await buildSoundIfPresent(out, jobs);
  log('assets', `all built into ${out} in ${seconds(t0)}`);
}

main().catch((e) => {
  console.error(`asset build failed: ${e.message}`);
  process.exit(1);
});
