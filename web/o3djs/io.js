// Fetching a package's bytes. Pages opened from disk cannot fetch files in most browsers, so the
// converter writes beside each package a script "<package>.js" that hands the same bytes to
// o3djs.io.packageArrived; the runtime loads that script when fetching is not possible.
o3djs.provide('o3djs.io');

o3djs.io = o3djs.io || {};

(function (io) {
  'use strict';
  var arrived = {};  // package file name -> base64 text
  var waiting = {};  // package file name -> [callback]

  function fileName(url) {
    var path = url.split(/[?#]/)[0];
    var name = path.substring(path.lastIndexOf('/') + 1);
    try {
      return decodeURIComponent(name);
    } catch (e) {
      return name;
    }
  }

  function decodeBase64(text) {
    var binary = atob(text);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // Called by a package's companion script.
  io.packageArrived = function (name, base64) {
    arrived[name] = base64;
    var callbacks = waiting[name] || [];
    delete waiting[name];
    callbacks.forEach(function (callback) { callback(); });
  };

  function loadCompanion(url) {
    var name = fileName(url);
    return new Promise(function (resolve, reject) {
      var deliver = function () {
        try {
          resolve(decodeBase64(arrived[name]));
        } catch (e) {
          reject(new Error('the package script of ' + url + ' is damaged'));
        }
      };
      if (arrived[name] !== undefined) return deliver();
      (waiting[name] = waiting[name] || []).push(deliver);
      var script = document.createElement('script');
      script.src = url + '.js';
      script.onerror = function () {
        reject(new Error(url + ' was not found'));
      };
      script.onload = function () {
        if (arrived[name] === undefined) reject(new Error('the package script of ' + url + ' holds no package'));
      };
      document.head.appendChild(script);
    });
  }

  function fetchBytes(url) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ' was not found (HTTP ' + response.status + ')');
      return response.arrayBuffer();
    }).then(function (buffer) {
      return new Uint8Array(buffer);
    });
  }

  // The bytes of the package at url (relative to the page), as a promise.
  io.loadPackage = function (url) {
    var fromDisk = window.location.protocol === 'file:';
    var first = fromDisk ? loadCompanion : fetchBytes;
    var second = fromDisk ? fetchBytes : loadCompanion;
    return first(url).catch(function (firstError) {
      return second(url).catch(function () {
        throw firstError;
      });
    });
  };
})(o3djs.io);
