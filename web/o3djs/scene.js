// Loading a package into a client: o3djs.scene.loadScene(client, 'assets/model.o3dtgz'[, callback]).
// The older form loadScene(client, pack, parent, url, callback) is accepted as well.
o3djs.provide('o3djs.scene');
o3djs.require('o3djs.io');
o3djs.require('o3djs.archive');
o3djs.require('o3djs.gltf');
o3djs.require('o3djs.webgl');

o3djs.scene = o3djs.scene || {};

(function (scene) {
  'use strict';

  // The runtime's own errors are plain Errors with a message for people; anything else (a
  // TypeError from data the checks missed, say) is logged and named by what it concerns.
  function reason(error) {
    if (error && error.constructor === Error) return error.message;
    if (window.console) console.error(error);
    return 'the package scene could not be read';
  }

  scene.loadScene = function (client) {
    var rest = Array.prototype.slice.call(arguments, 1);
    var urlAt = rest.findIndex(function (argument) { return typeof argument === 'string'; });
    var url = urlAt >= 0 ? rest[urlAt] : '';
    var callback = rest.slice(urlAt + 1).find(function (argument) { return typeof argument === 'function'; });
    if (!client || !client.setScene) throw new Error('o3djs.scene.loadScene needs a client made by makeClients');

    client.showProgress('Loading the scene\u2026');
    return o3djs.io.loadPackage(url)
      .then(o3djs.archive.readPackage)
      .then(o3djs.gltf.load)
      .then(function (loaded) {
        client.setScene(loaded);
        client.clearMessage();
        if (callback) callback(client, null);
        return loaded;
      })
      .catch(function (error) {
        client.showError('The scene package could not be shown: ' + reason(error) + '.');
        if (callback) callback(client, error);
      });
  };
})(o3djs.scene);
