// Every file named in the checklist kept beside the repository (../shared/assets.tsv: a name and the
// first scene that needs it, a line each) is built into the asset folder, a picture at both scales.
// The scenes still being drawn are only listed. Without the checklist there is nothing to check.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const list = process.env.GLIMMER_ASSET_LIST;
const built = process.env.GLIMMER_ASSETS;
const stillDrawn = new Set(['WhatComesNext', 'MathsSum', 'ObjectMask', 'ColoringPage', 'Dressup']);

// Pictures drawn at one pixel a point also come at two, for wide frames.
const twoScales = (name) => name.endsWith('.png');

test('every listed asset is built', { skip: !list || !existsSync(list) ? 'no checklist' : false }, (t) => {
  const rows = readFileSync(list, 'utf8')
    .split('\n')
    .filter((line) => line.trim() !== '')
    .map((line) => line.split('\t'));
  assert.ok(rows.length > 1000, `${list} holds only ${rows.length} rows`);
  const missing = [];
  const waiting = new Map(); // scene -> names
  for (const [name, scene] of rows) {
    const files = [join(built, name), ...(twoScales(name) ? [join(built, '2x', name)] : [])];
    const absent = files.filter((f) => !existsSync(f));
    if (absent.length === 0) continue;
    if (stillDrawn.has(scene)) waiting.set(scene, [...(waiting.get(scene) ?? []), name]);
    else missing.push(`${scene}: ${absent.map((f) => f.slice(built.length + 1)).join(', ')}`);
  }
  for (const [scene, names] of waiting) t.diagnostic(`${scene} still being drawn, ${names.length}: ${names.join(' ')}`);
  assert.deepEqual(missing, [], `${missing.length} listed files are not built`);
});
