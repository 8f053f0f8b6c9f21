// The background music: an ABC score, abc2midi, fluidsynth with the GM sound font, lame.
// The score is rendered three times over and only the middle pass is kept: its start carries
// the ringing tail of the pass before, exactly as its end is cut into the pass after, so the
// file loops without a seam.
import path from 'node:path';
import { rename } from 'node:fs/promises';
import { run, measure, decibels, mustSound, levelAndEncode } from './tools.mjs';
import { renderAbc } from './midi.mjs';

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
  const middle = `${work}.middle.wav`;
  await run('sox', ['-R', '-V1', full, middle, 'trim', String(pass), String(pass)]);
  const seam = await seamMismatch(full, pass, work);
  if (seam > -30) throw new Error(`the loop point differs from the start by ${seam.toFixed(1)} dB`);
  const encoded = `${work}.mp3`;
  const measures = await levelAndEncode(middle, encoded, { offset: music.level, bitrate: 128, work });
  await rename(encoded, path.join(out, music.file));
  log(`${music.file}: one pass ${pass.toFixed(2)} s; at the loop point the sound differs from the ` +
    `start by ${seam.toFixed(1)} dB`);
  return { ...measures, seam };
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
