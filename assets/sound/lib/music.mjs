// The background music: an ABC score, abc2midi, fluidsynth with the GM sound font, lame.
// The score is rendered three times over and only the middle pass is kept: its start carries
// the ringing tail of the pass before, exactly as its end is cut into the pass after, so the
// file loops without a seam. The game plays the music far below full volume, so it is mastered
// loud: raised to its loudness over all three passes, its peaks held by a gentle look-ahead
// limiter, which is in the same state at both ends of the middle pass, so the loop stays whole.
import path from 'node:path';
import { rename } from 'node:fs/promises';
import { run, measure, decibels, mustSound, levelAndEncode, limits } from './tools.mjs';
import { renderAbc } from './midi.mjs';
import { integratedLoudness } from './loudness.mjs';
import { readSamples, writeSamples, limitGain } from './samples.mjs';

// Splits the score into its header and one body per voice ("V:" line, then its music).
function voices(abc) {
  const [header, ...blocks] = abc.split(/^(?=V:)/m);
  return { header, blocks: blocks.map(block => {
    const [first, ...rest] = block.split('\n');
    return { first, body: rest.join('\n').trim() };
  }) };
}

const rate = 44100;

const bars = body => body.replace(/%.*$/gm, '').split('|').filter(bar => /[A-Ga-gz]/.test(bar)).length;

// The length of one pass in seconds, from the metre, the tempo and the bars of each voice.
export function passLength(abc) {
  const { header, blocks } = voices(abc);
  const metre = header.match(/^M:\s*(\d+)\/(\d+)/m);
  const tempo = header.match(/^Q:\s*(\d+)\/(\d+)\s*=\s*(\d+)/m);
  if (!metre || !tempo || !blocks.length) throw new Error('the score needs M:, Q:1/n=BPM and V: voices');
  const counts = blocks.map(block => bars(block.body));
  if (counts.some(count => count !== counts[0]))
    throw new Error(`the voices have different numbers of bars: ${counts.join(', ')}`);
  const beatsPerBar = (Number(metre[1]) / Number(metre[2])) / (Number(tempo[1]) / Number(tempo[2]));
  const seconds = counts[0] * beatsPerBar * 60 / Number(tempo[3]);
  // fluidsynth starts notes only on its 64-sample blocks: unless a pass is a whole number of
  // them, each pass falls on the blocks differently and the loop point no longer matches.
  const blocks64 = seconds * rate / 64;
  if (Math.abs(blocks64 - Math.round(blocks64)) > 1e-6)
    throw new Error(`one pass lasts ${seconds} s; a seamless loop needs a multiple of 64 samples at ` +
      `${rate} Hz (any multiple of 16 s is one)`);
  return seconds;
}

const thrice = abc => {
  const { header, blocks } = voices(abc);
  return header + blocks.map(({ first, body }) => `${first}\n${body}\n${body}\n${body}\n`).join('');
};

export async function buildMusic(music, { out, work, log }) {
  const abc = music.score;
  const pass = passLength(abc);
  const full = `${work}.full.wav`;
  await renderAbc(thrice(abc), full, { work });
  await mustSound(full);
  const limited = `${work}.limited.wav`;
  await master(full, limited, { pass, target: limits.loudness + music.level });
  const seam = await seamMismatch(limited, pass, work);
  const middle = `${work}.middle.wav`;
  await run('sox', ['-R', '-V1', limited, middle, 'trim', String(pass), String(pass)]);
  if (seam > -30) throw new Error(`the loop point differs from the start by ${seam.toFixed(1)} dB`);
  const encoded = `${work}.mp3`;
  const measures = await levelAndEncode(middle, encoded, { offset: music.level, bitrate: 128, work });
  await rename(encoded, path.join(out, music.file));
  log(`${music.file}: one pass ${pass.toFixed(2)} s; at the loop point the sound differs from the ` +
    `start by ${seam.toFixed(1)} dB`);
  return { ...measures, seam };
}

const ceilingDb = -2.5; // dBFS for the samples; the encoded file's true peak stays under -1 dBTP

// Raises the render to `target` LUFS (as its middle pass measures) under the limiter: the gain
// is found again once, since limiting takes a little loudness off.
async function master(full, out, { pass, target }) {
  const rate = 44100;
  const channels = await readSamples(full, rate);
  const middleLoudness = async wav =>
    integratedLoudness((await readSamples(wav, 48000)).map(c => c.subarray(pass * 48000, 2 * pass * 48000)));
  const ceiling = 10 ** (ceilingDb / 20);
  const at48 = async chans => { await writeSamples(chans, out, rate); return middleLoudness(out); };
  let raise = target - await middleLoudness(full);
  for (let round = 0; round < 2; round++) {
    const raised = channels.map(c => c.map(x => x * 10 ** (raise / 20)));
    const gain = limitGain(raised, ceiling, rate);
    raise += target - await at48(raised.map(c => c.map((x, i) => x * gain[i])));
  }
}

// How far the sound just after the loop point (the third pass starting) departs from the sound
// that the kept file starts with (the second pass starting), in dB against the latter: the
// file repeats seamlessly where this is far below zero.
async function seamMismatch(full, pass, work) {
  const grab = async (at, name) => {
    await run('sox', ['-R', '-V1', full, `${work}.${name}.wav`, 'trim', String(at), '0.25']);
    return `${work}.${name}.wav`;
  };
  const start = await grab(pass, 'start');
  const after = await grab(2 * pass, 'after');
  await run('sox', ['-R', '-V1', '-m', '-v', '1', start, '-v', '-1', after, `${work}.diff.wav`]);
  const difference = (await measure(`${work}.diff.wav`)).rms;
  const level = (await measure(start)).rms;
  return difference > 0 ? decibels(difference / level) : -Infinity;
}
