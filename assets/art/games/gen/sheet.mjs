// Small helpers for the generators of the game sheets: pictures placed at design points, the
// background group, and writing a sheet beside this folder.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const games = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

/** SVG y of a design y (design y is up from the bottom of the 768-point screen). */
export const Y = (y) => 768 - y;

/** A drawing translated so that its local origin is the design point (x, y); local y is SVG y (down). */
export const at = (x, y, body) => `<g transform="translate(${r(x)} ${r(Y(y))})">${body}</g>`;

/** A picture group: rendered alone into NAME.png, w x h points centred on the design point (x, y). */
export function picture(name, [x, y], [w, h], body, { hidden = false, crop = false } = {}) {
  const flags = `${crop ? ' data-crop=""' : ''}${hidden ? ' display="none"' : ''}`;
  return `<g id="${name}" data-at="${r(x)},${r(y)}" data-size="${w},${h}"${flags}>\n ${body}\n</g>`;
}

/** A background drawn over 1366 x 854 about the screen's centre, with its notched-screen twin. */
export const background = (name, body) => `<g id="${name}" data-bg="" data-bg-x="${name}_x">\n${body}\n</g>`;

/** A writer of sheets into `folder`, each marked as written by `generator`. */
export function sheetWriter(folder, generator) {
  return (file, comment, defs, parts) => {
    const text = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 768" stroke-linejoin="round" stroke-linecap="round">
<!-- ${comment}
     Written by gen/${generator ?? path.basename(process.argv[1] ?? 'pack1.mjs')}: change the generator and run it again, not this file. -->
<defs>
${defs}
</defs>
${parts.join('\n')}
</svg>
`;
    const out = path.join(folder, file);
    fs.mkdirSync(path.dirname(out), { recursive: true });
    fs.writeFileSync(out, text);
    return out;
  };
}

export const writeSheet = sheetWriter(games);

/** Rounds for the file: two decimals at most. */
export function r(v) { return Math.round(v * 100) / 100; }

/** A noto emoji icon fitted into the square of side s centred on the local point (cx, cy). */
export const emoji = (name, cx, cy, s, extra = '') =>
  `<use href="noto:${name}" x="${r(cx - s / 2)}" y="${r(cy - s / 2)}" width="${r(s)}" height="${r(s)}"${extra}/>`;

/** A soft shadow ellipse on the floor. */
export const floorShadow = (cx, cy, rx, ry) => `<ellipse cx="${r(cx)}" cy="${r(cy)}" rx="${r(rx)}" ry="${r(ry)}" fill="url(#floorShadow)"/>`;

/** The dark ribbon that a white title stands on (centre in design points, width in points). */
// A game's title rises 20 points on a notched screen while its background stays, so the ribbon is 12
// points taller than the text needs and centred 6 above it: the title has room in both places.
export function titleRibbon(x, y, w, h = 74) {
  h += 12;
  const sx = x - w / 2, sy = Y(y + 6) - h / 2;
  return `<g stroke-width="3">
  <path d="M${r(sx + 20)} ${r(sy + 12)}h-56l22 ${r(h / 2 - 6)}-22 ${r(h / 2 - 6)}h56z M${r(sx + w - 20)} ${r(sy + 12)}h56l-22 ${r(h / 2 - 6)} 22 ${r(h / 2 - 6)}h-56z" fill="#5b2f8f" stroke="#3f1d6b"/>
  <rect x="${r(sx)}" y="${r(sy)}" width="${w}" height="${h}" rx="${h / 2}" fill="#7a3fb5" stroke="#4d2285"/>
  <rect x="${r(sx + 8)}" y="${r(sy + 7)}" width="${w - 16}" height="${h - 14}" rx="${(h - 14) / 2}" fill="none" stroke="#c9a5f5" stroke-width="2" stroke-dasharray="2 9"/>
  <path d="M${r(sx + 30)} ${r(sy + 12)}q${r(w / 4)} -6 ${r(w / 2)} -2" fill="none" stroke="#fff" stroke-width="4" opacity=".35"/>
 </g>`;
}
