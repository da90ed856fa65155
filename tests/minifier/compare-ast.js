// node compare-ast.js ORIGINAL MINIFIED [script|module]: parses both files with acorn (latest
// ECMAScript) and compares their syntax trees without positions. Exit 0 when they are equal,
// 1 with the first difference on standard output, 2 when a file does not parse.
// node compare-ast.js --parse FILE [script|module]: exit 0 when the file parses, else 2.
'use strict';
const fs = require('fs');
const acorn = require('acorn');

const kPositions = new Set(['start', 'end', 'loc', 'range']);

function parse(file, sourceType) {
  try {
    return acorn.parse(fs.readFileSync(file, 'utf8'), { ecmaVersion: 'latest', sourceType, allowHashBang: true });
  } catch (error) {
    console.log(`${file}: ${error.message}`);
    process.exit(2);
  }
}

function show(value) {
  const text = JSON.stringify(value, (key, v) => (kPositions.has(key) ? undefined : v));
  return text === undefined ? String(value) : text.length > 200 ? text.slice(0, 200) + '...' : text;
}

// The path of the first difference, or null.
function difference(a, b, path) {
  if (typeof a !== typeof b || a === null || b === null || typeof a !== 'object') {
    if (Object.is(a, b) || (a instanceof RegExp && b instanceof RegExp && String(a) === String(b))) return null;
    return `${path}: ${show(a)} != ${show(b)}`;
  }
  if (a instanceof RegExp || b instanceof RegExp) return String(a) === String(b) ? null : `${path}: ${a} != ${b}`;
  const keys = new Set([...Object.keys(a), ...Object.keys(b)].filter((key) => !kPositions.has(key)));
  for (const key of keys) {
    const found = difference(a[key], b[key], `${path}.${key}`);
    if (found) return found;
  }
  return null;
}

const args = process.argv.slice(2);
if (args[0] === '--parse') {
  parse(args[1], args[2] || 'script');
  process.exit(0);
}
const sourceType = args[2] || 'script';
const found = difference(parse(args[0], sourceType), parse(args[1], sourceType), 'Program');
if (found) {
  console.log(found);
  process.exit(1);
}
