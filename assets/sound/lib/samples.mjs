// Sounds as arrays of samples, for the steps that sox has no effect for: one Float64Array a
// channel, read at a given rate and written back as a 16-bit WAV; and a gentle look-ahead limiter.
import { execFile } from 'node:child_process';
import { readChannels } from './loudness.mjs';

const limiter = {
  lookAhead: 0.002, // s: the gain is down before a peak arrives
  release: 0.12, // s: how fast it comes back up, slow enough not to pump
};

// The gain that keeps every sample of the linked channels under `ceiling` (an amplitude): at each
// sample the least gain any sample in the look-ahead needs, averaged over the look-ahead so that
// it glides down and is fully down at the peak, then let up no faster than the release.
export function limitGain(channels, ceiling, rate) {
  const n = channels[0].length, ahead = Math.max(1, Math.round(limiter.lookAhead * rate));
  const need = new Float64Array(n);
  for (let i = 0; i < n; i++) {
    let peak = 0;
    for (const c of channels) peak = Math.max(peak, Math.abs(c[i]));
    need[i] = peak > ceiling ? ceiling / peak : 1;
  }
  // The least need over [i, i + ahead], by a monotonic queue of candidates.
  const least = new Float64Array(n), queue = new Int32Array(n);
  let head = 0, tail = 0;
  for (let i = n - 1; i >= 0; i--) {
    while (tail > head && need[queue[tail - 1]] >= need[i]) tail--;
    queue[tail++] = i;
    while (queue[head] > i + ahead) head++;
    least[i] = need[queue[head]];
  }
  const gain = new Float64Array(n), back = Math.exp(-1 / (limiter.release * rate));
  let sum = 0, held = 1;
  for (let i = 0; i < n; i++) {
    sum += least[i] - (i > ahead ? least[i - ahead - 1] : 0);
    const smooth = (sum + Math.max(0, ahead - i)) / (ahead + 1); // before the start, no reduction
    held = Math.min(smooth, 1 - (1 - held) * back);
    gain[i] = held;
  }
  return gain;
}

export const readSamples = (wav, rate = 44100) => readChannels(wav, rate);

export async function writeSamples(channels, wav, rate = 44100) {
  const frames = channels[0].length, count = channels.length;
  const interleaved = new Float32Array(frames * count);
  for (let i = 0; i < frames; i++) for (let c = 0; c < count; c++) interleaved[i * count + c] = channels[c][i];
  await new Promise((resolve, reject) => {
    const child = execFile('sox', ['-V1', '-D', '-t', 'f32', '-r', String(rate), '-c', String(count), '-', '-b', '16', wav],
      (error, stdout, stderr) => (error ? reject(new Error(`sox failed: ${String(stderr).trim()}`)) : resolve()));
    child.stdin.end(Buffer.from(interleaved.buffer));
  });
}
