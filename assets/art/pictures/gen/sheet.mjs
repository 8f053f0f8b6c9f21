// Writing the picture games' sheets beside this folder; the drawing helpers are the game pack's own.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { sheetWriter } from '../../games/gen/sheet.mjs';

export { picture, at, background, emoji, titleRibbon, floorShadow, r, Y } from '../../games/gen/sheet.mjs';
export { calmSetting, glow, FLAGS } from '../../games/gen/setting.mjs';

const here = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

export const writeSheet = sheetWriter(here, 'pictures.mjs');

/** A seeded generator, so that a sheet comes out the same on every run. */
export function seeded(seed) {
  let s = seed >>> 0 || 1;
  return () => ((s = (s * 48271) % 2147483647) / 2147483647);
}

/** The filters that change how an object looks: colour turns and grey. */
export const lookFilters = `<filter id="hue60" color-interpolation-filters="sRGB"><feColorMatrix type="hueRotate" values="60"/></filter>
 <filter id="hue120" color-interpolation-filters="sRGB"><feColorMatrix type="hueRotate" values="120"/></filter>
 <filter id="hue180" color-interpolation-filters="sRGB"><feColorMatrix type="hueRotate" values="180"/></filter>
 <filter id="hue240" color-interpolation-filters="sRGB"><feColorMatrix type="hueRotate" values="240"/></filter>
 <filter id="grey" color-interpolation-filters="sRGB"><feColorMatrix type="saturate" values="0"/></filter>`;

/** A round white plate that a choice stands on. */
export const plate = (rad, edge = '#e2b98a') => `<circle cy="6" r="${rad}" fill="#3a2a4a" opacity=".12"/>
  <circle r="${rad}" fill="#fffaf2" stroke="${edge}" stroke-width="3"/>
  <circle r="${rad - 8}" fill="none" stroke="${edge}" stroke-width="2" stroke-dasharray="6 7" opacity=".7"/>`;
