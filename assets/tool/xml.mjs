// A small XML reader and writer for our own SVG sheets: elements, attributes, text and comments.
// A bare attribute (data-crop) reads as an empty one. Text and attribute values are kept exactly as written (entities untouched), so a sheet written
// back out says what its author wrote.

export class XmlError extends Error {}

const nameChar = /[A-Za-z0-9_:.\-]/;

export function parseXml(src) {
  const root = { name: '#document', attrs: {}, children: [] };
  const stack = [root];
  let i = 0;
  const lineAt = (pos) => src.slice(0, pos).split('\n').length;
  const fail = (msg, pos = i) => { throw new XmlError(`line ${lineAt(pos)}: ${msg}`); };
  while (i < src.length) {
    const lt = src.indexOf('<', i);
    const end = lt < 0 ? src.length : lt;
    if (end > i) stack.at(-1).children.push({ text: src.slice(i, end) });
    if (lt < 0) break;
    i = lt;
    if (src.startsWith('<!--', i)) {
      const close = src.indexOf('-->', i);
      if (close < 0) fail('unclosed comment');
      stack.at(-1).children.push({ comment: src.slice(i + 4, close) });
      i = close + 3;
    } else if (src.startsWith('<?', i) || src.startsWith('<!', i)) {
      const close = src.indexOf('>', i);
      if (close < 0) fail('unclosed declaration');
      i = close + 1; // declarations and doctypes carry nothing we use
    } else if (src[i + 1] === '/') {
      const close = src.indexOf('>', i);
      const name = src.slice(i + 2, close).trim();
      const open = stack.pop();
      if (open === root || open.name !== name) fail(`</${name}> closes <${open.name}>`);
      i = close + 1;
    } else {
      let j = i + 1;
      while (j < src.length && nameChar.test(src[j])) j++;
      const el = { name: src.slice(i + 1, j), attrs: {}, children: [], line: lineAt(i) };
      if (!el.name) fail('element without a name');
      for (;;) {
        while (/\s/.test(src[j])) j++;
        if (src[j] === '/' && src[j + 1] === '>') { j += 2; stack.at(-1).children.push(el); break; }
        if (src[j] === '>') { j += 1; stack.at(-1).children.push(el); stack.push(el); break; }
        let k = j;
        while (k < src.length && nameChar.test(src[k])) k++;
        const attr = src.slice(j, k);
        if (!attr) fail(`bad attribute in <${el.name}>`, j);
        while (/\s/.test(src[k])) k++;
        if (src[k] !== '=') { el.attrs[attr] = ''; j = k; continue; } // a flag such as data-crop, written bare
        k++;
        while (/\s/.test(src[k])) k++;
        const quote = src[k];
        if (quote !== '"' && quote !== "'") fail(`attribute ${attr} is not quoted`, k);
        const close = src.indexOf(quote, k + 1);
        if (close < 0) fail(`unclosed value of ${attr}`, k);
        el.attrs[attr] = src.slice(k + 1, close);
        j = close + 1;
      }
      i = j;
    }
  }
  if (stack.length > 1) fail(`<${stack.at(-1).name}> is never closed`);
  const top = root.children.filter((c) => c.name);
  if (top.length !== 1) fail('a document needs exactly one root element');
  return top[0];
}

export function writeXml(node) {
  if (node.text !== undefined) return node.text;
  if (node.comment !== undefined) return '';
  const attrs = Object.entries(node.attrs).map(([k, v]) => ` ${k}="${v}"`).join('');
  if (!node.children.length) return `<${node.name}${attrs}/>`;
  return `<${node.name}${attrs}>${node.children.map(writeXml).join('')}</${node.name}>`;
}

export function* elements(node, ancestors = []) {
  for (const child of node.children ?? []) {
    if (!child.name) continue;
    yield [child, ancestors];
    yield* elements(child, [...ancestors, child]);
  }
}

export const clone = (node) => structuredClone(node);
