// Serves build-web/ on 127.0.0.1 with Python's http.server and opens it in the system's headless
// Chromium through puppeteer-core. Shared by the CI check and the page benchmark.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitForServer(port, deadline) {
  for (;;) {
    const ok = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.once('error', () => resolve(false));
    });
    if (ok) return;
    if (Date.now() > deadline) throw new Error('the web server did not start');
    await new Promise((r) => setTimeout(r, 100));
  }
}

/// Starts the server and the browser (with `extraArgs` for Chromium); returns
/// { url, browser, close, stopServer }.
async function open(folder, extraArgs = []) {
  if (!fs.existsSync(path.join(folder, 'index.html'))) throw new Error(`no page in ${folder}: run make web`);
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', folder],
                       { stdio: ['ignore', 'ignore', 'ignore'] });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'maplewick-chromium-'));
  let browser = null;
  const close = async () => {
    if (browser) await browser.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  try {
    await waitForServer(port, Date.now() + 10000);
    const args = [
      // WebGL in a headless browser without a GPU: Chromium's software rasteriser.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--autoplay-policy=no-user-gesture-required', '--mute-audio',
    ];
    // Chromium's sandbox refuses to run as root; anyone else keeps it.
    if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
    args.push(...extraArgs);
    browser = await puppeteer.launch({
      executablePath: CHROMIUM, headless: true, userDataDir: profile, args, protocolTimeout: 300000,
    });
  } catch (e) {
    await close();
    throw e;
  }
  // The network gone: the page's server stops (the browser and its pages stay).
  const stopServer = () => new Promise((resolve) => {
    if (server.exitCode !== null || server.signalCode !== null) return resolve();
    server.once('exit', () => resolve());
    server.kill();
  });
  return { url: `http://127.0.0.1:${port}/`, browser, close, stopServer };
}

/// A new page that keeps the console's lines; `lines` grows as the page logs.
async function newPage(browser, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const lines = [];
  page.on('console', (msg) => lines.push(msg.text()));
  page.on('pageerror', (err) => lines.push(`page error: ${err.message}`));
  return { page, lines };
}

/// Resolves once `test()` is true, polling; throws with `what` after `seconds`.
async function waitFor(test, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    if (await test()) return;
    if (Date.now() > deadline) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 200));
  }
}

module.exports = { open, newPage, waitFor };
