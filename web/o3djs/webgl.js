// Clients: one WebGL canvas with a renderer and an orbit camera in each element of the page whose
// id begins with "o3d". A page calls o3djs.webgl.makeClients(initStep2[, 'LargeGeometry']) and
// receives the elements, each carrying its client as element.client.
o3djs.provide('o3djs.webgl');
o3djs.require('o3djs.math');
o3djs.require('o3djs.message');
o3djs.require('o3djs.shaders');
o3djs.require('o3djs.renderer');
o3djs.require('o3djs.camera');

o3djs.webgl = o3djs.webgl || {};

(function (webgl) {
  'use strict';

  function Client(element, gl, features) {
    var self = this;
    this.element = element;
    this.canvas = gl.canvas;
    this.gl = gl;
    this.features = features;
    this.background = [1, 1, 1];
    this.renderer = o3djs.renderer.create(gl);
    this.camera = o3djs.camera.createOrbitCamera(function () { self.requestDraw(); });
    this.camera.attach(this.canvas);
    this.drawPending = false;
    this.canvas.addEventListener('webglcontextlost', function (event) {
      event.preventDefault();
      self.showError('The 3D view was lost by the graphics system. Reload the page to show it again.');
    });
    window.addEventListener('resize', function () { self.requestDraw(); });
    this.requestDraw();  // the background at once, whatever comes of the scene
  }

  Client.prototype.showError = function (text) {
    o3djs.message.showError(this.element, text);
  };

  Client.prototype.showProgress = function (text) {
    o3djs.message.showProgress(this.element, text);
  };

  Client.prototype.clearMessage = function () {
    o3djs.message.clear(this.element);
  };

  // Shows a scene read by o3djs.gltf.load; throws when this browser cannot draw it.
  Client.prototype.setScene = function (scene) {
    this.renderer.setScene(scene);
    this.camera.fit(scene.min, scene.max);
    this.requestDraw();
  };

  Client.prototype.requestDraw = function () {
    if (this.drawPending) return;
    this.drawPending = true;
    var self = this;
    window.requestAnimationFrame(function () {
      self.drawPending = false;
      self.draw();
    });
  };

  Client.prototype.draw = function () {
    var canvas = this.canvas;
    var ratio = window.devicePixelRatio || 1;
    var width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    this.renderer.draw(this.camera.view(), this.camera.projection(width / height), this.background);
    if (this.renderer.scene && this.element.getAttribute('data-o3d-status') !== 'ready') {
      o3djs.message.setStatus(this.element, 'ready', '');
    }
  };

  function createContext(canvas) {
    var attributes = {antialias: true, alpha: false};
    var names = ['webgl2', 'webgl', 'experimental-webgl'];
    for (var i = 0; i < names.length; i++) {
      try {
        var gl = canvas.getContext(names[i], attributes);
        if (gl) return gl;
      } catch (e) {
        // try the next kind
      }
    }
    return null;
  }

  function containerElements() {
    var all = document.querySelectorAll('[id^="o3d"]');
    return Array.prototype.filter.call(all, function (element) {
      return element.tagName !== 'SCRIPT' && element.tagName !== 'CANVAS';
    });
  }

  // makeClients(callback, opt_features, opt_requiredVersion, opt_failureCallback): opt_features is a
  // comma-separated list; 'LargeGeometry' is accepted (scenes with 32-bit indices are drawn whenever
  // the browser can). The callback receives the elements that got a client.
  webgl.makeClients = function (callback, opt_features, opt_requiredVersion, opt_failureCallback) {
    var features = String(opt_features || '').split(',').map(function (f) { return f.trim(); })
      .filter(function (f) { return f.length > 0; });
    o3djs.whenReady(function () {
      var elements = containerElements();
      if (elements.length === 0) {
        var holder = document.createElement('div');
        holder.id = 'o3d';
        holder.style.cssText = 'width:100%;height:100%;';
        document.body.appendChild(holder);
        elements = [holder];
      }
      var made = [];
      elements.forEach(function (element) {
        var canvas = document.createElement('canvas');
        canvas.style.cssText = 'display:block;width:100%;height:100%;touch-action:none;outline:none;';
        canvas.setAttribute('tabindex', '0');
        element.appendChild(canvas);
        var gl = createContext(canvas);
        if (!gl) {
          o3djs.message.showError(element,
            'This browser cannot show 3D scenes: WebGL is not available or is switched off.');
          return;
        }
        element.client = new Client(element, gl, features);
        made.push(element);
      });
      if (made.length > 0) {
        callback(made);
      } else if (opt_failureCallback) {
        opt_failureCallback('WebGL is not available');
      }
    });
  };
})(o3djs.webgl);
