// Renders one picture: the spill check, then 1 px and 2 px a point. Runs inside a worker thread.
import fs from 'node:fs';
import path from 'node:path';
import { Resvg } from '@resvg/resvg-js';

// A drawing may leave its box by this much before it counts as spilling: antialiasing of an edge
// laid exactly on the box, and blur tails too faint to see.
const EDGE_PX = 1;
const FAINT_ALPHA = 6;

const svgFor = (body, { x, y, width, height }, zoom) =>
  `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="${x} ${y} ${width} ${height}" ` +
  `width="${Math.round(width * zoom)}" height="${Math.round(height * zoom)}">${body}</svg>`;

function render(svg, fonts) {
  const options = {
    fitTo: { mode: 'original' },
    font: fonts.length ? { fontFiles: fonts, loadSystemFonts: false, defaultFontFamily: 'Fredoka' } : { loadSystemFonts: false },
    shapeRendering: 2,
    textRendering: 1,
    imageRendering: 0,
  };
  return new Resvg(svg, options).render();
}

// The check looks this far around the box: a drawing reaching further is reported as "at least".
const padFor = (box) => Math.ceil(Math.max(box.width, box.height, 64));

/** How far (in points) the drawing reaches out of its box, or 0. */
function spill(picture, fonts) {
  const { box } = picture;
  const pad = padFor(box);
  const wide = { x: box.x - pad, y: box.y - pad, width: box.width + 2 * pad, height: box.height + 2 * pad };
  const image = render(svgFor(picture.body, wide, 1), fonts);
  const { width, height, pixels } = image;
  const inside = (px, py) => px >= pad - EDGE_PX && px < pad + box.width + EDGE_PX && py >= pad - EDGE_PX && py < pad + box.height + EDGE_PX;
  let worst = 0;
  for (let py = 0; py < height; py++) {
    for (let px = 0; px < width; px++) {
      if (pixels[(py * width + px) * 4 + 3] <= FAINT_ALPHA || inside(px, py)) continue;
      const out = Math.max(pad - px, px + 1 - pad - box.width, pad - py, py + 1 - pad - box.height);
      worst = Math.max(worst, out);
    }
  }
  return worst;
}

export function renderPicture(picture, outDir, fonts) {
  const used = picture.hasText ? fonts : [];
  if (!picture.crop) {
    const out = spill(picture, used);
    const reach = out >= padFor(picture.box) ? `at least ${out}` : out;
    if (out > 0) throw new Error(`${picture.where} spills ${reach} points out of its ${picture.box.width} x ${picture.box.height} box (add data-crop to cut it)`);
  }
  const files = [];
  for (const [zoom, dir] of [[1, outDir], [2, path.join(outDir, '2x')]]) {
    const file = path.join(dir, picture.name);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, render(svgFor(picture.body, picture.box, zoom), used).asPng());
    files.push(file);
  }
  return files;
}
