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
