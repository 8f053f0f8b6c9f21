// A built MP3 decoded as the game's mixer decodes it: gapless, without the encoder's delay and
// padding that the file's LAME tag records, so that a looped sound wraps exactly where it will in
// play. sox's decoder gives the tag frame as silence and withholds the stream's last frame; the
// file is therefore decoded twice over and the first copy's samples cut out by the tag.
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';

const frameSamples = 1152; // an MPEG-1 layer III frame
const decoderDelay = 529; // the synthesis filter's delay, which gapless decoders skip too

// The frame count, encoder delay and padding of a LAME-tagged MP3, or null without a tag.
export function lameTag(bytes) {
  for (const name of ['Info', 'Xing']) {
    const at = bytes.indexOf(name, 0, 'latin1');
    if (at < 0 || at > 64) continue;
    const flags = bytes.readUInt32BE(at + 4);
    if (!(flags & 1)) return null;
    const frames = bytes.readUInt32BE(at + 8);
    let lame = at + 8 + (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
    if (bytes.toString('latin1', lame, lame + 4) !== 'LAME') return null;
    const d = lame + 21;
    const delay = (bytes[d] << 4) | (bytes[d + 1] >> 4);
    const padding = ((bytes[d + 1] & 0x0f) << 8) | bytes[d + 2];
    return { frames, delay, padding, samples: frames * frameSamples - delay - padding };
  }
  return null;
}

// The file's samples at its own rate, one Float64Array a channel, as a gapless decoder plays them.
export async function decodeGapless(file) {
  const bytes = await readFile(file);
  const tag = lameTag(bytes);
  if (!tag) throw new Error(`${file}: no LAME tag, so its gapless length is unknown`);
  const info = await soxOut(['--i', file], 'utf8', null);
  const channels = Number(/Channels\s*:\s*(\d+)/.exec(info)[1]);
  const rate = Number(/Sample Rate\s*:\s*(\d+)/.exec(info)[1]);
  const raw = await soxOut(['-V1', '-t', 'mp3', '-', '-t', 'f32', '-'], 'buffer', Buffer.concat([bytes, bytes]));
  const all = new Float32Array(raw.buffer.slice(raw.byteOffset, raw.byteOffset + raw.length));
  const start = frameSamples + tag.delay + decoderDelay;
  if ((start + tag.samples) * channels > all.length) throw new Error(`${file}: decoded shorter than its tag says`);
  const out = Array.from({ length: channels }, () => new Float64Array(tag.samples));
  for (let i = 0; i < tag.samples; i++)
    for (let c = 0; c < channels; c++) out[c][i] = all[(start + i) * channels + c];
  return { rate, channels: out };
}

function soxOut(args, encoding, input) {
  return new Promise((resolve, reject) => {
    const child = execFile('sox', args, { encoding, maxBuffer: 1 << 30 }, (error, stdout, stderr) => {
      if (error) reject(new Error(`sox failed: ${String(stderr || error.message).trim()}`));
      else resolve(stdout);
    });
    if (input) child.stdin.end(input);
  });
}
