// Integrated loudness in LUFS as EBU R 128 measures it (ITU-R BS.1770): the signal K-weighted (a
// high shelf for the head, a high pass below the ear), its power over 400 ms blocks that overlap by
// three quarters, the blocks under -70 LUFS and then those 10 LU under the mean left out.
// A mono file is read as one channel, as broadcast meters read it.
import { execFile } from 'node:child_process';

const rate = 48000;

// The two biquads of the meter's K-weighting at `rate`: its analogue prototypes through the
// bilinear transform, which give the published 48 kHz coefficients.
function kWeighting() {
  const shelf = (() => {
    const fc = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    const k = Math.tan(Math.PI * fc / rate), vh = 10 ** (gain / 20), vb = vh ** 0.4996667741545416;
    const a0 = 1 + k / q + k * k;
    return {
      b: [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
      a: [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0],
    };
  })();
  const highPass = (() => {
    const fc = 38.13547087602444, q = 0.5003270373238773;
    const k = Math.tan(Math.PI * fc / rate), a0 = 1 + k / q + k * k;
    return { b: [1, -2, 1], a: [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0] };
  })();
  return [shelf, highPass];
}

function filter(samples, { b, a }) {
  const out = new Float64Array(samples.length);
  const [b0, b1, b2] = b.map(x => x / a[0]);
  const [a1, a2] = [a[1] / a[0], a[2] / a[0]];
  let x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (let i = 0; i < samples.length; i++) {
    const x = samples[i];
    const y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    out[i] = y;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
  }
  return out;
}

const lufs = power => -0.691 + 10 * Math.log10(power);

// The integrated loudness of a sound given as one array of samples a channel, at the meter's rate;
// the channels' powers add up. A sound shorter than two seconds is measured repeated to two seconds,
// so that a short click is gated like a longer sound and not drowned in the silence of a half-empty
// block. -Infinity for silence.
export function integratedLoudness(channels) {
  const length = channels[0]?.length ?? 0;
  const times = length > 0 && length < 2 * rate ? Math.ceil(2 * rate / length) : 1;
  const weighted = channels.map(samples => {
    const signal = new Float64Array(length * times);
    for (let t = 0; t < times; t++) signal.set(samples, t * length);
    return kWeighting().reduce(filter, signal);
  });
  const block = 0.4 * rate, step = 0.1 * rate;
  const powers = [];
  for (let start = 0; start + block <= length * times; start += step) {
    let sum = 0;
    for (const w of weighted) for (let i = start; i < start + block; i++) sum += w[i] * w[i];
    powers.push(sum / block);
  }
  const gated = threshold => powers.filter(p => lufs(p) > threshold);
  const mean = list => list.reduce((s, p) => s + p, 0) / list.length;
  const loud = gated(-70);
  if (!loud.length) return -Infinity;
  return lufs(mean(gated(Math.max(-70, lufs(mean(loud)) - 10))));
}

function sox(args, encoding) {
  return new Promise((resolve, reject) => {
    execFile('sox', args, { encoding, maxBuffer: 1 << 30 }, (error, stdout, stderr) => {
      if (error) reject(new Error(`sox failed: ${String(stderr || error.message).trim()}`));
      else resolve(stdout);
    });
  });
}

// A sound file's samples, one array a channel, read through sox at `at` samples a second.
export async function readChannels(file, at = rate) {
  const count = Number(await sox(['--i', '-c', file], 'utf8'));
  const raw = await sox(['-V1', file, '-t', 'f32', '-e', 'floating-point', '-r', String(at), '-'], 'buffer');
  const interleaved = new Float32Array(raw.buffer.slice(raw.byteOffset, raw.byteOffset + raw.length));
  const frames = Math.floor(interleaved.length / count);
  return Array.from({ length: count }, (_, c) => {
    const samples = new Float64Array(frames);
    for (let i = 0; i < frames; i++) samples[i] = interleaved[i * count + c];
    return samples;
  });
}

// The integrated loudness of a sound file.
export async function loudness(file) {
  return integratedLoudness(await readChannels(file));
}
