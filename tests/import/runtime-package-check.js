// Reads packages with the scene runtime's own code (archive.js, gltf.js) and prints for each, as a
// JSON string on a line of its own, "ok" or the reason the runtime gives, as scene.js words it.
// Usage: node runtime-package-check.js RUNTIME_FOLDER PACKAGE...
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

globalThis.o3djs = {provide() {}, require() {}};
// Every image decodes, as the package check assumes.
globalThis.Image = class {
  set src(url) {
    setTimeout(() => this.onload());
  }
};
for (const name of ['math.js', 'archive.js', 'gltf.js']) {
  vm.runInThisContext(fs.readFileSync(path.join(process.argv[2], name), 'utf8'), {filename: name});
}

(async () => {
  for (const file of process.argv.slice(3)) {
    let said;
    try {
      await o3djs.gltf.load(await o3djs.archive.readPackage(new Uint8Array(fs.readFileSync(file))));
      said = 'ok';
    } catch (error) {
      said = error && error.constructor === Error ? error.message : 'the package scene could not be read';
    }
    process.stdout.write(JSON.stringify(said) + '\n');
  }
})();
