// The calm settings behind the game boards: a soft wall with a faint pattern of the game's own
// motif, a garland along the top and a floor strip, drawn over the 1366 x 854 notched area.
import { r } from './sheet.mjs';

const L = -171, T = -43, W = 1366, H = 854;

/**
 * key: a short id prefix for this sheet's own gradients and pattern.
 * wall: [top, bottom] colours; motif: SVG drawn in a 120 x 120 tile; flags: garland colours;
 * floor: [top, bottom] colours, or null for a wall that runs to the bottom.
 * A sheet that hangs its own ornament along the top passes no flags.
 */
export function calmSetting({ key, wall, motif, flags, floor = null, floorAt = 690 }) {
  const defs = `<linearGradient id="${key}Wall" x2="0" y2="1"><stop stop-color="${wall[0]}"/><stop offset="1" stop-color="${wall[1]}"/></linearGradient>
 <pattern id="${key}Motif" width="120" height="120" patternUnits="userSpaceOnUse" x="${L}" y="${T}">${motif}</pattern>
 ${floor ? `<linearGradient id="${key}Floor" x2="0" y2="1"><stop stop-color="${floor[0]}"/><stop offset="1" stop-color="${floor[1]}"/></linearGradient>` : ''}`;
  let body = `<rect x="${L}" y="${T}" width="${W}" height="${H}" fill="url(#${key}Wall)"/>
 <rect x="${L}" y="${T}" width="${W}" height="${H}" fill="url(#${key}Motif)"/>`;
  if (floor) {
    body += `\n <rect x="${L}" y="${floorAt}" width="${W}" height="${T + H - floorAt}" fill="url(#${key}Floor)"/>
 <rect x="${L}" y="${floorAt - 8}" width="${W}" height="12" fill="#fff" stroke="${floor[2] ?? '#e2b98a'}" stroke-width="3"/>`;
  }
  if (!flags) return { defs, body };
  // the garland: a string with little pennants and gold beads, sagging between pins
  let flagsSvg = '';
  const span = 171, n = Math.ceil(W / span);
  for (let i = 0; i <= n; i++) {
    const x0 = L + i * span;
    flagsSvg += `<path d="M${x0} ${T + 40}q${span / 2} 40 ${span} 0" fill="none" stroke="#fff" stroke-width="4"/>`;
    for (let k = 1; k <= 3; k++) {
      const t = k / 4, x = x0 + span * t, y = T + 40 + 40 * 2 * t * (1 - t);
      const c = flags[(i * 3 + k) % flags.length];
      flagsSvg += `<path d="M${r(x - 16)} ${r(y)}h32l-16 34z" fill="${c[0]}" stroke="${c[1]}" stroke-width="3"/>`;
    }
    flagsSvg += `<circle cx="${x0}" cy="${T + 40}" r="8" fill="url(#gold)" stroke="#cf8a12" stroke-width="3"/>`;
  }
  body += `\n <g>${flagsSvg}</g>`;
  return { defs, body };
}

/** A soft glow behind a board, so the board stands out from the wall without a hard edge. */
export const glow = (cx, cy, rx, ry) => `<ellipse cx="${r(cx)}" cy="${r(cy)}" rx="${rx}" ry="${ry}" fill="url(#glow)" opacity=".8"/>`;

export const FLAGS = [['#ff94c2', '#c2357a'], ['#d3b4fa', '#7c4cc0'], ['#ffe680', '#cf8a12'], ['#a9eee0', '#2f9e8c'], ['#9fdcff', '#3b8fc4']];
