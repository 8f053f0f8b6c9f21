// A sheet is one scene or popup drawn at its place: each <g data-at="x,y" data-size="w,h"> in it is
// one picture, and each <g data-bg> a background. This module turns a sheet into render jobs: a
// stand-alone SVG body per picture holding just the shared and local defs it refers to.
import { parseXml, writeXml, elements } from './xml.mjs';
import { expandNotoUse } from './noto.mjs';

export const SCREEN = { width: 1024, height: 768 };
// Backgrounds are drawn 1366 x 854 about the screen's centre, to fill a notched screen too.
export const WIDE = { x: -171, y: -43, width: 1366, height: 854 };

const HIDING = ['display', 'visibility'];
const refPattern = /(?:href="#|url\(#)([^")]+)/g;

export class SheetError extends Error {}

/** Collects every top-level def by id, and maps nested ids to the top-level def that holds them. */
function indexDefs(root, into = new Map()) {
  for (const [el] of elements(root)) {
    if (el.name !== 'defs') continue;
    for (const def of el.children) {
      if (!def.name) continue;
      for (const [inner] of [[def], ...elements(def)]) if (inner.attrs.id) into.set(inner.attrs.id, def);
    }
  }
  return into;
}

/** The defs a drawing needs, following references between defs too. */
function neededDefs(text, defs) {
  const wanted = new Set();
  const queue = [text];
  const missing = new Set();
  while (queue.length) {
    for (const [, id] of queue.pop().matchAll(refPattern)) {
      const def = defs.get(id);
      if (!def) { missing.add(id); continue; }
      if (wanted.has(def)) continue;
      wanted.add(def);
      queue.push(writeXml(def));
    }
  }
  return { defs: [...wanted], missing };
}

const expandNoto = (node) => {
  for (const [el] of elements(node)) {
    const href = el.attrs.href ?? el.attrs['xlink:href'];
    if (el.name === 'use' && href?.startsWith('noto:')) expandNotoUse(el);
  }
};

const without = (attrs, drop) => Object.fromEntries(Object.entries(attrs).filter(([k]) => !drop(k)));
const wrapperAttrs = (attrs) => without(attrs, (k) => k === 'id' || k.startsWith('data-') || HIDING.includes(k));

function pair(value, what, where) {
  const parts = String(value).split(/[\s,]+/).map(Number);
  if (parts.length !== 2 || parts.some((n) => !Number.isFinite(n))) throw new SheetError(`${where}: ${what} "${value}" is not two numbers`);
  return parts;
}

/**
 * Reads a sheet and the palette's root, returns its pictures:
 * { name, file, body, box: {x,y,width,height} in SVG units, crop, check, hasText }.
 * `body` is everything inside the <svg> element; the renderer adds the viewBox.
 */
export function readSheet(text, paletteRoot, sheetName) {
  let root;
  try { root = parseXml(text); } catch (e) { throw new SheetError(`${sheetName}: ${e.message}`); }
  if (root.name !== 'svg') throw new SheetError(`${sheetName}: the root element is <${root.name}>, not <svg>`);
  const defs = indexDefs(paletteRoot);
  indexDefs(root, defs); // a sheet's own defs may refine the palette's
  for (const def of new Set(defs.values())) {
    try { expandNoto(def); } catch (e) { throw new SheetError(`${sheetName}: ${e.message}`); }
  }
  const rootAttrs = without(root.attrs, (k) => ['viewBox', 'width', 'height', 'x', 'y'].includes(k) || k.startsWith('xmlns'));

  const pictures = [];
  for (const [el, ancestors] of elements(root)) {
    const isBg = 'data-bg' in el.attrs;
    if (!('data-at' in el.attrs) && !isBg) continue;
    const id = el.attrs.id;
    const where = `${sheetName}: group "${id ?? `line ${el.line}`}"`;
    const outer = ancestors.find((a) => 'data-at' in a.attrs || 'data-bg' in a.attrs);
    if (outer) throw new SheetError(`${where} sits inside the picture "${outer.attrs.id}"; pictures do not nest`);
    const name = el.attrs['data-name'] ?? (id && `${id}.png`);
    if (!name) throw new SheetError(`${where} has neither an id nor a data-name`);

    const group = structuredClone(el);
    group.attrs = wrapperAttrs(group.attrs);
    try { expandNoto(group); } catch (e) { throw new SheetError(`${where}: ${e.message}`); }
    let drawing = group;
    for (const a of [...ancestors].reverse()) drawing = { name: 'g', attrs: wrapperAttrs(a.attrs), children: [drawing] };
    drawing = { name: 'g', attrs: rootAttrs, children: [drawing] };
    const drawingText = writeXml(drawing);
    const { defs: used, missing } = neededDefs(drawingText, defs);
    const localIds = new Set([...elements(group)].map(([e]) => e.attrs.id).filter(Boolean));
    const unknown = [...missing].filter((m) => !localIds.has(m));
    if (unknown.length) throw new SheetError(`${where} refers to #${unknown.join(', #')}, which no <defs> holds`);
    const body = `<defs>${used.map(writeXml).join('')}</defs>${drawingText}`;
    const hasText = /<(text|tspan)\b/.test(body);

    if (isBg) {
      pictures.push({ name, body, hasText, box: { x: 0, y: 0, ...SCREEN }, crop: true, where });
      const wide = el.attrs['data-bg-x'];
      if (wide) pictures.push({ name: `${wide}.png`, body, hasText, box: { ...WIDE }, crop: true, where });
      continue;
    }
    const [ax, ay] = pair(el.attrs['data-at'], 'data-at', where);
    const [w, h] = pair(el.attrs['data-size'] ?? '', 'data-size', where);
    if (!(w > 0 && h > 0)) throw new SheetError(`${where}: data-size must be positive`);
    const box = { x: ax - w / 2, y: SCREEN.height - ay - h / 2, width: w, height: h };
    pictures.push({ name, body, hasText, box, crop: 'data-crop' in el.attrs, where });
  }
  return pictures;
}

export function readPalette(text, fileName) {
  try {
    return parseXml(text);
  } catch (e) {
    throw new SheetError(`${fileName}: ${e.message}`);
  }
}
