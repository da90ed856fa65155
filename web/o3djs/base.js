// The scene runtime's base: the o3djs namespace and o3djs.require, which loads the runtime's
// other scripts from this script's own folder. Classic scripts only, so pages work from disk.
(function () {
  'use strict';
  if (window.o3djs && window.o3djs.provide) return;

  var o3djs = (window.o3djs = {});
  var provided = {};
  var requested = {};
  var pendingScripts = 0;
  var readyCallbacks = [];

  // Modules of the runtime, by the name pages and modules require them with.
  var MODULES = {
    'o3djs.webgl': 'webgl.js',
    'o3djs.scene': 'scene.js',
    'o3djs.io': 'io.js',
    'o3djs.archive': 'archive.js',
    'o3djs.gltf': 'gltf.js',
    'o3djs.math': 'math.js',
    'o3djs.renderer': 'renderer.js',
    'o3djs.camera': 'camera.js',
    'o3djs.shaders': 'shaders.js',
    'o3djs.message': 'message.js',
  };

  function scriptFolder() {
    var script = document.currentScript;
    if (!script) {
      var scripts = document.getElementsByTagName('script');
      script = scripts[scripts.length - 1];
    }
    var src = script && script.src ? script.src : '';
    return src.substring(0, src.lastIndexOf('/') + 1);
  }

  // Folder of the runtime's scripts; the shaders lie in ../shaders/ beside it.
  o3djs.basePath = scriptFolder();
  o3djs.shaderPath = o3djs.basePath + '../shaders/';

  o3djs.provide = function (name) {
    provided[name] = true;
  };

  o3djs.isProvided = function (name) {
    return provided[name] === true;
  };

  // Loads a classic script by URL, in order with the other scripts the page loads.
  o3djs.loadScript = function (url) {
    if (document.readyState === 'loading' && document.currentScript) {
      document.write('<script type="text/javascript" src="' + url.replace(/"/g, '&quot;') + '"><\/script>');
      return;
    }
    pendingScripts += 1;
    var script = document.createElement('script');
    script.async = false;
    script.src = url;
    script.onload = script.onerror = function () {
      pendingScripts -= 1;
      if (pendingScripts === 0) {
        var callbacks = readyCallbacks.splice(0, readyCallbacks.length);
        callbacks.forEach(function (callback) { callback(); });
      }
    };
    document.head.appendChild(script);
  };

  o3djs.require = function (name) {
    if (provided[name] || requested[name]) return;
    var file = MODULES[name];
    if (!file) {
      if (window.console) console.warn('o3djs.require: no module ' + name);
      return;
    }
    requested[name] = true;
    o3djs.loadScript(o3djs.basePath + file);
  };

  // Runs the callback once every script the runtime asked for has run.
  o3djs.whenReady = function (callback) {
    var run = function () {
      if (pendingScripts === 0) callback();
      else readyCallbacks.push(callback);
    };
    if (document.readyState === 'loading') window.addEventListener('DOMContentLoaded', run);
    else run();
  };

  o3djs.provide('o3djs.base');
})();
