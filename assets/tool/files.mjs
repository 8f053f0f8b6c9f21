// Small helpers shared by the build's stages: hashing, listing, the manifest of what was built from what.
import fs from 'node:fs';
import path from 'node:path';
import crypto from 'node:crypto';

export const hash = (...parts) => {
  const h = crypto.createHash('sha1');
  for (const p of parts) h.update(typeof p === 'string' || Buffer.isBuffer(p) ? p : JSON.stringify(p)).update('\0');
  return h.digest('hex');
};

export function listFiles(dir, test) {
  if (!fs.existsSync(dir)) return [];
  return fs.readdirSync(dir, { recursive: true, withFileTypes: true })
    .filter((d) => d.isFile() && test(d.name))
    .map((d) => path.join(d.parentPath ?? d.path, d.name))
    .sort();
}

export const allExist = (files) => files.every((f) => fs.existsSync(f));

/** A file's identity for copying: size and time are enough for files we do not change. */
export function stamp(file) {
  const s = fs.statSync(file);
  return `${s.size}:${s.mtimeMs}`;
}

/** What the last build made, kept in the output folder; a missing or unreadable one means "nothing". */
export class Manifest {
  // Output paths are kept relative to the manifest's folder, so a copied or moved asset folder
  // carries a manifest about itself. A path that would lead out of the folder (an older manifest
  // written with whole paths, then copied) is dropped with its entry, which the build then redoes:
  // a build never removes or trusts a file outside its own folder.
  constructor(file) {
    this.file = file;
    this.dir = path.dirname(path.resolve(file));
    let old = {};
    try { old = JSON.parse(fs.readFileSync(file, 'utf8')); } catch { /* a first build */ }
    this.old = this.#resolved({ sheets: {}, copies: {}, ...old });
    this.now = { sheets: {}, copies: {} };
  }

  save() {
    fs.mkdirSync(this.dir, { recursive: true });
    fs.writeFileSync(this.file, JSON.stringify(this.#relative(this.now), null, 1));
  }

  /** Output files the last build made that this one did not keep: removed sources. */
  stale() {
    const files = (m) => [
      ...Object.values(m.sheets).flatMap((s) => Object.values(s.pictures ?? {}).flatMap((p) => p.files)),
      ...Object.values(m.copies).map((c) => c.file),
    ];
    const kept = new Set(files(this.now));
    return files(this.old).filter((f) => !kept.has(f));
  }

  #inside(file) {
    const rel = path.relative(this.dir, path.resolve(this.dir, file));
    return rel !== '' && !rel.startsWith('..') && !path.isAbsolute(rel);
  }

  #resolved(m) {
    const at = (f) => path.resolve(this.dir, f);
    const sheets = {};
    for (const [rel, sheet] of Object.entries(m.sheets)) {
      const pictures = Object.entries(sheet.pictures ?? {});
      if (!pictures.every(([, p]) => (p.files ?? []).every((f) => this.#inside(f)))) continue;
      sheets[rel] = { ...sheet, pictures: Object.fromEntries(pictures.map(([n, p]) => [n, { ...p, files: p.files.map(at) }])) };
    }
    const copies = {};
    for (const [name, c] of Object.entries(m.copies)) if (this.#inside(c.file)) copies[name] = { ...c, file: at(c.file) };
    return { ...m, sheets, copies };
  }

  #relative(m) {
    const rel = (f) => path.relative(this.dir, f);
    const sheets = Object.fromEntries(Object.entries(m.sheets).map(([k, sheet]) => [k, {
      ...sheet,
      pictures: Object.fromEntries(Object.entries(sheet.pictures ?? {}).map(([n, p]) => [n, { ...p, files: p.files.map(rel) }])),
    }]));
    const copies = Object.fromEntries(Object.entries(m.copies).map(([k, c]) => [k, { ...c, file: rel(c.file) }]));
    return { ...m, sheets, copies };
  }
}
