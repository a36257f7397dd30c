// CI check of the web build in headless Chromium, on a phone-shaped touch screen:
//  1. the first frame is not blank (its screenshot has more than 10 colours);
//  2. ?autoplay=1&levels=1 wins level 1 (the game's result line reaches the console)
//     and then ends, the page saying so;
//  3. a reload starts at level 2, so the win was saved in the browser's storage;
//  4. a finger dragged from the root tip digs (the soil changes far more than while untouched);
//  5. a second page of the game waits with a message while the first is open, and starts when
//     it closes (two pages would copy their saves over each other's);
//  6. a browser without WebAssembly, or without WebGL, gets a clear message instead of the game;
//  7. a browser whose language is German starts the game in German.
// Usage: node check.js BUILD_WEB_FOLDER OUTPUT_FOLDER
'use strict';
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { open, newPage, waitFor } = require('./browser');

const MIN_COLOURS = 10;
const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

function colours(file) {
  return Number(execFileSync('convert', [file, '-format', '%k', 'info:']).toString().trim());
}

/// How many pixels differ between two pictures (ImageMagick's compare prints it on stderr).
function differingPixels(a, b) {
  const run = spawnSync('compare', ['-metric', 'AE', '-fuzz', '5%', a, b, 'null:'], { encoding: 'utf8' });
  const n = Number(String(run.stderr).trim().split(/\s/)[0]);
  if (run.status > 1 || Number.isNaN(n)) throw new Error(`compare ${a} ${b} failed: ${run.stderr}`);
  return n;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/// Plays by touch without autoplay: a tap on the root tip, then a drag down into the soil. The
/// tip starts under the pot, at the middle of the screen's width near a third of its height.
async function checkTouch(browser, url, out) {
  const { page, lines } = await newPage(browser, PHONE);
  await page.goto(url);
  await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.frames >= 60), 90, 'the game to run');
  const still = [path.join(out, 'touch-0.png'), path.join(out, 'touch-1.png'), path.join(out, 'touch-2.png')];
  // The level opens with a camera move; the baseline is taken once the picture holds still.
  let untouched = Infinity;
  for (let tries = 0; tries < 15 && untouched > 5000; tries++) {
    await page.screenshot({ path: still[0] });
    await sleep(1000);
    await page.screenshot({ path: still[1] });
    untouched = differingPixels(still[0], still[1]);
  }
  const x = PHONE.width / 2;
  const y = PHONE.height * 0.34;
  await page.touchscreen.touchStart(x, y);
  await page.touchscreen.touchEnd();
  await sleep(300);
  await page.touchscreen.touchStart(x, y);
  for (let i = 1; i <= 30; i++) {
    await page.touchscreen.touchMove(x + i * 1.5, y + i * 6);
    await sleep(30);
  }
  await sleep(300);
  await page.touchscreen.touchEnd();
  await sleep(300);
  await page.screenshot({ path: still[2] });
  const touched = differingPixels(still[1], still[2]);
  console.log(`web check: touch: ${touched} pixels changed by the drag, ${untouched} while untouched`);
  if (!(touched > 2000 && touched > 5 * untouched)) {
    console.error(lines.join('\n'));
    throw new Error('a drag on the touch screen did not dig (see touch-*.png)');
  }
  await page.close();
}

/// A second page waits for the first to close before its game starts.
async function checkSecondPage(browser, url, out) {
  const first = await newPage(browser, PHONE);
  await first.page.goto(url);
  await waitFor(() => first.page.evaluate(() => window.maplewick && window.maplewick.frames > 0), 90, 'the first page to run');
  const second = await newPage(browser, PHONE);
  await second.page.goto(url);
  const state = () => second.page.evaluate(() => ({
    waiting: window.maplewick.waiting, frames: window.maplewick.frames,
    message: document.getElementById('message').textContent,
  }));
  await waitFor(async () => (await state()).waiting, 30, 'the second page to say it waits');
  await sleep(2000);
  const waited = await state();
  await second.page.screenshot({ path: path.join(out, 'second-page.png') });
  if (waited.frames > 0) throw new Error('the second page ran the game while the first was open');
  if (!/already open/.test(waited.message)) throw new Error(`the second page says "${waited.message}"`);
  await first.page.close();
  await waitFor(() => second.page.evaluate(() => window.maplewick.frames > 0), 90, 'the second page to start');
  console.log(`web check: a second page waited ("${waited.message}") and started when the first closed`);
  await second.page.close();
}

/// A browser lacking a feature the game needs shows the page's message, naming the feature.
async function checkMissing(folder, feature, chromiumArgs, out) {
  const { url, browser, close } = await open(folder, chromiumArgs);
  try {
    const { page } = await newPage(browser, PHONE);
    await page.goto(url);
    await waitFor(() => page.evaluate(() => window.maplewick && !!window.maplewick.failed), 30,
                  `the message for a browser without ${feature}`);
    const shown = await page.evaluate(() => {
      const m = document.getElementById('message');
      return getComputedStyle(m).display !== 'none' ? m.textContent : '';
    });
    await page.screenshot({ path: path.join(out, `without-${feature}.png`) });
    if (!shown.includes(feature)) throw new Error(`without ${feature} the page shows "${shown}"`);
    console.log(`web check: without ${feature}: "${shown}"`);
  } finally {
    await close();
  }
}

/// A browser that asks for German: the game says which language it chose (?verbose=1 brings its
/// log lines to the console) and shows its first frame in it.
async function checkLanguage(browser, url, out) {
  const { page, lines } = await newPage(browser, PHONE);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'de-DE' });
    Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'de'] });
  });
  await page.goto(`${url}?verbose=1&reset-progress=1`);
  const chosen = () => lines.find((l) => /^Language: /.test(l));
  await waitFor(chosen, 90, 'the game to say its language');
  await waitFor(() => page.evaluate(() => (window.maplewick || {}).frames >= 30), 90, 'frames in German');
  await page.screenshot({ path: path.join(out, 'german.png') });
  await page.close();
  if (chosen() !== "Language: de (the system's)") throw new Error(`a German browser got "${chosen()}"`);
  console.log(`web check: a German browser: "${chosen()}" (${path.join(out, 'german.png')})`);
}

async function main() {
  const [folder, out] = process.argv.slice(2);
  fs.mkdirSync(out, { recursive: true });
  const { url, browser, close } = await open(folder);
  let lines = [];
  try {
    const opened = await newPage(browser, PHONE);
    const page = opened.page;
    lines = opened.lines;
    const stats = () => page.evaluate(() => window.maplewick || {});
    await page.goto(`${url}?autoplay=1&levels=1`);
    await waitFor(async () => { const s = await stats(); return s.frames >= 2 || s.failed; }, 90, 'the first frame');
    const first = await stats();
    if (first.failed) throw new Error(`the page reports: ${first.failed}`);
    const firstShot = path.join(out, 'first-frame.png');
    await page.screenshot({ path: firstShot });
    const n = colours(firstShot);
    console.log(`web check: first frame ${Math.round(first.firstFrameMs)} ms after the page load; ${firstShot} has ${n} colours`);
    if (!(n > MIN_COLOURS)) throw new Error(`the first frame is nearly blank (${n} colours, need more than ${MIN_COLOURS})`);

    const won = (level, from) => lines.slice(from).find((l) => new RegExp(`^level ${level} won in `).test(l));
    await waitFor(() => won(1, 0) || lines.some((l) => /lost|Autoplay stopped/.test(l)), 300, '"level 1 won in ..."');
    if (!won(1, 0)) throw new Error('level 1 was not won');
    console.log(`web check: ${won(1, 0)}`);
    await page.screenshot({ path: path.join(out, 'level-1-won.png') });
    // Its levels won, the autoplay ends the game, and the page says so instead of freezing.
    await waitFor(() => page.evaluate(() => window.maplewick.ended), 30, 'the page to say the game has ended');
    await page.screenshot({ path: path.join(out, 'ended.png') });
    // The win is written at once; the copy into IndexedDB runs in the background.
    await waitFor(() => page.evaluate(() => {
      const sync = window.Module && window.Module.maplewickSync;
      return !!sync && !sync.busy && !sync.again;
    }), 30, 'the save to reach IndexedDB');

    const before = lines.length;
    await page.reload();
    const anyWin = () => lines.slice(before).find((l) => /^level \d+ won in /.test(l));
    await waitFor(() => anyWin() || lines.slice(before).some((l) => /lost|Autoplay stopped/.test(l)), 300,
                  'a level won after the reload');
    await page.screenshot({ path: path.join(out, 'after-reload.png') });
    if (!won(2, before)) throw new Error(`after the reload the game did not play level 2: ${anyWin() || 'no level won'}`);
    console.log(`web check: after the reload, ${won(2, before)}`);
    await page.close();
    await checkTouch(browser, url, out);
    await checkSecondPage(browser, url, out);
    await checkLanguage(browser, url, out);
  } catch (e) {
    console.error('--- page console:\n' + lines.join('\n'));
    throw e;
  } finally {
    fs.writeFileSync(path.join(out, 'console.log'), lines.join('\n') + '\n');
    await close();
  }
  // Without its JIT, V8 offers no WebAssembly at all.
  await checkMissing(folder, 'WebAssembly', ['--js-flags=--jitless'], out);
  await checkMissing(folder, 'WebGL', ['--disable-webgl', '--disable-3d-apis'], out);
  console.log('web check: ok');
}

main().catch((e) => {
  console.error(`web check: FAILED: ${e.message}`);
  process.exit(1);
});
