// Reading the glTF 2.0 scene of a package into what the renderer draws: primitives with typed
// arrays and materials, each placed by its node's world matrix.
o3djs.provide('o3djs.gltf');
o3djs.require('o3djs.math');

o3djs.gltf = o3djs.gltf || {};

(function (gltf) {
  'use strict';
  var COMPONENTS = {SCALAR: 1, VEC2: 2, VEC3: 3, VEC4: 4, MAT4: 16};
  var ARRAYS = {5120: Int8Array, 5121: Uint8Array, 5122: Int16Array, 5123: Uint16Array, 5125: Uint32Array,
                5126: Float32Array};

  function fail(text) {
    throw new Error('the package scene is damaged: ' + text);
  }

  function dataUri(uri) {
    var comma = uri.indexOf(',');
    if (comma < 0 || uri.substring(0, comma).indexOf(';base64') < 0) fail('unsupported data URI');
    var binary = atob(uri.substring(comma + 1));
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  function resource(files, uri) {
    if (uri.indexOf('data:') === 0) return dataUri(uri);
    var name = decodeURIComponent(uri);
    if (!files[name]) fail('missing file ' + name);
    return files[name];
  }

  // A copy of an accessor's values as a tightly packed typed array.
  function readAccessor(json, buffers, index) {
    var accessor = json.accessors && json.accessors[index];
    if (!accessor) fail('missing accessor ' + index);
    var Type = ARRAYS[accessor.componentType];
    var components = COMPONENTS[accessor.type];
    if (!Type || !components) fail('unsupported accessor type');
    var count = accessor.count * components;
    var out = new Type(count);
    if (accessor.bufferView === undefined) return out;
    var view = json.bufferViews[accessor.bufferView];
    var buffer = buffers[view.buffer];
    var start = (view.byteOffset || 0) + (accessor.byteOffset || 0);
    var elementSize = components * Type.BYTES_PER_ELEMENT;
    var stride = view.byteStride || elementSize;
    if (start + stride * (accessor.count - 1) + elementSize > buffer.byteLength) fail('accessor beyond its buffer');
    var bytes = new Uint8Array(out.buffer);
    for (var i = 0; i < accessor.count; i++) {
      bytes.set(buffer.subarray(start + i * stride, start + i * stride + elementSize), i * elementSize);
    }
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
    var blob = new Blob([bytes], {type: mimeType || 'image/png'});
    return new Promise(function (resolve, reject) {
      var image = new Image();
      var url = URL.createObjectURL(blob);
      image.onload = function () { URL.revokeObjectURL(url); resolve(image); };
      image.onerror = function () { URL.revokeObjectURL(url); reject(new Error('an image does not decode')); };
      image.src = url;
    });
  }

  function readMaterial(json, images, index) {
    var source = (json.materials && json.materials[index]) || {};
    var pbr = source.pbrMetallicRoughness || {};
    var material = {
      baseColor: pbr.baseColorFactor || [1, 1, 1, 1],
      emissive: source.emissiveFactor || [0, 0, 0],
      shininess: 2 / Math.max(Math.pow(pbr.roughnessFactor === undefined ? 1 : pbr.roughnessFactor, 2), 1e-4) - 2,
      doubleSided: source.doubleSided === true,
      blend: source.alphaMode === 'BLEND',
      unlit: !!(source.extensions && source.extensions.KHR_materials_unlit),
      texture: null,
    };
    material.shininess = Math.min(Math.max(material.shininess, 1), 256);
    var info = pbr.baseColorTexture;
    if (info && json.textures && json.textures[info.index]) {
      var texture = json.textures[info.index];
      if (images[texture.source]) {
        material.texture = {
          image: images[texture.source],
          sampler: (json.samplers && json.samplers[texture.sampler]) || {},
          texCoord: info.texCoord || 0,
        };
      }
    }
    return material;
  }

  function readPrimitive(json, buffers, images, source) {
    if ((source.mode === undefined ? 4 : source.mode) !== 4) return null;
    var attributes = source.attributes || {};
    if (attributes.POSITION === undefined) return null;
    var positions = readAccessor(json, buffers, attributes.POSITION);
    var indices;
    if (source.indices !== undefined) {
      indices = readAccessor(json, buffers, source.indices);
    } else {
      indices = new Uint32Array(positions.length / 3);
      for (var i = 0; i < indices.length; i++) indices[i] = i;
    }
    var vertexCount = positions.length / 3;
    for (var k = 0; k < indices.length; k++) {
      if (indices[k] >= vertexCount) fail('an index beyond its vertices');
    }
    var material = readMaterial(json, images, source.material);
    var texCoordName = 'TEXCOORD_' + (material.texture ? material.texture.texCoord : 0);
    var primitive = {
      positions: positions,
      indices: indices instanceof Uint32Array || indices instanceof Uint16Array ? indices : new Uint32Array(indices),
      normals: attributes.NORMAL !== undefined ? readAccessor(json, buffers, attributes.NORMAL) : null,
      texCoords: material.texture && attributes[texCoordName] !== undefined ?
        readAccessor(json, buffers, attributes[texCoordName]) : null,
      colors: attributes.COLOR_0 !== undefined ? readAccessor(json, buffers, attributes.COLOR_0) : null,
      material: material,
    };
    if (primitive.colors && primitive.colors.length === vertexCount * 3) {
      var rgba = new Float32Array(vertexCount * 4);
      for (var v = 0; v < vertexCount; v++) rgba.set([primitive.colors[v * 3], primitive.colors[v * 3 + 1], primitive.colors[v * 3 + 2], 1], v * 4);
      primitive.colors = rgba;
    } else if (primitive.colors && !(primitive.colors instanceof Float32Array)) {
      primitive.colors = null;  // normalised integer colours are not used by our packages
    }
    if (!primitive.texCoords) material.texture = null;
    if (!primitive.normals && !material.unlit) primitive.normals = computeNormals(positions, primitive.indices);
    return primitive;
  }

  function nodeMatrix(node) {
    if (node.matrix) return new Float32Array(node.matrix);
    return o3djs.math.fromTRS(node.translation || [0, 0, 0], node.rotation || [0, 0, 0, 1], node.scale || [1, 1, 1]);
  }

  // The scene to draw: {draws: [{primitive, matrix}], min: [x,y,z], max: [x,y,z], largeIndices}.
  gltf.load = function (files) {
    var json;
    try {
      json = JSON.parse(new TextDecoder('utf-8').decode(files['scene.gltf'] || fail('no scene.gltf')));
    } catch (e) {
      return Promise.reject(e.message.indexOf('damaged') >= 0 ? e : new Error('the package scene is not valid JSON'));
    }
    if (!json.asset || String(json.asset.version).charAt(0) !== '2') {
      return Promise.reject(new Error('the package scene is not glTF 2.0'));
    }
    var buffers;
    try {
      buffers = (json.buffers || []).map(function (buffer) { return resource(files, buffer.uri || ''); });
    } catch (e) {
      return Promise.reject(e);
    }
    return Promise.all((json.images || []).map(function (image) {
      return decodeImage(resource(files, image.uri || ''), image.mimeType).catch(function () { return null; });
    })).then(function (images) {
      var meshes = (json.meshes || []).map(function (mesh) {
        return mesh.primitives.map(function (p) { return readPrimitive(json, buffers, images, p); })
          .filter(function (p) { return p !== null; });
      });
      var scene = {draws: [], min: [Infinity, Infinity, Infinity], max: [-Infinity, -Infinity, -Infinity],
                   largeIndices: false};
      var visit = function (index, parent, depth) {
        var node = json.nodes[index];
        if (!node || depth > 256) fail('bad node hierarchy');
        var matrix = o3djs.math.multiply(parent, nodeMatrix(node));
        (node.mesh !== undefined ? meshes[node.mesh] || [] : []).forEach(function (primitive) {
          scene.draws.push({primitive: primitive, matrix: matrix});
          scene.largeIndices = scene.largeIndices || primitive.indices instanceof Uint32Array;
          for (var i = 0; i < primitive.positions.length; i += 3) {
            var p = o3djs.math.transformPoint(matrix, primitive.positions.subarray(i, i + 3));
            for (var k = 0; k < 3; k++) {
              scene.min[k] = Math.min(scene.min[k], p[k]);
              scene.max[k] = Math.max(scene.max[k], p[k]);
            }
          }
        });
        (node.children || []).forEach(function (child) { visit(child, matrix, depth + 1); });
      };
      var roots = json.scenes ? json.scenes[json.scene || 0].nodes || [] : [];
      roots.forEach(function (root) { visit(root, o3djs.math.identity(), 0); });
      if (scene.draws.length === 0) fail('it holds no geometry');
      return scene;
    });
  };
})(o3djs.gltf);
