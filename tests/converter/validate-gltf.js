// Validates a glTF file with the Khronos validator and prints one line:
// "<errors> <warnings> <triangles>", triangles counted over the meshes' indexed triangle primitives.
// The file's external resources are read from its folder.
'use strict';
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

async function main(file) {
  const folder = path.dirname(file);
  const bytes = new Uint8Array(fs.readFileSync(file));
  const report = await validator.validateBytes(bytes, {
    uri: path.basename(file),
    maxIssues: 100,
    externalResourceFunction: (uri) =>
      new Promise((resolve, reject) => {
        const target = path.resolve(folder, decodeURIComponent(uri));
        if (!target.startsWith(path.resolve(folder) + path.sep)) return reject(new Error('outside the folder'));
        fs.readFile(target, (error, data) => (error ? reject(error) : resolve(new Uint8Array(data))));
      }),
  });
  const gltf = JSON.parse(Buffer.from(bytes).toString('utf8'));
  let triangles = 0;
  for (const mesh of gltf.meshes || []) {
    for (const primitive of mesh.primitives) {
      if ((primitive.mode ?? 4) === 4 && primitive.indices !== undefined) {
        triangles += gltf.accessors[primitive.indices].count / 3;
      }
    }
  }
  for (const message of report.issues.messages) {
    if (message.severity <= 1) console.error(`${message.code} ${message.pointer ?? ''} ${message.message}`);
  }
  console.log(`${report.issues.numErrors} ${report.issues.numWarnings} ${triangles}`);
}

main(process.argv[2]).catch((error) => {
  console.error(String(error));
  process.exit(2);
});
