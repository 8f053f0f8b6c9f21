// Loose objects from Noto Emoji: <use href="noto:NAME" x y width height/> becomes the icon's own
// drawing, fitted into that box. The icon set is read from the installed package, never copied.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { parseXml } from './xml.mjs';

const require = createRequire(import.meta.url);
let iconSet;

function loadSet() {
  iconSet ??= JSON.parse(fs.readFileSync(require.resolve('@iconify-json/noto/icons.json'), 'utf8'));
  return iconSet;
}

function lookup(name) {
  const set = loadSet();
  let key = name;
  const seen = new Set();
  while (!set.icons[key] && set.aliases?.[key] && !seen.has(key)) { seen.add(key); key = set.aliases[key].parent; }
  const icon = set.icons[key];
  if (!icon) return null;
  return { body: icon.body, width: icon.width ?? set.width ?? 16, height: icon.height ?? set.height ?? 16 };
}

// Icons share id names among themselves, so each placed icon gets its own prefix.
function prefixIds(body, prefix) {
  return body
    .replace(/\bid="([^"]+)"/g, `id="${prefix}$1"`)
    .replace(/url\(#([^)]+)\)/g, `url(#${prefix}$1)`)
    .replace(/href="#([^"]+)"/g, `href="#${prefix}$1"`);
}

let counter = 0;

/** Replaces a noto <use> element in place with a group holding the icon. Throws on an unknown name. */
export function expandNotoUse(el) {
  const name = (el.attrs.href ?? el.attrs['xlink:href']).slice('noto:'.length);
  const icon = lookup(name);
  if (!icon) throw new Error(`no Noto Emoji icon named "${name}"`);
  const num = (k, d) => Number(el.attrs[k] ?? d);
  const [x, y] = [num('x', 0), num('y', 0)];
  const [w, h] = [num('width', icon.width), num('height', icon.height)];
  const scale = Math.min(w / icon.width, h / icon.height);
  const dx = x + (w - icon.width * scale) / 2;
  const dy = y + (h - icon.height * scale) / 2;
  const body = prefixIds(icon.body, `noto${++counter}-`);
  const inner = parseXml(`<g transform="translate(${dx} ${dy}) scale(${scale})">${body}</g>`);
  const kept = Object.fromEntries(Object.entries(el.attrs).filter(([k]) => !['href', 'xlink:href', 'x', 'y', 'width', 'height'].includes(k)));
  el.name = 'g';
  el.attrs = kept;
  el.children = [inner];
}
