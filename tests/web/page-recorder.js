// What the page drivers (shoot-page.js, shoot-firefox.js) put into and ask of a scene page.
'use strict';

// Runs before any of the page's scripts: replaces the dialogs (alert, confirm, prompt, print) and
// notes their calls and every uncaught script error or rejection.
const RECORDER = `(function () {
  var record = {dialogs: [], errors: []};
  Object.defineProperty(window, '__shootPageRecord', {value: record});
  ['alert', 'confirm', 'prompt', 'print'].forEach(function (name) {
    window[name] = function (text) {
      record.dialogs.push(name + '(' + (text === undefined ? '' : String(text)) + ')');
      return name === 'confirm' ? false : null;
    };
  });
  window.addEventListener('error', function (event) {
    if (event instanceof ErrorEvent) record.errors.push(event.message + ' (' + event.filename + ':' + event.lineno + ')');
  });
  window.addEventListener('unhandledrejection', function (event) {
    var reason = event.reason;
    record.errors.push('unhandled rejection: ' + (reason && reason.message ? reason.message : String(reason)));
  });
})();`;

// An expression whose promise resolves, once the runtime reports "ready" or "error" (or 30 s
// passed), with the JSON text of [status, message, the page's DOM].
const WAIT_FOR_SCENE = `new Promise(function (resolve) {
  var started = Date.now();
  (function poll() {
    var r = document.documentElement;
    var status = r.getAttribute('data-o3d-status') || '';
    if (status === 'ready' || status === 'error' || Date.now() - started > 30000) {
      resolve(JSON.stringify([status, r.getAttribute('data-o3d-message') || '', r.outerHTML]));
    } else {
      setTimeout(poll, 100);
    }
  })();
})`;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

module.exports = {RECORDER, WAIT_FOR_SCENE, sleep};
