// Reading the glTF 2.0 scene of a package into what the renderer draws: primitives with typed
// arrays and materials, each placed by its node's world matrix. Every reference and value the
// drawing relies on is checked first, so a damaged scene is refused with a message that says so.
o3djs.provide('o3djs.gltf');
o3djs.require('o3djs.math');

o3djs.gltf = o3djs.gltf || {};

(function (gltf) {
  'use strict';
  var COMPONENTS = {SCALAR: 1, VEC2: 2, VEC3: 3, VEC4: 4, MAT4: 16};
  var ARRAYS = {5120: Int8Array, 5121: Uint8Array, 5122: Int16Array, 5123: Uint16Array, 5125: Uint32Array,
                5126: Float32Array};
  var FLOAT = 5126;
  var INDEX_TYPES = [5121, 5123, 5125];
  var MAX_ACCESSOR_BYTES = 256 * 1024 * 1024;
  var MAX_NODE_VISITS = 100000;

  function fail(text) {
    throw new Error('the package scene is damaged: ' + text);
  }

  function own(table, key) {
    return Object.prototype.hasOwnProperty.call(table, key) ? table[key] : undefined;
  }

  function isObject(value) {
    return value !== null && typeof value === 'object' && !Array.isArray(value);
  }

  function isIndex(value) {
    return Number.isInteger(value) && value >= 0;
  }

  // A list the scene may leave out; [] when it does.
  function list(value, what) {
    if (value === undefined) return [];
    if (!Array.isArray(value)) fail(what + ' is not a list');
    return value;
  }

  // An object from one of the scene's top-level lists, by index.
  function entry(json, listName, index, what) {
    var items = list(json[listName], listName);
    if (!isIndex(index) || !isObject(items[index])) fail(what + ' ' + index + ' is missing');
    return items[index];
  }

  // `count` finite numbers, or the fallback when the value is left out.
  function numbers(value, count, what, fallback) {
    if (value === undefined) return fallback;
    var valid = Array.isArray(value) && value.length === count &&
      value.every(function (n) { return typeof n === 'number' && isFinite(n); });
    if (!valid) fail(what + ' is not ' + count + ' numbers');
    return value;
  }

  function number(value, what, fallback) {
    if (value === undefined) return fallback;
    if (typeof value !== 'number' || !isFinite(value)) fail(what + ' is not a number');
    return value;
  }

  function dataUri(uri) {
    var comma = uri.indexOf(',');
    if (comma < 0 || uri.substring(0, comma).indexOf(';base64') < 0) fail('unsupported data URI');
    var binary;
    try {
      binary = atob(uri.substring(comma + 1));
    } catch (e) {
      fail('a data URI does not hold base64 text');
    }
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  function resource(files, uri, what) {
    if (typeof uri !== 'string' || uri === '') fail(what + ' names no file');
    if (uri.indexOf('data:') === 0) return dataUri(uri);
    var name;
    try {
      name = decodeURIComponent(uri);
    } catch (e) {
      fail(what + ' names a file badly: ' + uri);
    }
    if (!own(files, name)) fail('missing file ' + name);
    return files[name];
  }

  // A copy of an accessor's values as a tightly packed typed array, checked against what the
  // caller takes: allowed component types and element types.
  function readAccessor(json, buffers, index, what, componentTypes, types) {
    var accessor = entry(json, 'accessors', index, 'accessor');
    var Type = own(ARRAYS, accessor.componentType);
    var components = own(COMPONENTS, accessor.type);
    if (!Type || !components) fail('accessor ' + index + ' has an unknown type');
    if (componentTypes.indexOf(accessor.componentType) < 0 || types.indexOf(accessor.type) < 0) {
      fail(what + ' cannot be ' + accessor.type + ' of type ' + accessor.componentType);
    }
    if (!isIndex(accessor.count) || accessor.count === 0) fail('accessor ' + index + ' has no valid count');
    var elementSize = components * Type.BYTES_PER_ELEMENT;
    if (accessor.count * elementSize > MAX_ACCESSOR_BYTES) fail('accessor ' + index + ' is too large');
    if (accessor.bufferView === undefined) return new Type(accessor.count * components);
    var view = entry(json, 'bufferViews', accessor.bufferView, 'buffer view');
    if (!isIndex(view.buffer) || view.buffer >= buffers.length) fail('buffer ' + view.buffer + ' is missing');
    var buffer = buffers[view.buffer];
    var viewStart = view.byteOffset === undefined ? 0 : view.byteOffset;
    var viewLength = view.byteLength === undefined ? buffer.byteLength - viewStart : view.byteLength;
    var offset = accessor.byteOffset === undefined ? 0 : accessor.byteOffset;
    var stride = view.byteStride === undefined ? elementSize : view.byteStride;
    if (!isIndex(viewStart) || !isIndex(viewLength) || !isIndex(offset) || !isIndex(stride) || stride < elementSize) {
      fail('buffer view ' + accessor.bufferView + ' has bad offsets');
    }
    if (viewStart + viewLength > buffer.byteLength) fail('buffer view ' + accessor.bufferView + ' is beyond its buffer');
    if (offset + stride * (accessor.count - 1) + elementSize > viewLength) fail('accessor ' + index + ' is beyond its buffer');
    var out = new Type(accessor.count * components);
    var bytes = new Uint8Array(out.buffer);
    var start = viewStart + offset;
    for (var i = 0; i < accessor.count; i++) {
      bytes.set(buffer.subarray(start + i * stride, start + i * stride + elementSize), i * elementSize);
    }
    return out;
  }

  // Float values of integer data, scaled to 0..1 or -1..1 when the accessor says normalized.
  function asFloats(values, json, index) {
    if (values instanceof Float32Array) return values;
    var normalized = json.accessors[index].normalized === true;
    var scale = {Uint8Array: 255, Int8Array: 127, Uint16Array: 65535, Int16Array: 32767}[values.constructor.name];
    var out = new Float32Array(values.length);
    for (var i = 0; i < values.length; i++) out[i] = normalized ? Math.max(values[i] / scale, -1) : values[i];
    return out;
  }

  // Smooth normals for a mesh drawn lit that has none.
  function computeNormals(positions, indices) {
    var normals = new Float32Array(positions.length);
    for (var t = 0; t + 2 < indices.length; t += 3) {
      var a = indices[t] * 3, b = indices[t + 1] * 3, c = indices[t + 2] * 3;
      var e1 = [positions[b] - positions[a], positions[b + 1] - positions[a + 1], positions[b + 2] - positions[a + 2]];
      var e2 = [positions[c] - positions[a], positions[c + 1] - positions[a + 1], positions[c + 2] - positions[a + 2]];
      var n = o3djs.math.cross(e1, e2);
      [a, b, c].forEach(function (v) {
        normals[v] += n[0];
        normals[v + 1] += n[1];
        normals[v + 2] += n[2];
      });
    }
    for (var i = 0; i < normals.length; i += 3) {
      var unit = o3djs.math.normalize([normals[i], normals[i + 1], normals[i + 2]]);
      normals.set(unit[0] || unit[1] || unit[2] ? unit : [0, 1, 0], i);
    }
    return normals;
  }

  // An image element from a blob URL: its loading keeps the page busy until it is decoded.
  function decodeImage(bytes, mimeType) {
    var blob = new Blob([bytes], {type: typeof mimeType === 'string' ? mimeType : 'image/png'});
    return new Promise(function (resolve, reject) {
      var image = new Image();
      var url = URL.createObjectURL(blob);
      image.onload = function () { URL.revokeObjectURL(url); resolve(image); };
      image.onerror = function () { URL.revokeObjectURL(url); reject(new Error('an image does not decode')); };
      image.src = url;
    });
  }

  function readMaterial(json, images, index) {
    var source = index === undefined ? {} : entry(json, 'materials', index, 'material');
    var what = 'material ' + index;
    var pbr = source.pbrMetallicRoughness === undefined ? {} : source.pbrMetallicRoughness;
    if (!isObject(pbr)) fail(what + ' has bad colours');
    var roughness = number(pbr.roughnessFactor, what + ' roughness', 1);
    var material = {
      baseColor: numbers(pbr.baseColorFactor, 4, what + ' colour', [1, 1, 1, 1]),
      emissive: numbers(source.emissiveFactor, 3, what + ' emission', [0, 0, 0]),
      shininess: 2 / Math.max(Math.pow(roughness, 2), 1e-4) - 2,
      doubleSided: source.doubleSided === true,
      blend: source.alphaMode === 'BLEND',
      unlit: isObject(source.extensions) && isObject(source.extensions.KHR_materials_unlit),
      texture: null,
    };
    material.shininess = Math.min(Math.max(material.shininess, 1), 256);
    var info = pbr.baseColorTexture;
    if (info !== undefined) {
      if (!isObject(info)) fail(what + ' has a bad texture');
      var texture = entry(json, 'textures', info.index, 'texture');
      var texCoord = info.texCoord === undefined ? 0 : info.texCoord;
      if (!isIndex(texCoord)) fail(what + ' has a bad texture coordinate set');
      var sampler = texture.sampler === undefined ? {} : entry(json, 'samplers', texture.sampler, 'sampler');
      if (texture.source !== undefined) entry(json, 'images', texture.source, 'image');
      if (images[texture.source]) {
        material.texture = {image: images[texture.source], sampler: sampler, texCoord: texCoord};
      }
    }
    return material;
  }

  // Indices for WebGL: 8-bit ones widened to 16 bits only, so WebGL 1 draws them without the
  // 32-bit index extension; a primitive without indices gets the smallest type that fits.
  function drawIndices(indices, vertexCount) {
    if (indices instanceof Uint8Array) return new Uint16Array(indices);
    if (indices) return indices;
    var Type = vertexCount <= 65536 ? Uint16Array : Uint32Array;
    var generated = new Type(vertexCount);
    for (var i = 0; i < vertexCount; i++) generated[i] = i;
    return generated;
  }

  function readPrimitive(json, buffers, images, source, what) {
    if (!isObject(source)) fail(what + ' is not an object');
    var mode = source.mode === undefined ? 4 : source.mode;
    if (!isIndex(mode) || mode > 6) fail(what + ' has an unknown mode');
    if (mode !== 4) return null;
    var attributes = source.attributes === undefined ? {} : source.attributes;
    if (!isObject(attributes)) fail(what + ' has bad attributes');
    if (attributes.POSITION === undefined) return null;
    var positions = readAccessor(json, buffers, attributes.POSITION, what + ' positions', [FLOAT], ['VEC3']);
    var vertexCount = positions.length / 3;
    for (var p = 0; p < positions.length; p++) {
      if (!isFinite(positions[p])) fail(what + ' has a position that is not a finite number');
    }
    var read = function (name, componentTypes, types) {
      if (attributes[name] === undefined) return null;
      var values = readAccessor(json, buffers, attributes[name], what + ' ' + name, componentTypes, types);
      var count = json.accessors[attributes[name]].count;
      if (count !== vertexCount) fail(what + ' has ' + count + ' ' + name + ' values for ' + vertexCount + ' vertices');
      return asFloats(values, json, attributes[name]);
    };
    var indices = null;
    if (source.indices !== undefined) {
      indices = readAccessor(json, buffers, source.indices, what + ' indices', INDEX_TYPES, ['SCALAR']);
      for (var k = 0; k < indices.length; k++) {
        if (indices[k] >= vertexCount) fail('an index beyond its vertices');
      }
    }
    var material = readMaterial(json, images, source.material);
    var texCoordName = 'TEXCOORD_' + (material.texture ? material.texture.texCoord : 0);
    var primitive = {
      positions: positions,
      indices: drawIndices(indices, vertexCount),
      normals: read('NORMAL', [FLOAT], ['VEC3']),
      texCoords: material.texture ? read(texCoordName, [FLOAT, 5121, 5123], ['VEC2']) : null,
      colors: read('COLOR_0', [FLOAT, 5121, 5123], ['VEC3', 'VEC4']),
      material: material,
    };
    if (primitive.colors && primitive.colors.length === vertexCount * 3) {
      var rgba = new Float32Array(vertexCount * 4);
      for (var v = 0; v < vertexCount; v++) rgba.set([primitive.colors[v * 3], primitive.colors[v * 3 + 1], primitive.colors[v * 3 + 2], 1], v * 4);
      primitive.colors = rgba;
    }
    if (!primitive.texCoords) material.texture = null;
    if (!primitive.normals && !material.unlit) primitive.normals = computeNormals(positions, primitive.indices);
    return primitive;
  }

  function nodeMatrix(node, index) {
    var what = 'node ' + index;
    if (node.matrix !== undefined) return new Float32Array(numbers(node.matrix, 16, what + ' matrix'));
    return o3djs.math.fromTRS(numbers(node.translation, 3, what + ' translation', [0, 0, 0]),
                              numbers(node.rotation, 4, what + ' rotation', [0, 0, 0, 1]),
                              numbers(node.scale, 3, what + ' scale', [1, 1, 1]));
  }

  function readJson(files) {
    if (!own(files, 'scene.gltf')) fail('no scene.gltf');
    var json;
    try {
      json = JSON.parse(new TextDecoder('utf-8').decode(files['scene.gltf']));
    } catch (e) {
      throw new Error('the package scene is not valid JSON');
    }
    if (!isObject(json) || !isObject(json.asset) || String(json.asset.version).charAt(0) !== '2') {
      throw new Error('the package scene is not glTF 2.0');
    }
    return json;
  }

  // The scene to draw: {draws: [{primitive, matrix}], min: [x,y,z], max: [x,y,z], largeIndices}.
  gltf.load = function (files) {
    var json, buffers, images;
    try {
      json = readJson(files);
      buffers = list(json.buffers, 'buffers').map(function (buffer, index) {
        if (!isObject(buffer)) fail('buffer ' + index + ' is not an object');
        return resource(files, buffer.uri, 'buffer ' + index);
      });
      images = list(json.images, 'images').map(function (image, index) {
        if (!isObject(image)) fail('image ' + index + ' is not an object');
        if (image.uri === undefined) return null;  // images inside buffers are not drawn
        return decodeImage(resource(files, image.uri, 'image ' + index), image.mimeType).catch(function () {
          return null;
        });
      });
    } catch (e) {
      return Promise.reject(e);
    }
    return Promise.all(images).then(function (images) {
      var meshes = list(json.meshes, 'meshes').map(function (mesh, m) {
        if (!isObject(mesh) || !Array.isArray(mesh.primitives)) fail('mesh ' + m + ' has no primitives');
        return mesh.primitives.map(function (p, i) {
          return readPrimitive(json, buffers, images, p, 'mesh ' + m + ' primitive ' + i);
        }).filter(function (p) { return p !== null; });
      });
      var scene = {draws: [], min: [Infinity, Infinity, Infinity], max: [-Infinity, -Infinity, -Infinity],
                   largeIndices: false};
      var visits = 0;
      var visit = function (index, parent, depth) {
        var node = entry(json, 'nodes', index, 'node');
        if (depth > 256 || ++visits > MAX_NODE_VISITS) fail('bad node hierarchy');
        var matrix = o3djs.math.multiply(parent, nodeMatrix(node, index));
        if (node.mesh !== undefined && (!isIndex(node.mesh) || node.mesh >= meshes.length)) {
          fail('mesh ' + node.mesh + ' is missing');
        }
        (node.mesh !== undefined ? meshes[node.mesh] : []).forEach(function (primitive) {
          scene.draws.push({primitive: primitive, matrix: matrix});
          scene.largeIndices = scene.largeIndices || primitive.indices instanceof Uint32Array;
          for (var i = 0; i < primitive.positions.length; i += 3) {
            var p = o3djs.math.transformPoint(matrix, primitive.positions.subarray(i, i + 3));
            for (var k = 0; k < 3; k++) {
              if (!isFinite(p[k])) fail('node ' + index + ' places its mesh at no finite position');
              scene.min[k] = Math.min(scene.min[k], p[k]);
              scene.max[k] = Math.max(scene.max[k], p[k]);
            }
          }
        });
        list(node.children, 'node ' + index + ' children').forEach(function (child) { visit(child, matrix, depth + 1); });
      };
      if (json.scenes !== undefined || json.scene !== undefined) {
        var root = entry(json, 'scenes', json.scene === undefined ? 0 : json.scene, 'scene');
        list(root.nodes, 'the scene nodes').forEach(function (node) { visit(node, o3djs.math.identity(), 0); });
      }
      if (scene.draws.length === 0) fail('it holds no geometry');
      return scene;
    });
  };
})(o3djs.gltf);
