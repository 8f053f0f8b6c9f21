// The number games' sheets use the game pack's drawing functions and write beside this folder.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { sheetWriter } from '../../games/gen/sheet.mjs';

export { picture, at, background, emoji, floorShadow, titleRibbon, r, Y } from '../../games/gen/sheet.mjs';
export { calmSetting, glow, FLAGS } from '../../games/gen/setting.mjs';

const numbers = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

export const writeSheet = sheetWriter(numbers, 'numbers.mjs');

/** A light ribbon for a coloured title: white with a soft outline, so a rose title reads on it. */
export function lightRibbon(x, y, w, h = 62, edge = '#ee418d') {
  const sx = x - w / 2, sy = 768 - y - h / 2;
  return `<g stroke-width="3">
  <rect x="${sx + 4}" y="${sy + 6}" width="${w}" height="${h}" rx="${h / 2}" fill="#3a2a4a" opacity=".15"/>
  <rect x="${sx}" y="${sy}" width="${w}" height="${h}" rx="${h / 2}" fill="#fffdf8" stroke="${edge}"/>
  <rect x="${sx + 7}" y="${sy + 6}" width="${w - 14}" height="${h - 12}" rx="${(h - 12) / 2}" fill="none" stroke="#ffc2dc" stroke-width="2" stroke-dasharray="2 8"/>
 </g>`;
}

/** Things per row, top row first, for a count of 1 to 16 laid out to be counted at a glance. */
export const COUNT_ROWS = {
  1: [1], 2: [2], 3: [2, 1], 4: [2, 2], 5: [3, 2], 6: [3, 3], 7: [2, 3, 2], 8: [3, 2, 3], 9: [3, 3, 3],
  10: [3, 4, 3], 11: [4, 3, 4], 12: [4, 4, 4], 13: [4, 5, 4], 14: [5, 4, 5], 15: [5, 5, 5],
};

/** Centres and size of n things in an inner area w x h (local, centred). */
export function countLayout(n, [w, h]) {
  const rows = COUNT_ROWS[n];
  const cell = Math.min(w / Math.max(...rows), h / rows.length);
  const size = Math.min(cell * 0.88, 90);
  const spots = [];
  rows.forEach((count, row) => {
    const y = (row - (rows.length - 1) / 2) * cell;
    for (let i = 0; i < count; i++) spots.push([(i - (count - 1) / 2) * cell, y]);
  });
  return { spots, size };
}
