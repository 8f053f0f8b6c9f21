// The built sounds as a tablet plays them (assets/sound/check.mjs): the music against the voices at
// the game's volumes, the loops' seams, the effects through a small speaker, the voices' common
// loudness, no clipping, and every voice that the game follows with another at a fixed delay over
// before the next begins.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { checkSounds } from '../../assets/sound/check.mjs';

const built = process.env.GLIMMER_ASSETS;
const music = built && join(built, 'princess_cleaning_bg_music.mp3');

test('the built sounds play well on a tablet', { skip: !music || !existsSync(music) ? 'no built sounds' : false }, async (t) => {
  const { figures, faults } = await checkSounds(built);
  for (const line of figures.filter((l) => !l.startsWith('ok '))) t.diagnostic(line);
  assert.deepEqual(faults, []);
});
