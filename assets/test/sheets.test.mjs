// The sheet conventions: where a picture's box lies, what a sheet may and may not do, how it renders.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { readSheet, readPalette } from '../tool/sheets.mjs';
import { renderPicture } from '../tool/render.mjs';
import { Resvg } from '@resvg/resvg-js';

const palette = readPalette('<svg xmlns="http://www.w3.org/2000/svg"><defs><linearGradient id="rose"><stop stop-color="#f9c"/></linearGradient></defs></svg>', 'palette.svg');
const sheet = (body) => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 768">${body}</svg>`;
const pngSize = (file) => { const b = fs.readFileSync(file); return [b.readUInt32BE(16), b.readUInt32BE(20)]; };
const tmp = () => fs.mkdtempSync(path.join(os.tmpdir(), 'sheets-'));

test('boxes, names and backgrounds follow the sheet conventions', () => {
  const pictures = readSheet(sheet(`
    <g id="A_Bed" data-at="316,205" data-size="580,370"><rect x="100" y="400" width="10" height="10"/></g>
    <g id="ignored" data-name="images/btn_basic.png" data-at="100,100" data-size="20,10" display="none"><circle r="1"/></g>
    <g id="A_Bg" data-bg data-bg-x="A_Bg_x"><rect width="1024" height="768" fill="url(#rose)"/></g>
    <g id="A_Plain" data-bg=""><rect width="10" height="10"/></g>`), palette, 'a.svg');
  const byName = Object.fromEntries(pictures.map((p) => [p.name, p]));
  const cases = [
    // name, box in SVG units (y down from the top of the 1024 x 768 view)
    ['A_Bed.png', { x: 26, y: 378, width: 580, height: 370 }],
    ['images/btn_basic.png', { x: 90, y: 663, width: 20, height: 10 }],
    ['A_Bg.png', { x: 0, y: 0, width: 1024, height: 768 }],
    ['A_Bg_x.png', { x: -171, y: -43, width: 1366, height: 854 }],
    ['A_Plain.png', { x: 0, y: 0, width: 1024, height: 768 }],
  ];
  assert.deepEqual(Object.keys(byName).sort(), cases.map(([n]) => n).sort());
  for (const [name, box] of cases) assert.deepEqual(byName[name].box, box, name);
  assert.doesNotMatch(byName['images/btn_basic.png'].body, /display/, 'a hidden frame is shown when rendered alone');
  assert.match(byName['A_Bg.png'].body, /<linearGradient id="rose"/, 'palette defs are inlined where used');
  assert.doesNotMatch(byName['A_Bed.png'].body, /linearGradient/, 'unused defs are left out');
});

test('sheet faults are refused with the sheet and group named', () => {
  const cases = [
    [`<g id="Outer" data-at="1,1" data-size="2,2"><g id="Inner" data-at="1,1" data-size="2,2"/></g>`, /b\.svg: group "Inner" sits inside the picture "Outer"/],
    [`<g id="Lost" data-at="1,1" data-size="2,2"><rect fill="url(#nowhere)"/></g>`, /b\.svg: group "Lost" refers to #nowhere/],
    [`<g id="Flat" data-at="1,1"><rect/></g>`, /b\.svg: group "Flat": data-size "" is not two numbers/],
    [`<g id="Toy" data-at="1,1" data-size="2,2"><use href="noto:no-such-thing" width="2" height="2"/></g>`, /b\.svg: group "Toy": no Noto Emoji icon named "no-such-thing"/],
    [`<g id="Open" data-at="1,1" data-size="2,2">`, /b\.svg: line 1: <\/svg> closes <g>/],
  ];
  for (const [body, message] of cases) assert.throws(() => readSheet(sheet(body), palette, 'b.svg'), message);
});

test('Noto icons are placed in their box, each with ids of its own', () => {
  const [bear] = readSheet(sheet(`<g id="Bears" data-at="512,384" data-size="300,200">
    <use href="noto:teddy-bear" x="400" y="300" width="100" height="100"/><use href="noto:crown" x="520" y="300" width="100" height="100"/></g>`), palette, 'c.svg');
  assert.doesNotMatch(bear.body, /noto:/);
  const ids = [...bear.body.matchAll(/ id="([^"]+)"/g)].map((m) => m[1]);
  assert.equal(new Set(ids).size, ids.length, 'no id is defined twice');
  for (const [, ref] of bear.body.matchAll(/url\(#([^)]+)\)/g)) assert.ok(ids.includes(ref), `#${ref} resolves`);
});

test('a picture renders where it stands at 1x and 2x, and a spill fails unless cropped', () => {
  const out = tmp();
  const body = (extra) => sheet(`<g id="Red" data-at="100,668" data-size="40,20" ${extra}><rect x="80" y="90" width="20" height="20" fill="#f00"/></g>`);
  const [red] = readSheet(body(''), palette, 'd.svg');
  renderPicture(red, out, []);
  assert.deepEqual(pngSize(path.join(out, 'Red.png')), [40, 20]);
  assert.deepEqual(pngSize(path.join(out, '2x/Red.png')), [80, 40]);
  // The square fills the left half of the box: x 80..120 holds the square at 80..100.
  const pixels = new Resvg(`<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><image href="data:image/png;base64,${fs.readFileSync(path.join(out, 'Red.png')).toString('base64')}" width="40" height="20"/></svg>`).render().pixels;
  const alpha = (x, y) => pixels[(y * 40 + x) * 4 + 3];
  assert.equal(alpha(5, 10), 255);
  assert.equal(alpha(30, 10), 0);

  const [spilling] = readSheet(body('').replace('width="20"', 'width="80"'), palette, 'd.svg');
  assert.throws(() => renderPicture(spilling, out, []), /d\.svg: group "Red" spills 40 points out of its 40 x 20 box/);
  const [cropped] = readSheet(body('data-crop').replace('width="20"', 'width="80"'), palette, 'd.svg');
  renderPicture(cropped, out, []);
  assert.deepEqual(pngSize(path.join(out, 'Red.png')), [40, 20]);
});
