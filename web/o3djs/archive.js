// Unpacking a package: a gzip-compressed tar of a glTF scene, or a glTF JSON file by itself.
o3djs.provide('o3djs.archive');

o3djs.archive = o3djs.archive || {};

(function (archive) {
  'use strict';
  var BLOCK = 512;

  function text(bytes, start, length) {
    var end = start;
    while (end < start + length && bytes[end] !== 0) end++;
    return new TextDecoder('utf-8').decode(bytes.subarray(start, end));
  }

  function octal(bytes, start, length) {
    var value = parseInt(text(bytes, start, length).trim() || '0', 8);
    if (!isFinite(value) || value < 0) throw new Error('the package archive is damaged');
    return value;
  }

  // The regular files of a tar archive, by path.
  archive.untar = function (bytes) {
    var files = {};
    var offset = 0;
    while (offset + BLOCK <= bytes.length) {
      var header = bytes.subarray(offset, offset + BLOCK);
      if (header.every(function (b) { return b === 0; })) break;
      var name = text(header, 0, 100);
      var prefix = text(header, 345, 155);
      if (prefix) name = prefix + '/' + name;
      var size = octal(header, 124, 12);
      var type = String.fromCharCode(header[156]);
      var start = offset + BLOCK;
      if (start + size > bytes.length) throw new Error('the package archive is cut short');
      if (type === '0' || type === '\0') files[name.replace(/^\.\//, '')] = bytes.subarray(start, start + size);
      offset = start + Math.ceil(size / BLOCK) * BLOCK;
    }
    return files;
  };

  archive.gunzip = function (bytes) {
    if (typeof DecompressionStream === 'undefined') {
      return Promise.reject(new Error('this browser cannot unpack packages (no DecompressionStream)'));
    }
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer().then(
      function (buffer) { return new Uint8Array(buffer); },
      function () { throw new Error('the package is not a valid gzip archive'); });
  };

  // The files of a package, by path; a glTF JSON package becomes {"scene.gltf": bytes}.
  archive.readPackage = function (bytes) {
    if (bytes.length >= 2 && bytes[0] === 0x1f && bytes[1] === 0x8b) {
      return archive.gunzip(bytes).then(archive.untar);
    }
    var first = 0;
    while (first < bytes.length && /\s/.test(String.fromCharCode(bytes[first]))) first++;
    if (bytes[first] === 0x7b) return Promise.resolve({'scene.gltf': bytes});
    return Promise.reject(new Error('the file is not a scene package'));
  };
})(o3djs.archive);
