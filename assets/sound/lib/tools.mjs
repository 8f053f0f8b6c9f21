// The programs every sound goes through, and the one finishing step that all sounds share:
// level to a common loudness, keep the peak below full scale, encode, and measure the result.
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { loudness } from './loudness.mjs';
import { readSamples, writeSamples, limitGain } from './samples.mjs';

// Runs a program and resolves with its standard output; a failure carries its standard error.
export function run(program, args, { input } = {}) {
  return new Promise((resolve, reject) => {
    const child = execFile(program, args, { maxBuffer: 64 << 20 }, (error, stdout, stderr) => {
      if (!error) return resolve({ stdout, stderr });
      const lines = String(stderr || error.message).trim().split('\n').slice(-4).join('\n');
      reject(new Error(`${program} failed: ${lines}`));
    });
    if (input !== undefined) child.stdin.end(input);
  });
}

// Runs task(item) for every item with at most `jobs` running at once. The first failure is
// thrown once the tasks already started have settled, so no program is left writing.
export async function pool(items, jobs, task) {
  const queue = [...items];
  let failure = null;
  const worker = async () => {
    while (queue.length && !failure) {
      const item = queue.shift();
      try { await task(item); } catch (error) { failure ??= error; }
    }
  };
  await Promise.all(Array.from({ length: Math.max(1, Math.min(jobs, items.length)) }, worker));
  if (failure) throw failure;
}

// Duration in seconds, peak and RMS as amplitudes (1.0 is full scale), from sox's stat.
export async function measure(file) {
  const { stderr } = await run('sox', [file, '-n', 'stat']);
  const field = name => {
    const match = stderr.match(new RegExp(`^${name}:\\s+(-?[\\d.e+-]+)`, 'm'));
    if (!match) throw new Error(`sox stat gave no "${name}" for ${file}`);
    return Number(match[1]);
  };
  const peak = Math.max(field('Maximum amplitude'), -field('Minimum amplitude'));
  return { duration: field('Length \\(seconds\\)'), peak, rms: field('RMS     amplitude') };
}

export const decibels = amplitude => (amplitude > 0 ? 20 * Math.log10(amplitude) : -Infinity);

// What a finished file must meet, whatever made it.
export const limits = {
  peak: 0.97, // decoded MP3 overshoots its source a little; this leaves room below clipping
  rms: 0.01, // about -40 dBFS over the whole file: anything quieter is heard as nothing
  headroom: -1.5, // dBFS that the source peak is held to before encoding
  loudness: -16, // LUFS of a spoken line, as phones and tablets play speech; others sit below it
};

// Fails on a source that is silent before any normalising, which would only raise its noise
// floor (or the dither of an empty recipe) into a loud hiss.
export async function mustSound(wav) {
  if ((await measure(wav)).peak < 0.001) throw new Error('the sound is silent');
}

// Levels `wav` to the voice's loudness plus `offset` dB (effects and music sit below the voice),
// never raising the peak above the headroom, and encodes it to `mp3`. A sound too peaky to reach
// its loudness under the headroom has its peaks softened first, the speech below them untouched;
// where that is not enough, a voice (`limit`) has the rest held by a gentle look-ahead limiter,
// and an effect stays a little quieter. Returns its measures and its loudness.
export async function levelAndEncode(wav, mp3, { offset = 0, bitrate = 96, work, limit = false }) {
  let shape = await measure(wav);
  if (shape.peak < 0.001) throw new Error('the sound is silent');
  const target = limits.loudness + offset;
  let shaped = wav;
  let gain = target - await loudness(wav);
  // Peaks held at the headroom, then 3:1 above 12 dB under full scale, where only peaks reach;
  // again, up to four times, for the peakiest.
  for (let pass = 1; pass <= 4 && decibels(shape.peak) + gain > limits.headroom + 0.5; pass++) {
    const softened = `${work}.softened${pass}.wav`;
    await run('sox', ['-R', '-V1', shaped, softened, 'gain', (limits.headroom - decibels(shape.peak)).toFixed(2),
      'compand', '0.002,0.1', '4:-90,-90,-12,-12,0,-8', '0', '-90', '0.002']);
    shaped = softened;
    shape = await measure(shaped);
    gain = target - await loudness(shaped);
  }
  // A voice that softening left short is held by a look-ahead limiter (an effect keeps its attack);
  // each pass takes a little loudness off with the peaks, so it is found again.
  const hold = async wanted => {
    for (let pass = 1; pass <= 6 && limit && decibels(shape.peak) + gain > limits.headroom + 0.1; pass++) {
      const limited = `${work}.limited${held++}.wav`;
      const channels = await readSamples(shaped);
      const level = limitGain(channels, 10 ** ((limits.headroom - gain) / 20), 44100);
      await writeSamples(channels.map(c => c.map((x, i) => x * level[i])), limited);
      shaped = limited;
      shape = await measure(shaped);
      gain = wanted - await loudness(shaped);
    }
  };
  let held = 0;
  await hold(target);
  // The encoder pads the start and end a little, which a short sound's reading feels: the encoded
  // file is measured, and made once more with the difference (held again where the peak binds).
  const levelled = `${work}.levelled.wav`;
  const encode = async amount => {
    await run('sox', ['-R', '-V1', shaped, levelled, 'gain', Math.min(amount, limits.headroom - decibels(shape.peak)).toFixed(2)]);
    await run('lame', ['--quiet', '-b', String(bitrate), levelled, mp3]);
    return loudness(mp3);
  };
  const heard = await encode(gain);
  if (Math.abs(heard - target) > 0.3) {
    const drift = heard - (target - gain + Math.min(gain, limits.headroom - decibels(shape.peak)));
    gain += target - heard;
    await hold(target - drift);
    await encode(gain);
  }
  const result = await measure(mp3);
  if (result.peak >= limits.peak) throw new Error(`peak ${result.peak.toFixed(3)} clips`);
  if (result.rms < limits.rms) throw new Error(`RMS ${result.rms.toFixed(4)} is as good as silent`);
  return { ...result, loudness: Math.round((await loudness(mp3)) * 10) / 10 };
}

export const readText = file => readFile(file, 'utf8');
