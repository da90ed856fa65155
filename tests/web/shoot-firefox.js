// Opens a scene page in headless Firefox, waits until the scene runtime reports "ready" or "error"
// (at most 30 s), saves a screenshot and prints the same JSON line as shoot-page.js.
//
// Firefox's own --screenshot shoots as soon as the page has loaded, before the runtime has fetched
// the package and WebGL has drawn a frame, so the browser is driven instead, over WebDriver BiDi,
// the remote protocol built into Firefox (Debian ships no geckodriver): --remote-debugging-port=0
// lets Firefox pick a free loopback port, which it prints on standard error.
//
// WebGL on a machine without a GPU: even headless Firefox makes its GL context through an X display
// (without one it reports "Exhausted GL driver options"), so the script starts its own Xvfb
// (-displayfd picks a free display) and ends it afterwards; the fresh profile's user.js forces
// WebGL on, so that Firefox does not turn it down on Mesa llvmpipe.
//
// Pages opened from disk: Firefox lets a file:// page load scripts from its folder, which is how
// the runtime gets the package there (through its companion script), but refuses fetch() between
// files unless security.fileuri.strict_origin_policy is false. The remote agent switches that
// policy off for automation, so user.js sets it as a user's Firefox has it. FIREFOX_PREFS (a JSON
// object) adds or replaces prefs.
// usage: node shoot-firefox.js <page url> <png path> <profile folder>
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const path = require('path');
const WebSocket = require('ws');
const {RECORDER, WAIT_FOR_SCENE, sleep} = require('./page-recorder');

const [pageUrl, pngPath, profile] = process.argv.slice(2);
const firefox = process.env.FIREFOX_EXECUTABLE || '/usr/bin/firefox-esr';
const xvfb = process.env.XVFB_EXECUTABLE || '/usr/bin/Xvfb';

// A fresh profile: an earlier one in that folder goes, any other content is refused.
function writeProfile() {
  if (fs.existsSync(path.join(profile, 'user.js'))) fs.rmSync(profile, {recursive: true});
  fs.mkdirSync(profile, {recursive: true});
  if (fs.readdirSync(profile).length) throw new Error(profile + ' is not empty');
  const prefs = {'webgl.force-enabled': true, 'browser.shell.checkDefaultBrowser': false,
                 // as in a user's Firefox: the remote agent would switch it off
                 'security.fileuri.strict_origin_policy': true, ...JSON.parse(process.env.FIREFOX_PREFS || '{}')};
  const lines = Object.entries(prefs).map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});`);
  fs.writeFileSync(path.join(profile, 'user.js'), lines.join('\n') + '\n');
}

// Starts Xvfb on a free display; `ready` resolves with the display's name.
function startDisplay() {
  const server = spawn(xvfb, ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                       {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  const ready = new Promise((resolve, reject) => {
    let text = '';
    server.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(':' + text.trim());
    });
    server.on('exit', () => reject(new Error('Xvfb did not start')));
  });
  return {server, ready};
}

// Starts Firefox on that display; `listening` resolves with its BiDi address.
function startFirefox(display) {
  const browser = spawn(firefox, ['--headless', '--no-remote', '--profile', profile, '--remote-debugging-port=0',
                                  '--window-size=640,480', 'about:blank'],
                        {stdio: ['ignore', 'ignore', 'pipe'],
                         env: {...process.env, DISPLAY: display, MOZ_CRASHREPORTER_DISABLE: '1'}});
  const listening = new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('Firefox did not start: ' + text)), 60000);
    browser.stderr.on('data', (chunk) => {
      text += chunk;
      const found = /WebDriver BiDi listening on (ws:\/\/127\.0\.0\.1:\d+)/.exec(text);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    });
    browser.on('exit', () => reject(new Error('Firefox ended: ' + text)));
  });
  return {browser, listening};
}

// One BiDi connection: call(method, params) resolves with the command's result.
function connect(address) {
  return new Promise((resolve, reject) => {
    const socket = new WebSocket(address + '/session');
    const pending = new Map();
    let next = 1;
    socket.on('message', (data) => {
      const message = JSON.parse(data);
      const waiting = pending.get(message.id);
      if (!waiting) return;
      pending.delete(message.id);
      if (message.type === 'error') waiting.reject(new Error(`${message.error}: ${message.message}`));
      else waiting.resolve(message.result);
    });
    socket.on('error', reject);
    socket.on('open', () => resolve({
      call(method, params) {
        const id = next++;
        socket.send(JSON.stringify({id, method, params}));
        return new Promise((done, fail) => {
          const timer = setTimeout(() => fail(new Error(method + ' timed out')), 60000);
          pending.set(id, {
            resolve: (result) => done(result, clearTimeout(timer)),
            reject: (error) => fail(error, clearTimeout(timer)),
          });
        });
      },
      close: () => socket.close(),
    }));
  });
}

// Ends a child process and waits until it has gone (at most 10 s).
function stop(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      resolve();
    }, 10000);
    child.on('exit', () => resolve(clearTimeout(timer)));
    child.kill();
  });
}

async function main() {
  writeProfile();
  const display = startDisplay();
  let browser = null;
  let bidi = null;
  try {
    const started = startFirefox(await display.ready);
    browser = started.browser;
    const listening = started.listening;
    bidi = await connect(await listening);
    await bidi.call('session.new', {capabilities: {}});
    const {contexts} = await bidi.call('browsingContext.getTree', {});
    const context = contexts[0].context;
    await bidi.call('browsingContext.setViewport', {context, viewport: {width: 640, height: 480}});
    await bidi.call('script.addPreloadScript', {functionDeclaration: `() => { ${RECORDER} }`});
    await bidi.call('browsingContext.navigate', {context, url: pageUrl, wait: 'complete'});
    const evaluate = async (expression) => {
      const reply = await bidi.call('script.evaluate', {expression, target: {context}, awaitPromise: true});
      if (reply.type !== 'success') throw new Error('script failed: ' + JSON.stringify(reply.exceptionDetails));
      return JSON.parse(reply.result.value);
    };
    const state = await evaluate(WAIT_FOR_SCENE);
    await sleep(200);  // one more frame on screen
    const shot = await bidi.call('browsingContext.captureScreenshot', {context});
    fs.writeFileSync(pngPath, Buffer.from(shot.data, 'base64'));
    const record = await evaluate('JSON.stringify(window.__shootPageRecord ? ' +
                                  '[window.__shootPageRecord.dialogs, window.__shootPageRecord.errors] : null)');
    console.log(JSON.stringify({status: state[0], message: state[1], dom: state[2], recorded: record !== null,
                                dialogs: record ? record[0] : [], scriptErrors: record ? record[1] : []}));
    await bidi.call('session.end', {}).catch(() => {});
  } finally {
    if (bidi) bidi.close();
    if (browser) await stop(browser);
    await stop(display.server);
  }
}

main().catch((error) => {
  console.error(String(error));
  process.exit(2);
});
