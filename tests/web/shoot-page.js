// Opens a scene page in headless Chromium through chromedriver (loopback only), waits until the
// scene runtime reports "ready" or "error" (at most 30 s), saves a screenshot and prints
// {"status": ..., "message": ..., "recorded": ..., "dialogs": [...], "scriptErrors": [...]} as one
// JSON line. Before any of the page's scripts runs, a recorder replaces the dialogs (alert, confirm,
// prompt, print) and notes their calls and every uncaught script error or rejection.
// With SHOOT_INTERACT=1 it then drags across the view (<png>.drag.png) and turns the mouse wheel
// five notches away (<png>.wheel.png), saving a screenshot after each.
// usage: node shoot-page.js <page url> <png path> <profile folder> [chromium flag ...]
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const net = require('net');
const {RECORDER, sleep} = require('./page-recorder');

const [pageUrl, pngPath, profile, ...extraFlags] = process.argv.slice(2);
const chromium = process.env.CHROMIUM_EXECUTABLE || '/usr/bin/chromium';
const chromedriver = process.env.CHROMEDRIVER_EXECUTABLE || '/usr/bin/chromedriver';

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.unref();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function call(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: {'Content-Type': 'application/json'},
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(30000),
  });
  const json = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(json.value)}`);
  return json.value;
}

async function main() {
  const port = await freePort();
  const driver = spawn(chromedriver, [`--port=${port}`, '--allowed-ips=127.0.0.1'], {stdio: 'ignore'});
  const base = `http://127.0.0.1:${port}`;
  let session = null;
  try {
    for (let i = 0; ; i++) {
      try {
        await call(base, 'GET', '/status');
        break;
      } catch (e) {
        if (i > 100) throw new Error('chromedriver did not start');
        await sleep(100);
      }
    }
    const args = ['--headless', '--no-sandbox', '--enable-unsafe-swiftshader', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`, '--window-size=640,480', ...extraFlags];
    const created = await call(base, 'POST', '/session', {
      capabilities: {alwaysMatch: {browserName: 'chrome', 'goog:chromeOptions': {binary: chromium, args}}},
    });
    session = created.sessionId;
    await call(base, 'POST', `/session/${session}/goog/cdp/execute`,
               {cmd: 'Page.addScriptToEvaluateOnNewDocument', params: {source: RECORDER}});
    await call(base, 'POST', `/session/${session}/url`, {url: pageUrl});
    const read = () => call(base, 'POST', `/session/${session}/execute/sync`, {
      script: 'var r = document.documentElement; return [r.getAttribute("data-o3d-status") || "", ' +
        'r.getAttribute("data-o3d-message") || "", document.documentElement.outerHTML];',
      args: [],
    });
    let state = await read();
    for (let waited = 0; state[0] !== 'ready' && state[0] !== 'error' && waited < 30000; waited += 100) {
      await sleep(100);
      state = await read();
    }
    await sleep(200);  // one more frame on screen
    const shoot = async (path) => {
      const png = await call(base, 'GET', `/session/${session}/screenshot`);
      fs.writeFileSync(path, Buffer.from(png, 'base64'));
    };
    await shoot(pngPath);
    if (process.env.SHOOT_INTERACT === '1') {
      const act = (actions) => call(base, 'POST', `/session/${session}/actions`, {actions: [actions]});
      await act({type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'}, actions: [
        {type: 'pointerMove', x: 320, y: 160, duration: 0, origin: 'viewport'},
        {type: 'pointerDown', button: 0},
        {type: 'pointerMove', x: 420, y: 160, duration: 200, origin: 'viewport'},
        {type: 'pointerUp', button: 0},
      ]});
      await sleep(300);
      await shoot(pngPath + '.drag.png');
      const notches = [];
      for (let i = 0; i < 5; i++) {
        notches.push({type: 'scroll', x: 320, y: 160, deltaX: 0, deltaY: 120, duration: 0, origin: 'viewport'});
        notches.push({type: 'pause', duration: 50});
      }
      await act({type: 'wheel', id: 'wheel', actions: notches});
      await sleep(300);
      await shoot(pngPath + '.wheel.png');
    }
    const viewport = await call(base, 'POST', `/session/${session}/execute/sync`, {
      script: 'return [window.innerWidth, window.innerHeight];', args: [],
    });
    const record = await call(base, 'POST', `/session/${session}/execute/sync`, {
      script: 'var r = window.__shootPageRecord; return r ? [r.dialogs, r.errors] : null;', args: [],
    });
    console.log(JSON.stringify({status: state[0], message: state[1], dom: state[2], viewport, recorded: record !== null,
                                dialogs: record ? record[0] : [], scriptErrors: record ? record[1] : []}));
  } finally {
    if (session) await call(base, 'DELETE', `/session/${session}`).catch(() => {});
    driver.kill();
  }
}

main().catch((error) => {
  console.error(String(error));
  process.exit(2);
});
