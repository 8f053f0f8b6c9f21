// Sounds as arrays of samples, for the steps that sox has no effect for: one Float64Array a
// channel, read at a given rate and written back as a 16-bit WAV.
import { run } from './tools.mjs';
import { readChannels } from './loudness.mjs';

export const readSamples = (wav, rate = 44100) => readChannels(wav, rate);

export async function writeSamples(channels, wav, rate = 44100) {
  const frames = channels[0].length, count = channels.length;
  const interleaved = new Float32Array(frames * count);
  for (let i = 0; i < frames; i++) for (let c = 0; c < count; c++) interleaved[i * count + c] = channels[c][i];
  await run('sox', ['-V1', '-D', '-t', 'f32', '-r', String(rate), '-c', String(count), '-', '-b', '16', wav],
    { input: Buffer.from(interleaved.buffer) });
}
