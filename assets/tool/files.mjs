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
  constructor(file) {
    this.file = file;
    let old = {};
    try { old = JSON.parse(fs.readFileSync(file, 'utf8')); } catch { /* a first build */ }
    this.old = { sheets: {}, copies: {}, ...old };
    this.now = { sheets: {}, copies: {} };
  }

  save() {
    fs.mkdirSync(path.dirname(this.file), { recursive: true });
    fs.writeFileSync(this.file, JSON.stringify(this.now, null, 1));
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
}
