// Reads a source table: tab-separated, a header line naming the columns, `#` lines and blank
// lines ignored. Each row becomes an object keyed by the header; missing trailing cells are ''.
import { readFile } from 'node:fs/promises';
import path from 'node:path';

export async function readTable(file, required) {
  const name = path.basename(file);
  const lines = (await readFile(file, 'utf8')).split('\n');
  const rows = [];
  let header = null;
  lines.forEach((line, index) => {
    if (!line.trim() || line.startsWith('#')) return;
    const cells = line.split('\t');
    if (!header) {
      header = cells.map(cell => cell.trim());
      const absent = required.filter(column => !header.includes(column));
      if (absent.length) throw new Error(`${name}: no column ${absent.join(', ')}`);
      return;
    }
    if (cells.length > header.length) throw new Error(`${name}:${index + 1}: too many cells`);
    const row = Object.fromEntries(header.map((column, i) => [column, (cells[i] ?? '').trim()]));
    row.where = `${name}:${index + 1}`;
    rows.push(row);
  });
  return rows;
}
