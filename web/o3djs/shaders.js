// The shader registry: shader files in ../shaders/ register their GLSL here, and renderers
// compile the variants they need.
o3djs.provide('o3djs.shaders');

o3djs.shaders = o3djs.shaders || {};

(function (shaders) {
  'use strict';
  var sources = {};

  shaders.register = function (name, source) {
    sources[name] = source;
  };

  shaders.has = function (name) {
    return Object.prototype.hasOwnProperty.call(sources, name);
  };

  function compile(gl, type, text) {
    var shader = gl.createShader(type);
    gl.shaderSource(shader, text);
    gl.compileShader(shader);
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS) && !gl.isContextLost()) {
      var log = gl.getShaderInfoLog(shader);
      gl.deleteShader(shader);
      throw new Error('shader compile failed: ' + log);
    }
    return shader;
  }

  // A linked program of the named shader with the given defines (an array of names).
  shaders.createProgram = function (gl, name, defines) {
    var source = sources[name];
    if (!source) throw new Error('the shader "' + name + '" was not loaded from ' + o3djs.shaderPath);
    var header = '';
    defines.forEach(function (define) { header += '#define ' + define + '\n'; });
    var program = gl.createProgram();
    gl.attachShader(program, compile(gl, gl.VERTEX_SHADER, header + source.vertex));
    gl.attachShader(program, compile(gl, gl.FRAGMENT_SHADER, header + source.fragment));
    gl.bindAttribLocation(program, 0, 'position');
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS) && !gl.isContextLost()) {
      throw new Error('shader link failed: ' + gl.getProgramInfoLog(program));
    }
    return program;
  };

  o3djs.loadScript(o3djs.shaderPath + 'lit.js');
})(o3djs.shaders);
