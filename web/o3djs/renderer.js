// Drawing a loaded scene with WebGL: buffers, textures and shader variants per primitive.
o3djs.provide('o3djs.renderer');
o3djs.require('o3djs.math');
o3djs.require('o3djs.shaders');

o3djs.renderer = o3djs.renderer || {};

(function (renderer) {
  'use strict';
  var ATTRIBUTES = {position: 0, normal: 1, texCoord: 2, color: 3};

  function Renderer(gl) {
    this.gl = gl;
    this.webgl2 = typeof WebGL2RenderingContext !== 'undefined' && gl instanceof WebGL2RenderingContext;
    this.uint32Indices = this.webgl2 || !!gl.getExtension('OES_element_index_uint');
    this.programs = {};
    this.scene = null;
  }

  Renderer.prototype.program = function (defines) {
    var key = defines.join(' ');
    if (!this.programs[key]) {
      var gl = this.gl;
      var program = o3djs.shaders.createProgram(gl, 'lit', defines);
      var uniforms = {};
      ['model', 'view', 'projection', 'normalMatrix', 'baseColor', 'emissive', 'shininess', 'baseColorTexture']
        .forEach(function (name) { uniforms[name] = gl.getUniformLocation(program, name); });
      var attributes = {};
      Object.keys(ATTRIBUTES).forEach(function (name) { attributes[name] = gl.getAttribLocation(program, name); });
      this.programs[key] = {program: program, uniforms: uniforms, attributes: attributes};
    }
    return this.programs[key];
  };

  function isPowerOfTwo(n) { return (n & (n - 1)) === 0; }

  Renderer.prototype.uploadTexture = function (texture) {
    var gl = this.gl;
    var handle = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, handle);
    gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, texture.image);
    var image = texture.image;
    var canMipmap = this.webgl2 || (isPowerOfTwo(image.width) && isPowerOfTwo(image.height));
    var sampler = texture.sampler;
    var minFilter = sampler.minFilter || gl.LINEAR_MIPMAP_LINEAR;
    var usesMipmaps = minFilter !== gl.LINEAR && minFilter !== gl.NEAREST;
    if (usesMipmaps && !canMipmap) minFilter = gl.LINEAR;
    else if (usesMipmaps) gl.generateMipmap(gl.TEXTURE_2D);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, minFilter);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, sampler.magFilter || gl.LINEAR);
    var wrap = function (mode) { return canMipmap ? mode || gl.REPEAT : gl.CLAMP_TO_EDGE; };
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, wrap(sampler.wrapS));
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, wrap(sampler.wrapT));
    return handle;
  };

  function arrayBuffer(gl, data) {
    var buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
    gl.bufferData(gl.ARRAY_BUFFER, data, gl.STATIC_DRAW);
    return buffer;
  }

  Renderer.prototype.upload = function (primitive) {
    var gl = this.gl;
    var material = primitive.material;
    var defines = [];
    if (primitive.normals && !material.unlit) defines.push('HAS_NORMALS');
    if (material.texture) defines.push('HAS_TEXTURE');
    if (primitive.colors) defines.push('HAS_COLORS');
    if (material.unlit) defines.push('UNLIT');
    if (material.doubleSided) defines.push('DOUBLE_SIDED');
    var indexBuffer = gl.createBuffer();
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, indexBuffer);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, primitive.indices, gl.STATIC_DRAW);
    return {
      program: this.program(defines),
      position: arrayBuffer(gl, primitive.positions),
      normal: defines.indexOf('HAS_NORMALS') >= 0 ? arrayBuffer(gl, primitive.normals) : null,
      texCoord: material.texture ? arrayBuffer(gl, primitive.texCoords) : null,
      color: primitive.colors ? arrayBuffer(gl, primitive.colors) : null,
      texture: material.texture ? this.uploadTexture(material.texture) : null,
      indices: indexBuffer,
      indexType: primitive.indices instanceof Uint32Array ? gl.UNSIGNED_INT : gl.UNSIGNED_SHORT,
      count: primitive.indices.length,
    };
  };

  // Throws when the scene needs what this context cannot do.
  Renderer.prototype.setScene = function (scene) {
    if (scene.largeIndices && !this.uint32Indices) {
      throw new Error('the scene is larger than this browser can draw (it needs 32-bit indices)');
    }
    var self = this;
    var uploads = new Map();
    scene.draws.forEach(function (draw) {
      if (!uploads.has(draw.primitive)) uploads.set(draw.primitive, self.upload(draw.primitive));
      draw.gpu = uploads.get(draw.primitive);
      draw.normalMatrix = null;
    });
    // Opaque first, then blended.
    scene.draws.sort(function (a, b) { return a.primitive.material.blend - b.primitive.material.blend; });
    this.scene = scene;
  };

  function bindAttribute(gl, location, buffer, size) {
    if (location < 0 || !buffer) return;
    gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
    gl.enableVertexAttribArray(location);
    gl.vertexAttribPointer(location, size, gl.FLOAT, false, 0, 0);
  }

  Renderer.prototype.draw = function (view, projection, background) {
    var gl = this.gl;
    gl.viewport(0, 0, gl.drawingBufferWidth, gl.drawingBufferHeight);
    gl.clearColor(background[0], background[1], background[2], 1);
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
    if (!this.scene) return;
    gl.enable(gl.DEPTH_TEST);
    this.scene.draws.forEach(function (draw) {
      var gpu = draw.gpu;
      var material = draw.primitive.material;
      var p = gpu.program;
      gl.useProgram(p.program);
      gl.uniformMatrix4fv(p.uniforms.model, false, draw.matrix);
      gl.uniformMatrix4fv(p.uniforms.view, false, view);
      gl.uniformMatrix4fv(p.uniforms.projection, false, projection);
      if (p.uniforms.normalMatrix) {
        gl.uniformMatrix3fv(p.uniforms.normalMatrix, false, o3djs.math.normalMatrix(o3djs.math.multiply(view, draw.matrix)));
      }
      gl.uniform4fv(p.uniforms.baseColor, material.baseColor);
      gl.uniform3fv(p.uniforms.emissive, material.emissive);
      gl.uniform1f(p.uniforms.shininess, material.shininess);
      if (gpu.texture) {
        gl.activeTexture(gl.TEXTURE0);
        gl.bindTexture(gl.TEXTURE_2D, gpu.texture);
        gl.uniform1i(p.uniforms.baseColorTexture, 0);
      }
      for (var i = 0; i < 8; i++) gl.disableVertexAttribArray(i);
      bindAttribute(gl, p.attributes.position, gpu.position, 3);
      bindAttribute(gl, p.attributes.normal, gpu.normal, 3);
      bindAttribute(gl, p.attributes.texCoord, gpu.texCoord, 2);
      bindAttribute(gl, p.attributes.color, gpu.color, 4);
      if (material.doubleSided) gl.disable(gl.CULL_FACE);
      else gl.enable(gl.CULL_FACE);
      if (material.blend) {
        gl.enable(gl.BLEND);
        gl.blendFunc(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA);
        gl.depthMask(false);
      } else {
        gl.disable(gl.BLEND);
        gl.depthMask(true);
      }
      gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gpu.indices);
      gl.drawElements(gl.TRIANGLES, gpu.count, gpu.indexType, 0);
    });
    gl.depthMask(true);
  };

  renderer.create = function (gl) {
    return new Renderer(gl);
  };
})(o3djs.renderer);
