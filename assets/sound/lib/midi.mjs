// General MIDI through fluidsynth: an ABC score becomes a MIDI file (abc2midi) and is played
// into a WAV with the GM sound font, reverb on and chorus off (its slow sweep would make
// repeated passes of a tune differ).
import { writeFile } from 'node:fs/promises';
import { run } from './tools.mjs';

export const soundFont = '/usr/share/sounds/sf2/FluidR3_GM.sf2';

// Renders the ABC text through `work`.abc and `work`.mid into `wav` (stereo, 44.1 kHz).
export async function renderAbc(abc, wav, { work, gain = 0.5 }) {
  await writeFile(`${work}.abc`, abc);
  await run('abc2midi', [`${work}.abc`, '-o', `${work}.mid`, '-silent']);
  await run('fluidsynth', ['-ni', '-q', '-R', '1', '-C', '0', '-g', String(gain), '-r', '44100', '-T', 'wav',
    '-F', wav, soundFont, `${work}.mid`]);
}
