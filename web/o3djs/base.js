// The scene runtime's base: the o3djs namespace, o3djs.require, which loads the runtime's other
// scripts from this script's own folder, and the visible messages over a scene's element (here, so
// that a runtime script that fails to load is still reported). Classic scripts only, so pages work
// from disk.
(function () {
  'use strict';
  if (window.o3djs && window.o3djs.provide) return;

  var o3djs = (window.o3djs = {});
  var provided = {};
  var requested = {};
  var pendingScripts = 0;
  var readyCallbacks = [];
  var loading = {};  // resolved URL of every script the runtime loads -> true
  var failedScripts = [];  // those of them that did not load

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

  function whenParsed(callback) {
    if (document.readyState === 'loading') window.addEventListener('DOMContentLoaded', callback);
    else callback();
  }

  // The elements a page shows scenes in, as makeClients finds them.
  function sceneElements() {
    return Array.prototype.filter.call(document.querySelectorAll('[id^="o3d"]'), function (element) {
      return element.tagName !== 'SCRIPT' && element.tagName !== 'CANVAS';
    });
  }

  // A URL as the page shows it: relative to the page's folder when it lies below it.
  function shortName(url) {
    var page = document.baseURI.split(/[?#]/)[0];
    var folder = page.substring(0, page.lastIndexOf('/') + 1);
    var name = url.indexOf(folder) === 0 ? url.substring(folder.length) : url;
    try {
      return decodeURIComponent(name);
    } catch (e) {
      return name;
    }
  }

  function reportFailedScripts() {
    var text = 'The scene cannot be shown: the scene runtime file ' + failedScripts.map(shortName).join(', ') +
      ' could not be loaded.';
    var elements = sceneElements();
    if (elements.length === 0) elements = [document.body || document.documentElement];
    elements.forEach(function (element) { o3djs.message.showError(element, text); });
  }

  function scriptFailed(url) {
    if (failedScripts.indexOf(url) >= 0) return;
    failedScripts.push(url);
    whenParsed(reportFailedScripts);
  }

  // Load errors do not bubble; the capture phase also sees those of scripts written while parsing.
  window.addEventListener('error', function (event) {
    var target = event.target;
    if (target && target.tagName === 'SCRIPT' && loading[target.src]) scriptFailed(target.src);
  }, true);

  function runReadyCallbacks() {
    if (pendingScripts > 0 || failedScripts.length > 0) return;
    var callbacks = readyCallbacks.splice(0, readyCallbacks.length);
    callbacks.forEach(function (callback) { callback(); });
  }

  // Loads a classic script by URL, in order with the other scripts the page loads.
  o3djs.loadScript = function (url) {
    var resolved = new URL(url, document.baseURI).href;
    loading[resolved] = true;
    if (document.readyState === 'loading' && document.currentScript) {
      var attribute = resolved.replace(/&/g, '&amp;').replace(/"/g, '&quot;');
      document.write('<script type="text/javascript" src="' + attribute + '"><\/script>');
      return;
    }
    pendingScripts += 1;
    var script = document.createElement('script');
    script.async = false;
    script.src = resolved;
    script.onload = function () {
      pendingScripts -= 1;
      runReadyCallbacks();
    };
    script.onerror = function () {
      pendingScripts -= 1;
      scriptFailed(resolved);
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

  // Runs the callback once every script the runtime asked for has run. When one of them failed to
  // load, the callback never runs: the scene elements show which instead.
  o3djs.whenReady = function (callback) {
    whenParsed(function () {
      readyCallbacks.push(callback);
      runReadyCallbacks();
    });
  };

  o3djs.provide('o3djs.base');
})();

// Visible messages over a scene's element: loading notes and failures, never a blank canvas.
o3djs.provide('o3djs.message');

o3djs.message = o3djs.message || {};

(function () {
  'use strict';

  function box(element) {
    var existing = element.querySelector(':scope > .o3djs-message');
    if (existing) return existing;
    if (window.getComputedStyle(element).position === 'static') element.style.position = 'relative';
    var div = document.createElement('div');
    div.className = 'o3djs-message';
    div.setAttribute('role', 'status');
    div.style.cssText =
      'position:absolute;left:50%;top:50%;transform:translate(-50%,-50%);max-width:80%;' +
      'padding:14px 20px;border-radius:8px;background:rgba(32,36,40,0.88);color:#fff;' +
      'font:15px/1.4 "DejaVu Sans",Tahoma,sans-serif;text-align:center;pointer-events:none;z-index:10;';
    element.appendChild(div);
    return div;
  }

  // The state of a scene element, also on the page's root element for scripts and tests:
  // data-o3d-status is "loading", "ready" or "error"; data-o3d-message holds the shown text.
  o3djs.message.setStatus = setStatus;

  function setStatus(element, status, text) {
    element.setAttribute('data-o3d-status', status);
    document.documentElement.setAttribute('data-o3d-status', status);
    if (text !== undefined) document.documentElement.setAttribute('data-o3d-message', text);
  }

  // A failure: shown until the page is reloaded.
  o3djs.message.showError = function (element, text) {
    var div = box(element);
    div.textContent = text;
    div.style.background = 'rgba(150,20,20,0.92)';
    div.style.display = '';
    setStatus(element, 'error', text);
  };

  o3djs.message.showProgress = function (element, text) {
    var div = box(element);
    div.textContent = text;
    div.style.display = '';
    setStatus(element, 'loading', text);
  };

  o3djs.message.clear = function (element) {
    var div = element.querySelector(':scope > .o3djs-message');
    if (div) div.style.display = 'none';
  };
})();
