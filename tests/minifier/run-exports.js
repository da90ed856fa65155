// node run-exports.js MODULE: loads a CommonJS module whose exports are zero-argument functions,
// calls each and prints one JSON object of their results by name.
'use strict';
const path = require('path');
const exported = require(path.resolve(process.argv[2]));
const results = {};
for (const name of Object.keys(exported).sort()) results[name] = exported[name]();
console.log(JSON.stringify(results));
