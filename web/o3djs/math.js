// 4x4 matrices (column-major Float32Array, as WebGL takes them) and small vector helpers.
o3djs.provide('o3djs.math');

o3djs.math = o3djs.math || {};

(function (m) {
  'use strict';

  m.identity = function () {
    var out = new Float32Array(16);
    out[0] = out[5] = out[10] = out[15] = 1;
    return out;
  };

  m.multiply = function (a, b) {
    var out = new Float32Array(16);
    for (var column = 0; column < 4; column++) {
      for (var row = 0; row < 4; row++) {
        var sum = 0;
        for (var k = 0; k < 4; k++) sum += a[k * 4 + row] * b[column * 4 + k];
        out[column * 4 + row] = sum;
      }
    }
    return out;
  };

  // Translation, rotation quaternion [x, y, z, w] and scale, as a glTF node gives them.
  m.fromTRS = function (t, q, s) {
    var x = q[0], y = q[1], z = q[2], w = q[3];
    var out = new Float32Array(16);
    out[0] = (1 - 2 * (y * y + z * z)) * s[0];
    out[1] = 2 * (x * y + z * w) * s[0];
    out[2] = 2 * (x * z - y * w) * s[0];
    out[4] = 2 * (x * y - z * w) * s[1];
    out[5] = (1 - 2 * (x * x + z * z)) * s[1];
    out[6] = 2 * (y * z + x * w) * s[1];
    out[8] = 2 * (x * z + y * w) * s[2];
    out[9] = 2 * (y * z - x * w) * s[2];
    out[10] = (1 - 2 * (x * x + y * y)) * s[2];
    out[12] = t[0];
    out[13] = t[1];
    out[14] = t[2];
    out[15] = 1;
    return out;
  };

  m.perspective = function (fovY, aspect, near, far) {
    var f = 1 / Math.tan(fovY / 2);
    var out = new Float32Array(16);
    out[0] = f / aspect;
    out[5] = f;
    out[10] = (far + near) / (near - far);
    out[11] = -1;
    out[14] = (2 * far * near) / (near - far);
    return out;
  };

  m.subtract = function (a, b) { return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]; };
  m.cross = function (a, b) {
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
  };
  m.normalize = function (a) {
    var length = Math.hypot(a[0], a[1], a[2]);
    return length > 0 ? [a[0] / length, a[1] / length, a[2] / length] : [0, 0, 0];
  };

  m.lookAt = function (eye, target, up) {
    var zAxis = m.normalize(m.subtract(eye, target));
    var xAxis = m.normalize(m.cross(up, zAxis));
    var yAxis = m.cross(zAxis, xAxis);
    var out = m.identity();
    for (var i = 0; i < 3; i++) {
      out[i * 4] = xAxis[i];
      out[i * 4 + 1] = yAxis[i];
      out[i * 4 + 2] = zAxis[i];
    }
    out[12] = -(xAxis[0] * eye[0] + xAxis[1] * eye[1] + xAxis[2] * eye[2]);
    out[13] = -(yAxis[0] * eye[0] + yAxis[1] * eye[1] + yAxis[2] * eye[2]);
    out[14] = -(zAxis[0] * eye[0] + zAxis[1] * eye[1] + zAxis[2] * eye[2]);
    return out;
  };

  m.transformPoint = function (matrix, p) {
    return [
      matrix[0] * p[0] + matrix[4] * p[1] + matrix[8] * p[2] + matrix[12],
      matrix[1] * p[0] + matrix[5] * p[1] + matrix[9] * p[2] + matrix[13],
      matrix[2] * p[0] + matrix[6] * p[1] + matrix[10] * p[2] + matrix[14],
    ];
  };

  // The 3x3 matrix that turns normals: the inverse transpose of the upper left of a 4x4.
  m.normalMatrix = function (a) {
    var a00 = a[0], a01 = a[1], a02 = a[2], a10 = a[4], a11 = a[5], a12 = a[6], a20 = a[8], a21 = a[9], a22 = a[10];
    var b01 = a22 * a11 - a12 * a21, b11 = -a22 * a10 + a12 * a20, b21 = a21 * a10 - a11 * a20;
    var det = a00 * b01 + a01 * b11 + a02 * b21;
    var inv = det ? 1 / det : 0;
    return new Float32Array([
      b01 * inv, b11 * inv, b21 * inv,
      (-a22 * a01 + a02 * a21) * inv, (a22 * a00 - a02 * a20) * inv, (-a21 * a00 + a01 * a20) * inv,
      (a12 * a01 - a02 * a11) * inv, (-a12 * a00 + a02 * a10) * inv, (a11 * a00 - a01 * a10) * inv,
    ]);
  };
})(o3djs.math);
