// Sound effects from recipes. A recipe is one or more layers separated by " ; ", mixed together:
//   synth  each layer is a sox effects chain on silence, starting with "synth";
//   midi   each layer is "prog=N [vol=V] [q=BPM] | ABC notes", one General MIDI instrument
//          playing sixteenth notes (L:1/16), rendered through fluidsynth with the GM sound font.
// `after` is a sox effects chain on the mix; `level` (dB) places the effect against the voice.
// A kind followed by "loop" makes a sound that the game plays looped: rendered `crossfade`
// seconds longer than its loop, with that last stretch faded into its start, so that it wraps
// with no gap and no click (and with no silence trimmed or padded at its ends).
import path from 'node:path';
import { rename } from 'node:fs/promises';
import { run, mustSound, levelAndEncode } from './tools.mjs';
import { renderAbc } from './midi.mjs';
import { readSamples, writeSamples } from './samples.mjs';

export const crossfade = 0.25; // seconds

const words = text => text.split(/\s+/).filter(Boolean);

// A table row as an effect to build; throws on a row that cannot be built as written.
export function effect(row) {
  const fail = why => { throw new Error(`${row.where}: ${row.file || 'an effect'}: ${why}`); };
  if (!/\.mp3$/.test(row.file)) fail('the file must be an .mp3');
  const layers = row.recipe.split(' ; ').map(layer => layer.trim()).filter(Boolean);
  if (!layers.length) fail('no recipe');
  const level = row.level === '' ? 0 : Number(row.level);
  if (!Number.isFinite(level)) fail(`level "${row.level}" is not a number of dB`);
  const [kind, ...options] = words(row.kind);
  if (kind === 'synth') {
    if (layers.some(layer => !layer.startsWith('synth '))) fail('a synth layer must start with "synth"');
  } else if (kind === 'midi') {
    layers.forEach(layer => midiLayer(layer, fail));
  } else {
    fail(`kind "${row.kind}" is neither "synth" nor "midi"`);
  }
  if (options.length > 1 || (options.length && options[0] !== 'loop')) fail(`kind "${row.kind}": only "loop" may follow`);
  return { file: row.file, kind, loop: options[0] === 'loop', layers, after: words(row.after), level };
}

function midiLayer(layer, fail) {
  const [settings, notes] = layer.split('|').map(part => part?.trim());
  if (!notes) fail(`midi layer "${layer}" has no "| notes"`);
  const values = Object.fromEntries(words(settings).map(pair => pair.split('=')));
  const layerOf = { prog: Number(values.prog), vol: Number(values.vol ?? 100), q: Number(values.q ?? 120), notes };
  if (!(layerOf.prog >= 0 && layerOf.prog <= 127)) fail(`midi layer "${layer}" needs prog=0..127`);
  return layerOf;
}

// All layers share one tempo, the first layer's, so that they stay together.
function score(layers) {
  const parsed = layers.map(layer => midiLayer(layer, why => { throw new Error(why); }));
  const voices = parsed.map((layer, i) => [
    `V:${i + 1}`, `%%MIDI program ${layer.prog}`, `%%MIDI control 7 ${layer.vol}`,
    `${layer.notes} z8|`].join('\n'));
  return ['X:1', 'T:effect', 'M:4/4', 'L:1/16', `Q:1/4=${parsed[0].q}`, 'K:C', ...voices, ''].join('\n');
}

async function renderLayers(sound, work) {
  if (sound.kind === 'midi') {
    await renderAbc(score(sound.layers), `${work}.synth.wav`, { work, gain: 0.6 });
    return `${work}.synth.wav`;
  }
  const parts = sound.layers.map((_, i) => `${work}.layer${i}.wav`);
  // One after the other: the build's job count is the number of programs running at once.
  for (const [i, layer] of sound.layers.entries())
    await run('sox', ['-R', '-V1', '-D', '-n', '-r', '44100', '-c', '1', '-b', '16', parts[i], ...words(layer)]);
  if (parts.length === 1) return parts[0];
  await run('sox', ['-R', '-V1', '-m', ...parts, `${work}.mix.wav`]);
  return `${work}.mix.wav`;
}

// The loop of `samples`: its last `crossfade` seconds faded into its first, at equal power (the
// two stretches are alike but not the same sound), so the wrap joins sample to sample.
export function loopOf(samples, rate) {
  const x = Math.round(crossfade * rate), n = samples.length - x;
  if (n < x) throw new Error(`a loop must last more than twice its ${crossfade} s crossfade`);
  const loop = samples.slice(0, n);
  for (let i = 0; i < x; i++) {
    const t = (i + 0.5) / x * Math.PI / 2;
    loop[i] = samples[i] * Math.sin(t) + samples[n + i] * Math.cos(t);
  }
  return loop;
}

export async function buildEffect(sound, { out, work }) {
  const mixed = await renderLayers(sound, work);
  await mustSound(mixed);
  const shaped = `${work}.shaped.wav`;
  // Mono like the voice, with room below full scale for the shaping (a reverb adds energy);
  // then the tail that a synthesiser leaves after the last note goes, measured from the peak.
  // A loop keeps its length and is joined end to start instead.
  const ends = sound.loop ? [] : ['reverse', 'silence', '1', '0.005', '-60d', 'reverse', 'pad', '0', '0.02'];
  await run('sox', ['-R', '-V1', mixed, '-c', '1', shaped, 'norm', '-10', ...sound.after, 'norm', '-3', ...ends]);
  if (sound.loop) await writeSamples([loopOf((await readSamples(shaped))[0], 44100)], shaped);
  const encoded = `${work}.mp3`;
  const measures = await levelAndEncode(shaped, encoded, { offset: sound.level, work });
  await rename(encoded, path.join(out, sound.file));
  return measures;
}
