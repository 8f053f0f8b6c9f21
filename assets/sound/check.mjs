// What a tablet makes of the built sounds, measured from the files in the asset folder: the music
// against the voices at the volumes the game plays it, the loops' seams, the effects through a
// small speaker, the voices' common loudness, clipping, and every voice that the game starts at a
// fixed time after another ending before the next one begins. Prints the figures; exits 1 on a
// fault.
//
//   node assets/sound/check.mjs DIR
//   import { checkSounds } from './sound/check.mjs';  const { figures, faults } = await checkSounds(dir);
import { execFile } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { readTables } from './build.mjs';
import { readTable } from './lib/table.mjs';
import { pool, decibels, limits } from './lib/tools.mjs';
import { integratedLoudness } from './lib/loudness.mjs';
import { decodeGapless } from './lib/decode.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

// The mixer scales a channel's samples by its volume in 129 steps, round(v * 128) / 128.
export const mixerDecibels = volume => decibels(Math.round(Math.min(1, Math.max(0, volume)) * 128) / 128);

export const targets = {
  // The music plays at 0.1 from launch and at 0.2 after a room's intro; voices play at 1.
  music: [{ volume: 0.1, under: 14 }, { volume: 0.2, under: 8 }],
  musicTolerance: 2, // LU either way
  musicTruePeak: -1, // dBTP
  voiceSpread: 1.5, // LU from the voices' median
  smallSpeaker: 400, // Hz: what a tablet's speaker leaves, roughly
  smallSpeakerSpread: 6, // LU under the effects' median, through that filter
  loops: ['sink water.mp3', 'water sprey.mp3'], // effects the game plays looped
  loopDip: -6, // dB: the quietest 10 ms at the wrap against the sound's median 10 ms
  loopStep: 1.5, // the sample step at the wrap against the sound's own largest (99.9th percentile)
};

const praises = ['excellent', 'great', 'fantastic', 'very_nice', 'well_done', 'awesome', 'correct'].map(p => `${p}.mp3`);
const range = (from, to, name) => Array.from({ length: to - from + 1 }, (_, i) => name(from + i));

// Voices that the game starts at a fixed time after another voice: each must have been heard out
// within `slot` seconds of its own start.
export const slots = [
  { files: ['TitleSnd20.mp3'], slot: 2.1, next: 'the first word, 2.1 s after the guess-the-word title' },
  { files: range(1, 6, k => `View2_SndShapeName${k}.mp3`), slot: 0.99, next: 'the praise, 0.99 s after a shape\'s name' },
  { files: praises, slot: 0.61, next: 'the next shape\'s instruction, 0.61 s after the praise' },
  { files: range(1, 15, n => `${n}.mp3`), slot: 0.6, next: 'the praise, 0.6 s after a count-and-match number' },
  { files: range(1, 16, n => `FindWord_Snd${n}.mp3`), slot: 0.99, next: 'the praise, 0.99 s after the word-choice game\'s word' },
  // W ("double-u") is left out: said in 0.5 s it would be gabbled, so it runs on into the word.
  { files: [...'ABCDEFGHIJKLMNOPQRSTUVXYZ'].map(l => `${l}.mp3`), slot: 0.5, next: 'the word, 0.5 s after its last letter' },
];

// A file's samples at 48 kHz through a sox effects chain, one array a channel.
function read(file, effects = []) {
  return new Promise((resolve, reject) => {
    execFile('sox', ['-V1', file, '-t', 'f32', '-r', '48000', '-', ...effects], { encoding: 'buffer', maxBuffer: 1 << 30 },
      (error, stdout, stderr) => {
        if (error) return reject(new Error(`sox failed on ${file}: ${String(stderr).trim()}`));
        resolve(stdout);
      });
  }).then(async raw => {
    const count = Number(await new Promise((resolve, reject) =>
      execFile('sox', ['--i', '-c', file], (e, out) => (e ? reject(e) : resolve(out)))));
    const all = new Float32Array(raw.buffer.slice(raw.byteOffset, raw.byteOffset + raw.length));
    const frames = Math.floor(all.length / count);
    return Array.from({ length: count }, (_, c) => {
      const samples = new Float64Array(frames);
      for (let i = 0; i < frames; i++) samples[i] = all[i * count + c];
      return samples;
    });
  });
}

const peakOf = channels => Math.max(...channels.map(s => s.reduce((m, x) => Math.max(m, Math.abs(x)), 0)));

// RMS in dB of each `width`-sample frame, `step` samples apart.
function frameLevels(samples, width, step = width) {
  const levels = [];
  for (let start = 0; start + width <= samples.length; start += step) {
    let sum = 0;
    for (let i = start; i < start + width; i++) sum += samples[i] * samples[i];
    levels.push(10 * Math.log10(sum / width + 1e-20));
  }
  return levels;
}

const median = list => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

// Where a sound has been heard out: the end of its last 10 ms more than 40 dB under its loudest.
export function heardEnd({ rate, channels: [samples] }) {
  const width = Math.round(rate / 100);
  const levels = frameLevels(samples, width);
  const loudest = Math.max(...levels);
  let last = 0;
  levels.forEach((level, i) => { if (level > loudest - 40) last = i; });
  return (last + 1) * width / rate;
}

// How a looped sound wraps: the quietest 10 ms across the wrap against its median 10 ms (a gap
// shows as a deep dip), and the largest sample step across the wrap against the sound's own
// (a click shows as a step far above any the sound makes).
export function seam({ rate, channels }) {
  let dip = Infinity, step = 0;
  for (const samples of channels) {
    const n = samples.length, width = Math.round(rate / 100), span = 5 * width;
    const across = new Float64Array(2 * span);
    across.set(samples.subarray(n - span), 0);
    across.set(samples.subarray(0, span), span);
    dip = Math.min(dip, Math.min(...frameLevels(across, width, Math.floor(width / 2))) - median(frameLevels(samples, width)));
    const steps = new Float64Array(n - 1);
    for (let i = 0; i < n - 1; i++) steps[i] = Math.abs(samples[i + 1] - samples[i]);
    steps.sort();
    const usual = steps[Math.floor(0.999 * (steps.length - 1))];
    let wrap = 0;
    for (let i = span - 3; i < span + 3; i++) wrap = Math.max(wrap, Math.abs(across[i + 1] - across[i]));
    step = Math.max(step, wrap / usual);
  }
  return { dip, step };
}

async function kinds(sources) {
  const voices = (await readTables(sources, 'voices', ['file'])).map(row => row.file);
  const effects = (await readTables(sources, 'effects', ['file'])).map(row => row.file);
  const music = (await readTable(path.join(sources, 'music.tsv'), ['file'])).map(row => row.file);
  return { voices, effects, music };
}

const round = (x, digits = 1) => Math.round(x * 10 ** digits) / 10 ** digits;

export async function checkSounds(dir, { jobs = 4, sources = here } = {}) {
  const { voices, effects, music } = await kinds(sources);
  const measured = new Map();
  const measure = async (file, kind) => {
    const at = path.join(dir, file);
    const channels = await read(at);
    const m = { kind, loudness: integratedLoudness(channels), peak: peakOf(channels) };
    if (kind === 'voice') m.heardEnd = heardEnd(await decodeGapless(at));
    if (kind === 'effect') m.smallSpeaker = integratedLoudness(await read(at, ['highpass', String(targets.smallSpeaker)]));
    if (kind === 'music') m.truePeak = decibels(peakOf(await read(at, ['rate', '-v', '192000'])));
    if (kind === 'music' || targets.loops.includes(file)) m.seam = seam(await decodeGapless(at));
    measured.set(file, m);
  };
  await pool([...voices.map(f => [f, 'voice']), ...effects.map(f => [f, 'effect']), ...music.map(f => [f, 'music'])],
    jobs, ([file, kind]) => measure(file, kind));

  const figures = [], faults = [];
  const check = (ok, text) => { figures.push(`${ok ? 'ok   ' : 'FAULT'} ${text}`); if (!ok) faults.push(text); };
  const of = kind => [...measured].filter(([, m]) => m.kind === kind);

  const voiceMedian = median(of('voice').map(([, m]) => m.loudness));
  figures.push(`voices: median ${round(voiceMedian)} LUFS`);
  for (const [file, m] of of('voice'))
    check(Math.abs(m.loudness - voiceMedian) <= targets.voiceSpread,
      `${file}: ${round(m.loudness)} LUFS, ${round(m.loudness - voiceMedian)} LU from the voices' median`);

  for (const [file, m] of of('music')) {
    for (const { volume, under } of targets.music) {
      const heard = m.loudness + mixerDecibels(volume) - voiceMedian;
      check(Math.abs(heard + under) <= targets.musicTolerance,
        `${file} at volume ${volume} (${round(mixerDecibels(volume), 2)} dB): ${round(heard)} LU against the voices, ` +
        `aiming at -${under}`);
    }
    check(m.truePeak < targets.musicTruePeak, `${file}: ${round(m.loudness)} LUFS, true peak ${round(m.truePeak)} dBTP`);
  }

  const effectMedian = median(of('effect').map(([, m]) => m.smallSpeaker));
  figures.push(`effects through a ${targets.smallSpeaker} Hz high-pass: median ${round(effectMedian)} LUFS`);
  for (const [file, m] of of('effect'))
    check(m.smallSpeaker >= effectMedian - targets.smallSpeakerSpread,
      `${file}: ${round(m.loudness)} LUFS, ${round(m.smallSpeaker)} through the high-pass ` +
      `(${round(m.smallSpeaker - effectMedian)} LU from the median)`);

  for (const [file, m] of measured) {
    if (m.seam) check(m.seam.dip >= targets.loopDip && m.seam.step <= targets.loopStep,
      `${file} loops: quietest 10 ms at the wrap ${round(m.seam.dip)} dB from its median, step ${round(m.seam.step, 2)} ` +
      'times its largest');
    if (m.peak >= limits.peak) check(false, `${file}: peak ${round(decibels(m.peak))} dBFS clips`);
  }
  const clipped = [...measured].filter(([, m]) => m.peak >= limits.peak).length;
  figures.push(`${measured.size - clipped} of ${measured.size} files peak below ${round(decibels(limits.peak))} dBFS`);

  for (const { files, slot, next } of slots)
    for (const file of files) {
      const m = measured.get(file);
      if (!m) check(false, `${file}: not built`);
      else check(m.heardEnd <= slot, `${file}: heard out at ${m.heardEnd.toFixed(2)} s, before ${next}`);
    }
  return { figures, faults, measured };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const dir = process.argv[2];
  if (!dir) {
    console.error('usage: check.mjs DIR');
    process.exit(2);
  }
  const { figures, faults } = await checkSounds(dir);
  console.log(figures.join('\n'));
  console.log(faults.length ? `${faults.length} faults` : 'no faults');
  process.exit(faults.length ? 1 : 0);
}
