// An orbit camera: drag with the mouse to turn around the model, use the wheel to zoom.
o3djs.provide('o3djs.camera');
o3djs.require('o3djs.math');

o3djs.camera = o3djs.camera || {};

(function (camera) {
  'use strict';
  var FIELD_OF_VIEW = Math.PI / 4;

  function OrbitCamera(onChange) {
    this.center = [0, 0, 0];
    this.radius = 1;
    this.distance = 3;
    this.yaw = Math.PI / 6;
    this.pitch = Math.PI / 8;
    this.onChange = onChange;
  }

  // Looks at the box from a distance at which all of it is in view.
  OrbitCamera.prototype.fit = function (min, max) {
    this.center = [(min[0] + max[0]) / 2, (min[1] + max[1]) / 2, (min[2] + max[2]) / 2];
    this.radius = Math.max(Math.hypot(max[0] - min[0], max[1] - min[1], max[2] - min[2]) / 2, 1e-6);
    this.distance = this.radius / Math.sin(FIELD_OF_VIEW / 2) * 1.1;
    this.onChange();
  };

  OrbitCamera.prototype.eye = function () {
    var c = Math.cos(this.pitch);
    return [
      this.center[0] + this.distance * c * Math.sin(this.yaw),
      this.center[1] + this.distance * Math.sin(this.pitch),
      this.center[2] + this.distance * c * Math.cos(this.yaw),
    ];
  };

  OrbitCamera.prototype.view = function () {
    return o3djs.math.lookAt(this.eye(), this.center, [0, 1, 0]);
  };

  OrbitCamera.prototype.projection = function (aspect) {
    var near = Math.max(this.distance - this.radius * 1.5, this.radius * 0.01);
    var far = this.distance + this.radius * 1.5;
    return o3djs.math.perspective(FIELD_OF_VIEW, aspect, near, far);
  };

  OrbitCamera.prototype.rotate = function (dx, dy) {
    this.yaw -= dx * 0.01;
    this.pitch = Math.max(-1.55, Math.min(1.55, this.pitch + dy * 0.01));
    this.onChange();
  };

  OrbitCamera.prototype.zoom = function (steps) {
    var nearest = this.radius * 1.05, farthest = this.radius * 50;
    this.distance = Math.max(nearest, Math.min(farthest, this.distance * Math.pow(1.1, steps)));
    this.onChange();
  };

  OrbitCamera.prototype.attach = function (element) {
    var self = this;
    var last = null;
    element.addEventListener('pointerdown', function (event) {
      if (event.button !== 0) return;
      last = [event.clientX, event.clientY];
      if (element.setPointerCapture) element.setPointerCapture(event.pointerId);
    });
    element.addEventListener('pointermove', function (event) {
      if (!last) return;
      self.rotate(event.clientX - last[0], event.clientY - last[1]);
      last = [event.clientX, event.clientY];
    });
    var release = function () { last = null; };
    element.addEventListener('pointerup', release);
    element.addEventListener('pointercancel', release);
    element.addEventListener('wheel', function (event) {
      event.preventDefault();
      self.zoom(event.deltaY > 0 ? 1 : event.deltaY < 0 ? -1 : 0);
    }, {passive: false});
  };

  camera.createOrbitCamera = function (onChange) {
    return new OrbitCamera(onChange);
  };
})(o3djs.camera);
