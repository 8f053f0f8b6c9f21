// Files the game takes as they are: fonts (from fonts.tsv) and particle definitions.
import fs from 'node:fs';
import path from 'node:path';
import { stamp } from './files.mjs';

export class CopyError extends Error {}

/** Reads fonts.tsv: the file name a scene asks for, the open font it gets, and why that one. */
export function readFontTable(tableFile, assetsDir) {
  const rows = [];
  fs.readFileSync(tableFile, 'utf8').split('\n').forEach((line, n) => {
    if (!line.trim() || line.startsWith('#')) return;
    const [name, source] = line.split('\t');
    if (!name || !source) throw new CopyError(`${tableFile}:${n + 1}: a row needs a name and a source, tab-separated`);
    const file = path.isAbsolute(source) ? source : path.join(assetsDir, 'node_modules', source);
    if (!fs.existsSync(file)) throw new CopyError(`${tableFile}:${n + 1}: the font for ${name}, ${file}, is not installed`);
    rows.push({ name, source: file });
  });
  return rows;
}

/** Copies each {name, source} into outDir unless the manifest shows it is already there. */
export function copyAll(items, outDir, manifest) {
  let copied = 0;
  for (const { name, source } of items) {
    const file = path.join(outDir, name);
    const id = stamp(source);
    const old = manifest.old.copies[name];
    if (!(old && old.stamp === id && old.source === source && fs.existsSync(file))) {
      fs.mkdirSync(path.dirname(file), { recursive: true });
      fs.copyFileSync(source, file);
      copied++;
    }
    manifest.now.copies[name] = { source, stamp: id, file };
  }
  return copied;
}
