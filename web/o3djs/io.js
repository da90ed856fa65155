// Fetching a package's bytes. Pages opened from disk cannot fetch files in most browsers, so the
// converter writes beside each package a script "<package>.js" that hands the same bytes to
// o3djs.io.packageArrived; the runtime loads that script when fetching is not possible.
o3djs.provide('o3djs.io');

o3djs.io = o3djs.io || {};

(function (io) {
  'use strict';
  var arrived = {};  // companion script URL -> base64 text
  var waiting = {};  // companion script URL -> the promise of its base64 text
  var arrivedByName = {};  // package file name -> base64 text, from calls outside a companion script
  var deliver = {};  // companion script URL -> resolves its promise

  function fileName(url) {
    var path = url.split(/[?#]/)[0];
    var name = path.substring(path.lastIndexOf('/') + 1);
    try {
      return decodeURIComponent(name);
    } catch (e) {
      return name;
    }
  }

  // The full URL of a package's companion script: ".js" after the package's path.
  function companionUrl(url) {
    var resolved = new URL(url, document.baseURI);
    resolved.hash = '';
    resolved.pathname += '.js';
    return resolved.href;
  }

  function decodeBase64(text) {
    var binary = atob(text);
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // Called by a package's companion script. The package is known by that script's URL, so
  // same-named packages in different folders stay apart; the name counts only for calls made
  // outside a script file.
  io.packageArrived = function (name, base64) {
    var script = document.currentScript;
    if (!script || !script.src) {
      arrivedByName[name] = base64;
      return;
    }
    var src = new URL(script.src);
    src.hash = '';
    arrived[src.href] = base64;
    if (deliver[src.href]) deliver[src.href](base64);
  };

  // The base64 text of the package at url, from its companion script (loaded once).
  function companionText(url) {
    var src = companionUrl(url);
    if (arrived[src] !== undefined) return Promise.resolve(arrived[src]);
    if (arrivedByName[fileName(url)] !== undefined) return Promise.resolve(arrivedByName[fileName(url)]);
    if (!waiting[src]) {
      waiting[src] = new Promise(function (resolve, reject) {
        var finish = function (error) {
          delete waiting[src];
          delete deliver[src];
          if (error) reject(error);
        };
        deliver[src] = function (base64) {
          finish();
          resolve(base64);
        };
        var script = document.createElement('script');
        script.src = src;
        script.onerror = function () {
          finish(new Error(url + ' was not found'));
        };
        script.onload = function () {
          if (arrived[src] === undefined) finish(new Error('the package script of ' + url + ' holds no package'));
        };
        document.head.appendChild(script);
      });
    }
    return waiting[src];
  }

  function loadCompanion(url) {
    return companionText(url).then(function (base64) {
      try {
        return decodeBase64(base64);
      } catch (e) {
        throw new Error('the package script of ' + url + ' is damaged');
      }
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
    var attempt = function (load) {
      return Promise.resolve(url).then(load);
    };
    return attempt(first).catch(function (firstError) {
      return attempt(second).catch(function () {
        throw firstError;
      });
    });
  };
})(o3djs.io);
