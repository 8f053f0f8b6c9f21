// Spoken lines: festival with the SLT voice of HTS, many lines to one start of the synthesiser.
// A line is never pitch-shifted: its speed comes from the synthesiser's own rate, which keeps
// the voice clear. A "cut" line (one letter, number or word) is said at the end of a carrier
// sentence, which gives it the natural fall of a word said on its own, and only it is kept. A
// cut line may name its own carrier, with the word to keep in braces ("{pee} is for pig."): a
// letter said first, before a word, comes out clearer than one said after a run-in. A line cut
// "from last sound + S" keeps only the steady part of its word's last sound, from S seconds in,
// faded in: a vowel taken from a word where it is clearer than when said alone.
import path from 'node:path';
import { writeFile, rename } from 'node:fs/promises';
import { run, mustSound, levelAndEncode } from './tools.mjs';
import { readChannels } from './loudness.mjs';

const carrier = word => `This is the letter, ${word}.`;

// The sentence that a cut line is said in, and which of its words (from 0) is kept.
function sentence(line) {
  const braced = /\{([^{}]+)\}/.exec(line.text);
  if (!braced) return { text: carrier(line.text), word: -1 };
  const before = line.text.slice(0, braced.index).split(/\s+/).filter(Boolean).length;
  const text = line.text.replace(braced[0], braced[1]);
  return { text, word: before === text.split(/\s+/).filter(Boolean).length - 1 ? -1 : before };
}

// A line's tone: bands of a peaking equaliser, each "-14 dB at 700 Hz" (a Q of 1, about 1.4
// octaves wide), joined by "and". It moves what the ear takes for a vowel without touching the
// voice's pitch or speed: this voice's "ee" begins so open that it is near to "ay" (G is heard
// as J), and a dip between the vowel's low first and high second formant brings it back.
function tone(text, fail) {
  if (!text) return [];
  return text.split(/\s+and\s+/).map(band => {
    const parts = /^(-?\d+(?:\.\d+)?) dB at (\d+) Hz$/.exec(band.trim());
    if (!parts || !(Number(parts[2]) >= 50 && Number(parts[2]) <= 16000) || Math.abs(Number(parts[1])) > 24)
      fail(`tone "${text}" is not bands of "GAIN dB at FREQUENCY Hz" (50 to 16000 Hz, within 24 dB) joined by "and"`);
    return { gain: Number(parts[1]), frequency: Number(parts[2]) };
  });
}

// A table row as a line to build; throws on a row that cannot be built as written.
export function voiceLine(row) {
  const line = { file: row.file, text: row.text, rate: Number(row.rate), cut: false, within: null };
  const fail = why => { throw new Error(`${row.where}: ${row.file || 'a line'}: ${why}`); };
  const bands = tone(row.tone ?? '', fail);
  if (bands.length) line.tone = bands;
  if (!/\.mp3$/.test(line.file)) fail('the file must be an .mp3');
  if (!line.text) fail('no text');
  if (!(line.rate >= 0.5 && line.rate <= 2)) fail(`rate "${row.rate}" is not between 0.5 and 2`);
  const mode = row.mode.split(/\s+/).filter(Boolean);
  const into = /^cut from last sound \+ (\d+(?:\.\d+)?)$/.exec(mode.join(' '));
  if (mode[0] === 'cut' && mode.length === 1) line.cut = true;
  else if (into && Number(into[1]) < 0.3) Object.assign(line, { cut: true, into: Number(into[1]) });
  else if (mode[0] === 'within' && mode.length === 2 && Number(mode[1]) > 0) line.within = Number(mode[1]);
  else if (mode.length) fail(`mode "${row.mode}" is neither "cut", "cut from last sound + SECONDS" (under 0.3) nor "within SECONDS"`);
  const braces = (line.text.match(/[{}]/g) ?? []).length;
  if (braces && !(line.cut && braces === 2 && /\{[^{}]+\}/.test(line.text))) fail('only a cut line keeps one {word} of its text');
  return line;
}

const schemeString = text => `"${text.replace(/\\/g, '\\\\').replace(/"/g, '\\"')}"`;

// One festival program that says every line of the batch into work/N.wav and prints, for
// each, its number, the start and end of its kept word (the last, for a whole line) and the
// start of that word's last sound.
function script(batch, work) {
  const says = batch.map(({ line, index }) => {
    const { text, word } = line.cut ? sentence(line) : { text: line.text, word: -1 };
    return `(say ${index} ${schemeString(text)} ${line.rate} ${schemeString(path.join(work, `${index}.wav`))} ${word})`;
  });
  return `(voice_cmu_us_slt_arctic_hts)
(Parameter.set 'Phrase_Method 'cart_tree) ; pause at punctuation, and only there
(set! phrase_cart_tree simple_phrase_cart_tree)
(set! base_params hts_engine_params)
(define (say index text rate out word)
  (set! hts_engine_params (append base_params (list (list "-r" rate))))
  (let ((u (utt.synth (eval (list 'Utterance 'Text text)))))
    (utt.save.wave u out 'riff)
    (let ((w (if (< word 0) (car (last (utt.relation.items u 'Word))) (nth word (utt.relation.items u 'Word)))))
      (format t "said %d %f %f %f\\n" index (item.feat w "word_start") (item.feat w "word_end")
        (item.feat w "R:SylStructure.daughtern.daughtern.segment_start")))))
${says.join('\n')}
`;
}

async function synthesise(batch, work) {
  const program = path.join(work, `batch${batch[0].index}.scm`);
  await writeFile(program, script(batch, work));
  const { stdout } = await run('festival', ['-b', program]);
  const said = new Map();
  for (const [, index, from, to, last] of stdout.matchAll(/^said (\d+) ([\d.]+) ([\d.]+) ([\d.]+)$/gm))
    said.set(Number(index), { from: Number(from), to: Number(to), lastSound: Number(last) });
  for (const { line, index } of batch)
    if (!said.has(index)) throw new Error(`${line.file}: festival said nothing`);
  return said;
}

// Says the batch at once; when that fails, each line alone, so the error names the line.
async function synthesiseNaming(batch, work) {
  try {
    return await synthesise(batch, work);
  } catch (error) {
    if (batch.length === 1) throw new Error(`${batch[0].line.file}: ${error.message}`);
    const said = new Map();
    for (const one of batch) for (const [k, v] of await synthesiseNaming([one], work)) said.set(k, v);
    return said;
  }
}

// Splits the lines into `count` batches of about equal size, each for one start of festival.
export function batches(lines, count) {
  const numbered = lines.map((line, index) => ({ line, index }));
  const n = Math.max(1, Math.min(count, numbered.length));
  return Array.from({ length: n }, (_, b) => numbered.filter((_, i) => i % n === b)).filter(b => b.length);
}

// Says a batch and finishes each line into `out`; `done(line, measures)` is called for each.
export async function buildBatch(batch, { out, work, done }) {
  const said = await synthesiseNaming(batch, work);
  for (const { line, index } of batch) {
    try {
      await finish(line, index, said.get(index), { out, work, done });
    } catch (error) {
      throw new Error(`${line.file}: ${error.message}`);
    }
  }
}

// Where a cut word has died away: the synthesiser's word end, or later where the word's last sound
// rings on past it (a released "k"), so that no word loses its tail. The carrier sentence puts the
// word last, so only silence follows it.
export async function endOfWord(wav, from, end) {
  const frame = 0.01, [samples] = await readChannels(wav, 16000);
  const level = at => {
    const first = Math.floor(at * 16000), count = frame * 16000;
    let sum = 0;
    for (let i = first; i < Math.min(first + count, samples.length); i++) sum += samples[i] * samples[i];
    return 10 * Math.log10(sum / count + 1e-18);
  };
  let loudest = -Infinity;
  for (let t = from; t < end; t += frame) loudest = Math.max(loudest, level(t));
  let at = end;
  while (at < end + 0.3 && level(at) > loudest - 40) at += frame;
  return Number(at.toFixed(3));
}

async function finish(line, index, { from, to, lastSound }, { out, work, done }) {
  const raw = path.join(work, `${index}.wav`);
  const trimmed = path.join(work, `${index}.trimmed.wav`);
  await mustSound(raw);
  // A word followed by more of its sentence ends at the synthesiser's word end, fading out, before
  // the next word begins. A cut that starts inside a sound fades in over 0.1 s on a quarter sine,
  // as a vowel begun softly (sox's own fade, logarithmic, would hold its first half near silence).
  const last = sentence(line).word < 0;
  const start = line.into === undefined ? Math.max(0, from - 0.02) : lastSound + line.into;
  const trim = line.cut
    ? ['trim', String(start), `=${last ? await endOfWord(raw, from, to + 0.04) : to}`,
      'fade', ...(line.into === undefined ? ['0.005'] : ['q', '0.1']), '-0', last ? '0.02' : '0.03']
    : ['silence', '1', '0.005', '-55d', 'reverse', 'silence', '1', '0.005', '-55d', 'reverse'];
  // The tone is shaped before the trim, so that the filter's settling falls in what is cut away.
  const shape = (line.tone ?? []).flatMap(band => ['equalizer', String(band.frequency), '1q', String(band.gain)]);
  await run('sox', ['-R', '-V1', raw, trimmed, 'gain', '-6', 'rate', '44100', ...shape, ...trim,
    'norm', '-6', 'pad', '0.03', '0.05']);
  const encoded = path.join(work, `${index}.mp3`);
  const measures = await levelAndEncode(trimmed, encoded, { work: path.join(work, String(index)), limit: true });
  if (line.within !== null && measures.duration > line.within)
    throw new Error(`lasts ${measures.duration.toFixed(2)} s, longer than its ${line.within} s: raise its rate`);
  await rename(encoded, path.join(out, line.file));
  await done(line, measures);
}
