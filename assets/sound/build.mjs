// Builds every sound of the game into one folder as MP3, from the tables and the score beside
// this file: voices.tsv (spoken lines), effects.tsv (effect recipes), music.tsv (the tune).
// In parallel, and incrementally: the folder keeps a manifest of each output's recipe hash, and
// an output whose recipe, and the code that makes it, is unchanged is not made again.
//
//   import { buildSound } from './sound/build.mjs';  await buildSound({ out, jobs, log });
//   (`sources`, a folder holding the three tables, defaults to this file's folder)
//   node assets/sound/build.mjs --out DIR [--jobs N] [--report]
import { createHash } from 'node:crypto';
import { mkdir, mkdtemp, readdir, readFile, rm, stat, writeFile, rename } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { pool, decibels } from './lib/tools.mjs';
import { readTable } from './lib/table.mjs';
import { voiceLine, batches, buildBatch } from './lib/voice.mjs';
import { effect, buildEffect } from './lib/effects.mjs';
import { buildMusic } from './lib/music.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const manifestName = '.sound-manifest.json'; // hidden, so that copying the folder's sounds skips it

const sha = (...parts) => createHash('sha256').update(parts.join('\0')).digest('hex').slice(0, 20);
const sourceOf = async (...files) => sha(...await Promise.all(files.map(f => readFile(path.join(here, f), 'utf8'))));

// A kind's rows from its main table and from one table per scene beside it (voices.tsv,
// voices-bedroom.tsv, ...), so that scenes add their sounds without touching each other's rows.
export async function readTables(sources, kind, columns) {
  const names = (await readdir(sources)).filter(n => n === `${kind}.tsv` || (n.startsWith(`${kind}-`) && n.endsWith('.tsv')));
  const rows = [];
  for (const name of names.sort()) rows.push(...await readTable(path.join(sources, name), columns));
  return rows;
}

// Every output with the recipe that makes it and the hash of that recipe and its code.
async function plan(sources) {
  const common = ['lib/tools.mjs', 'lib/loudness.mjs', 'lib/samples.mjs'];
  const voiceCode = await sourceOf(...common, 'lib/voice.mjs');
  const effectCode = await sourceOf(...common, 'lib/midi.mjs', 'lib/effects.mjs');
  const musicCode = await sourceOf(...common, 'lib/midi.mjs', 'lib/music.mjs');

  const outputs = [];
  for (const row of await readTable(path.join(sources, 'music.tsv'), ['file', 'score', 'level'])) {
    const score = await readFile(path.join(sources, row.score), 'utf8');
    const music = { file: row.file, score, level: Number(row.level || 0) };
    outputs.push({ kind: 'music', file: row.file, recipe: music, hash: sha(musicCode, JSON.stringify(music)) });
  }
  for (const row of await readTables(sources, 'effects', ['file', 'kind', 'recipe', 'after', 'level'])) {
    const recipe = effect(row);
    outputs.push({ kind: 'effect', file: recipe.file, recipe, hash: sha(effectCode, JSON.stringify(recipe)) });
  }
  for (const row of await readTables(sources, 'voices', ['file', 'rate', 'text', 'mode'])) {
    const line = voiceLine(row);
    outputs.push({ kind: 'voice', file: line.file, recipe: line, hash: sha(voiceCode, JSON.stringify(line)) });
  }
  const seen = new Set();
  for (const { file } of outputs) {
    if (seen.has(file)) throw new Error(`${file}: made by two recipes`);
    seen.add(file);
  }
  return outputs;
}

async function readManifest(out) {
  try {
    return JSON.parse(await readFile(path.join(out, manifestName), 'utf8')).files ?? {};
  } catch {
    return {};
  }
}

const exists = file => stat(file).then(() => true, () => false);

export async function buildSound({ out, jobs = 4, log = () => {}, sources = here }) {
  const started = performance.now();
  const outputs = await plan(sources);
  await mkdir(out, { recursive: true });
  const previous = await readManifest(out);
  const manifest = {};
  const stale = [];
  for (const output of outputs) {
    const known = previous[output.file];
    if (known?.hash === output.hash && await exists(path.join(out, output.file))) manifest[output.file] = known;
    else stale.push(output);
  }
  const save = async () => {
    const text = JSON.stringify({ files: manifest }, null, 1);
    await writeFile(path.join(out, `${manifestName}.new`), text);
    await rename(path.join(out, `${manifestName}.new`), path.join(out, manifestName));
  };
  if (!stale.length) {
    if (Object.keys(previous).length !== outputs.length) await save();
    log(`sound: all ${outputs.length} up to date`);
    return manifest;
  }

  const work = await mkdtemp(path.join(out, '.sound-work-'));
  const done = (output, measures) => {
    manifest[output.file] = { hash: output.hash, ...measures };
    log(`sound: ${output.file}  ${measures.duration.toFixed(2)} s, peak ${decibels(measures.peak).toFixed(1)} dB, ` +
      `RMS ${decibels(measures.rms).toFixed(1)} dB, ${measures.loudness} LUFS`);
  };
  const byFile = new Map(stale.map(output => [output.file, output]));
  const voices = stale.filter(output => output.kind === 'voice');
  const tasks = [
    ...stale.filter(output => output.kind === 'music').map((output, i) => async () =>
      done(output, await named(output.file, buildMusic(output.recipe, { out, work: path.join(work, `music${i}`), log })))),
    ...batches(voices.map(output => output.recipe), Math.min(jobs, Math.ceil(voices.length / 20))).map(batch => () =>
      buildBatch(batch, { out, work, done: (line, measures) => done(byFile.get(line.file), measures) })),
    ...stale.filter(output => output.kind === 'effect').map((output, i) => async () =>
      done(output, await named(output.file, buildEffect(output.recipe, { out, work: path.join(work, `effect${i}`) })))),
  ];
  try {
    await pool(tasks, jobs, task => task());
  } finally {
    await save();
    await rm(work, { recursive: true, force: true });
  }
  log(`sound: ${stale.length} built, ${outputs.length - stale.length} up to date, ` +
    `in ${((performance.now() - started) / 1000).toFixed(1)} s`);
  return manifest;
}

async function named(file, promise) {
  try {
    return await promise;
  } catch (error) {
    throw new Error(error.message.startsWith(`${file}:`) ? error.message : `${file}: ${error.message}`);
  }
}

function parseArguments(argv) {
  const options = { jobs: 4, report: false };
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i];
    if (flag === '--out') options.out = argv[++i];
    else if (flag === '--jobs') options.jobs = Number(argv[++i]);
    else if (flag === '--report') options.report = true;
    else throw new Error(`unknown option ${flag}`);
  }
  if (!options.out || !(options.jobs >= 1)) throw new Error('usage: build.mjs --out DIR [--jobs N] [--report]');
  return options;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    const options = parseArguments(process.argv.slice(2));
    const manifest = await buildSound({ out: options.out, jobs: options.jobs, log: text => console.log(text) });
    if (options.report) {
      for (const [file, m] of Object.entries(manifest).sort(([a], [b]) => a.localeCompare(b)))
        console.log(`${file}\t${m.duration.toFixed(2)} s\tpeak ${decibels(m.peak).toFixed(1)} dB\t` +
          `RMS ${decibels(m.rms).toFixed(1)} dB\t${m.loudness ?? '?'} LUFS`);
    }
  } catch (error) {
    console.error(`sound: ${error.message}`);
    process.exit(1);
  }
}
