// The sound build on small source tables of its own: what it makes, what it leaves alone, and
// how it fails. Run with `node --test assets/sound/`.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, writeFile, readFile, stat, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { buildSound } from './build.mjs';
import { measure, limits, decibels } from './lib/tools.mjs';
import { loudness, integratedLoudness } from './lib/loudness.mjs';
import { passLength } from './lib/music.mjs';
import { voiceLine, endOfWord } from './lib/voice.mjs';
import { execFileSync } from 'node:child_process';
import { effect, loopOf } from './lib/effects.mjs';
import { limitGain } from './lib/samples.mjs';
import { decodeGapless } from './lib/decode.mjs';
import { seam } from './check.mjs';

const score = `X:1
M:3/4
L:1/8
Q:1/4=180
K:C
V:1
%%MIDI program 10
c2 e2 g2 | e2 c2 z2 | d2 f2 a2 | g2 e2 z2 | c2 e2 g2 | e2 c2 z2 | d2 f2 a2 | g4 z2 |
c2 e2 g2 | e2 c2 z2 | d2 f2 a2 | g2 e2 z2 | c2 e2 g2 | e2 c2 z2 | B2 d2 f2 | e4 z2 |
V:2
%%MIDI program 46
C,6 | C,6 | D,6 | G,,6 | C,6 | C,6 | D,6 | G,,6 |
C,6 | C,6 | D,6 | G,,6 | C,6 | C,6 | G,,6 | C,6 |
`;

// Writes a source folder; each table is given as its data rows, the header comes with it.
async function sources({ voices = [], effects = [], music = [] }) {
  const dir = await mkdtemp(path.join(tmpdir(), 'sound-src-'));
  const table = (header, rows) => [header, ...rows].join('\n') + '\n';
  await writeFile(path.join(dir, 'voices.tsv'), table('file\trate\ttext\tmode\ttone', voices));
  await writeFile(path.join(dir, 'effects.tsv'), table('file\tkind\tlevel\trecipe\tafter', effects));
  await writeFile(path.join(dir, 'music.tsv'), table('file\tscore\tlevel', music));
  await writeFile(path.join(dir, 'tune.abc'), score);
  return dir;
}

const scratch = () => mkdtemp(path.join(tmpdir(), 'sound-out-'));

test('every kind of source becomes a sounding, unclipped MP3, and an unchanged one is not made again', async () => {
  const src = await sources({
    voices: ['hello.mp3\t0.9\tHello there!\t', 'B.mp3\t0.8\tB\tcut', 'fits.mp3\t1\tTidy up.\twithin 2',
      'first.mp3\t0.8\t{bee} is for ball.\tcut', 'dipped.mp3\t0.8\tB\tcut\t-14 dB at 700 Hz',
      'vowel.mp3\t0.8\tB\tcut from last sound + 0.05'],
    effects: ['pop.mp3\tsynth\t-4\tsynth 0.1 sine 300-900 fade q 0.005 0.1 0.05\t',
      'hiss.mp3\tsynth loop\t-8\tsynth 1.25 pinknoise tremolo 4 30\t',
      'ding.mp3\tmidi\t-3\tprog=9 q=160 | c2 e2 g4 ; prog=46 | C4\treverb 20'],
    music: ['tune.mp3\ttune.abc\t0'],
  });
  const out = await scratch();
  const lines = [];
  const manifest = await buildSound({ out, jobs: 4, sources: src, log: line => lines.push(line) });
  const files = ['hello.mp3', 'B.mp3', 'fits.mp3', 'first.mp3', 'dipped.mp3', 'vowel.mp3', 'pop.mp3', 'hiss.mp3', 'ding.mp3', 'tune.mp3'];
  assert.deepEqual(Object.keys(manifest).sort(), [...files].sort());
  for (const file of files) {
    const m = await measure(path.join(out, file));
    assert.ok(m.rms >= limits.rms && m.peak < limits.peak, `${file}: ${JSON.stringify(m)}`);
  }
  // The tune keeps one pass of its sixteen bars at 1 s a bar (and a few ms of encoder padding).
  assert.ok(Math.abs(manifest['tune.mp3'].duration - 16) < 0.06, `tune lasts ${manifest['tune.mp3'].duration}`);
  assert.ok(manifest['tune.mp3'].seam < -30);
  assert.ok(manifest['B.mp3'].duration < 1, 'a cut letter keeps only the letter');
  assert.ok(manifest['first.mp3'].duration < 0.7, `a braced word keeps only itself: ${manifest['first.mp3'].duration} s`);
  // A vowel cut from its word keeps neither the consonant before it nor the vowel's first 50 ms.
  const shorter = manifest['B.mp3'].duration - manifest['vowel.mp3'].duration;
  assert.ok(shorter > 0.1 && shorter < 0.2, `the vowel is ${shorter.toFixed(2)} s shorter than the letter`);
  // A line's tone dips its band and leaves the rest: against the plain letter, the dipped one is
  // much quieter around 700 Hz and about as loud around its upper formants.
  const band = async (file, low, high) => {
    const wav = path.join(out, `${file}.${low}.wav`);
    execFileSync('sox', [path.join(out, file), wav, 'sinc', '-t', '20', `${low}-${high}`]);
    return decibels((await measure(wav)).rms);
  };
  const dip = (await band('B.mp3', 650, 750)) - (await band('dipped.mp3', 650, 750));
  const upper = (await band('B.mp3', 2000, 4000)) - (await band('dipped.mp3', 2000, 4000));
  assert.ok(dip - upper > 6 && Math.abs(upper) < 3, `the tone took ${dip.toFixed(1)} dB at 700 Hz, ${upper.toFixed(1)} dB above 2 kHz`);
  // A loop lasts its turn to the sample, as the game's decoder plays it, and wraps with no gap or click.
  const hiss = await decodeGapless(path.join(out, 'hiss.mp3'));
  assert.equal(hiss.channels[0].length, 44100);
  const wrap = seam(hiss);
  assert.ok(wrap.dip > -6 && wrap.step < 1.5, JSON.stringify(wrap));
  // Spoken lines share one loudness, and an effect or the music sits its level under them, or as
  // near as its peak allows under the headroom.
  const levels = [['hello.mp3', 0], ['B.mp3', 0], ['fits.mp3', 0], ['pop.mp3', -4], ['hiss.mp3', -8], ['ding.mp3', -3],
    ['tune.mp3', 0]];
  for (const [file, level] of levels) {
    const heard = await loudness(path.join(out, file));
    const atHeadroom = decibels((await measure(path.join(out, file))).peak) > limits.headroom - 1;
    const target = limits.loudness + level;
    assert.ok(heard < target + 1 && (heard > target - 1 || atHeadroom), `${file}: ${heard.toFixed(1)} LUFS`);
  }

  const before = await stat(path.join(out, 'hello.mp3'));
  const started = performance.now();
  await buildSound({ out, jobs: 4, sources: src });
  assert.ok(performance.now() - started < 1000);
  assert.equal((await stat(path.join(out, 'hello.mp3'))).mtimeMs, before.mtimeMs);

  // One changed row rebuilds that output only.
  await writeFile(path.join(src, 'effects.tsv'), 'file\tkind\tlevel\trecipe\tafter\n' +
    'pop.mp3\tsynth\t-4\tsynth 0.12 sine 300-1000 fade q 0.005 0.12 0.05\t\n' +
    'ding.mp3\tmidi\t-3\tprog=9 q=160 | c2 e2 g4 ; prog=46 | C4\treverb 20\n');
  const rebuilt = [];
  await buildSound({ out, jobs: 4, sources: src, log: line => rebuilt.push(line) });
  assert.deepEqual(rebuilt.filter(line => /\.mp3 /.test(line)).map(line => line.split(/\s+/)[1]), ['pop.mp3']);
  await Promise.all([src, out].map(dir => rm(dir, { recursive: true })));
});

test('a failing sound names its file, leaves no output, and keeps what was finished', async () => {
  const cases = [
    { row: { voices: ['long.mp3\t0.9\tThis sentence is far too long to be said in half a second.\twithin 0.5'] },
      file: 'long.mp3', why: /longer than its 0.5 s/ },
    { row: { effects: ['quiet.mp3\tsynth\t0\tsynth 0.3 sine 440 vol 0\t'] }, file: 'quiet.mp3', why: /silent/ },
    { row: { effects: ['bad.mp3\tsynth\t0\tsynth 0.3 nosuchwave 440\t'] }, file: 'bad.mp3', why: /sox failed/ },
  ];
  for (const { row, file, why } of cases) {
    const src = await sources({ ...row, effects: [...(row.effects ?? []), 'ok.mp3\tsynth\t0\tsynth 0.2 sine 500\t'] });
    const out = await scratch();
    await assert.rejects(buildSound({ out, jobs: 1, sources: src }), error =>
      error.message.startsWith(`${file}:`) && why.test(error.message));
    const left = await readdir(out);
    assert.ok(!left.includes(file), `${file} was left behind`);
    assert.ok(!left.some(name => name.startsWith('.sound-work')), 'the work folder was left behind');
    const kept = JSON.parse(await readFile(path.join(out, '.sound-manifest.json'), 'utf8')).files;
    assert.deepEqual(Object.keys(kept).sort(), left.filter(name => name.endsWith('.mp3')).sort());
    await Promise.all([src, out].map(dir => rm(dir, { recursive: true })));
  }
});

test('rows that cannot be built as written are refused with their place and file', () => {
  const where = 'voices.tsv:3';
  const voices = [
    [{ file: 'a.wav', rate: '1', text: 'x', mode: '' }, /must be an \.mp3/],
    [{ file: 'a.mp3', rate: '3', text: 'x', mode: '' }, /rate "3"/],
    [{ file: 'a.mp3', rate: '1', text: '', mode: '' }, /no text/],
    [{ file: 'a.mp3', rate: '1', text: 'x', mode: 'within' }, /mode "within"/],
    [{ file: 'a.mp3', rate: '1', text: '{x} and {y}', mode: 'cut' }, /only a cut line keeps one \{word\}/],
    [{ file: 'a.mp3', rate: '1', text: '{x} is for apple', mode: '' }, /only a cut line/],
    [{ file: 'a.mp3', rate: '1', text: 'x', mode: 'cut from last sound + 0.5' }, /under 0.3/],
    [{ file: 'a.mp3', rate: '1', text: 'x', mode: 'cut from last sound' }, /mode "cut from last sound"/],
    [{ file: 'a.mp3', rate: '1', text: 'x', mode: 'cut', tone: '-14 dB 700 Hz' }, /tone "-14 dB 700 Hz"/],
    [{ file: 'a.mp3', rate: '1', text: 'x', mode: 'cut', tone: '-6 dB at 700 Hz and -40 dB at 3 Hz' }, /tone/],
  ];
  for (const [row, why] of voices)
    assert.throws(() => voiceLine({ ...row, where }), error => error.message.startsWith(where) && why.test(error.message));
  const effects = [
    [{ file: 'e.mp3', kind: 'noise', level: '', recipe: 'synth 1 sine 1', after: '' }, /kind "noise"/],
    [{ file: 'e.mp3', kind: 'synth', level: '', recipe: 'sine 1', after: '' }, /must start with "synth"/],
    [{ file: 'e.mp3', kind: 'midi', level: '', recipe: 'prog=9 c2', after: '' }, /no "\| notes"/],
    [{ file: 'e.mp3', kind: 'midi', level: 'loud', recipe: 'prog=9 | c2', after: '' }, /level "loud"/],
    [{ file: 'e.mp3', kind: 'synth again', level: '', recipe: 'synth 1 sine 1', after: '' }, /only "loop" may follow/],
  ];
  for (const [row, why] of effects)
    assert.throws(() => effect({ ...row, where }), error => error.message.includes('e.mp3') && why.test(error.message));
  assert.throws(() => passLength(score.replace('G,,6 | C,6 |\n', 'G,,6 |\n')), /different numbers of bars/);
  assert.throws(() => passLength(score.replace('Q:1/4=180', 'Q:1/4=120')), /multiple of 64 samples/);
  assert.equal(passLength(score), 16);
});

test('the loudness meter reads the reference tones and gates silence out', () => {
  const rate = 48000;
  const tone = (seconds, hz, dbfs) => Float64Array.from({ length: seconds * rate },
    (_, i) => 10 ** (dbfs / 20) * Math.sin(2 * Math.PI * hz * i / rate));
  // A 1 kHz sine at -20 dBFS in one channel reads -23 LUFS; in two, 3 LU more.
  assert.ok(Math.abs(integratedLoudness([tone(5, 1000, -20)]) - -23) < 0.1);
  assert.ok(Math.abs(integratedLoudness([tone(5, 1000, -20), tone(5, 1000, -20)]) - -20) < 0.1);
  // Silence around a sound lowers it only by the blocks that straddle its edges, and a short click
  // is read like a long one.
  const padded = new Float64Array(15 * rate);
  padded.set(tone(5, 1000, -20), 5 * rate);
  assert.ok(Math.abs(integratedLoudness([padded]) - -23) < 0.3);
  assert.ok(Math.abs(integratedLoudness([tone(0.2, 1000, -20)]) - -23) < 0.2);
  assert.equal(integratedLoudness([new Float64Array(rate)]), -Infinity);
});

test('a cut word keeps the tail that rings on past its end, and no more', async () => {
  const dir = await mkdtemp(path.join(tmpdir(), 'sound-cut-'));
  const wav = name => path.join(dir, name);
  // A word of 0.3 s, then either silence or a tail 20 dB under it for 0.1 s.
  execFileSync('sox', ['-n', '-r', '16000', '-c', '1', wav('word.wav'), 'synth', '0.3', 'sine', '400']);
  execFileSync('sox', ['-n', '-r', '16000', '-c', '1', wav('tail.wav'), 'synth', '0.1', 'sine', '400', 'gain', '-20']);
  execFileSync('sox', ['-n', '-r', '16000', '-c', '1', wav('quiet.wav'), 'trim', '0', '0.5']);
  execFileSync('sox', [wav('word.wav'), wav('quiet.wav'), wav('clean.wav')]);
  execFileSync('sox', [wav('word.wav'), wav('tail.wav'), wav('quiet.wav'), wav('ringing.wav')]);
  assert.equal(await endOfWord(wav('clean.wav'), 0, 0.3), 0.3);
  const end = await endOfWord(wav('ringing.wav'), 0, 0.3);
  assert.ok(end >= 0.4 && end <= 0.42, `ends at ${end}`);
  await rm(dir, { recursive: true });
});

test('the limiter holds every sample under its ceiling and leaves what is under it alone', () => {
  const rate = 44100;
  const burst = Float64Array.from({ length: rate }, (_, i) => (i > 20000 && i < 20100 ? 0.9 : 0.2) * Math.sin(i / 7));
  const gain = limitGain([burst], 0.5, rate);
  assert.ok(burst.every((x, i) => Math.abs(x * gain[i]) <= 0.5 + 1e-9));
  assert.ok(gain.slice(0, 19800).every(g => g === 1), 'the gain falls only within the look-ahead before a peak');
  assert.ok(gain[rate - 1] > 0.99, 'and comes back up after it');
  assert.ok(limitGain([burst.map(x => x / 2)], 0.5, rate).every(g => g === 1));
});

test('a loop crossfaded into its start wraps whole; a padded or hard-cut one shows its gap or click', () => {
  const rate = 44100;
  let seed = 1;
  const noise = Float64Array.from({ length: 2 * rate }, () => ((seed = (seed * 16807) % 2147483647) / 2147483647 - 0.5) * 0.3);
  const smooth = noise.map((_, i, a) => (a[i] + (a[i - 1] ?? 0) + (a[i - 2] ?? 0)) / 3); // steps as real sounds have
  const joined = loopOf(smooth, rate);
  assert.equal(joined.length, smooth.length - 0.25 * rate);
  const whole = seam({ rate, channels: [joined] });
  assert.ok(whole.dip > -3 && whole.step < 1.2, JSON.stringify(whole));
  const padded = new Float64Array(smooth.length + 882);
  padded.set(smooth);
  assert.ok(seam({ rate, channels: [padded] }).dip < -20, 'a 20 ms pad is a gap');
  const stepped = smooth.map((x, i) => (i < rate ? x + 0.4 : x)); // its end and start meet at a jump
  assert.ok(seam({ rate, channels: [stepped] }).step > 1.5, 'a jump at the wrap is a click');
});
