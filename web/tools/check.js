// CI check of the web build in headless Chromium, on a phone-shaped touch screen:
//  1. the first frame is not blank (its screenshot has more than 10 colours);
//  2. ?autoplay=1&levels=1 wins level 1 (the game's result line reaches the console)
//     and then ends, the page saying so;
//  3. a reload starts at level 2, so the win was saved in the browser's storage;
//  4. by touch alone at 390x844 (pixel ratio 3), 412x915 and 360x640, level 1 is won (the root
//     dragged from its tip through the water to the finishing water, the fruit tapped), and the
//     pause menu opens and its buttons work; positions come from the game's own status;
//  5. a visited page plays level 1 again with the network off, and a new build replaces the kept
//     one at the next load, every file of it new;
//  5b. a second page of the game waits with a message while the first is open, and starts when
//     it closes (two pages would copy their saves over each other's);
//  6. a browser without WebAssembly, or without WebGL, gets a clear message instead of the game;
//  7. a browser whose language is German starts the game in German.
// Usage: node check.js BUILD_WEB_FOLDER OUTPUT_FOLDER
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { open, newPage, waitFor } = require('./browser');
const { TouchPlayer } = require('./touch-player');

const MIN_COLOURS = 10;
const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// Today's tall phones: 19.5:9 at pixel ratio 3 and 20:9 at a fractional ratio.
const TALL_PHONES = [
  { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
];

function colours(file) {
  return Number(execFileSync('convert', [file, '-format', '%k', 'info:']).toString().trim());
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/// Plays level 1 by touch alone at one phone shape: closes the intro card, presses the root tip and
/// drags it through the water pool to the finishing water, taps the fruit, and reads the game's
/// own result line. Positions come from the game (window.maplewick.status()), never from pixels.
/// With `menu`, first opens the pause menu by touch and tries each of its buttons.
async function checkTouchPlay(browser, url, out, viewport, { menu = false } = {}) {
  const name = `${viewport.width}x${viewport.height}`;
  const { page, lines } = await newPage(browser, viewport);
  try {
    // The phone's vibration, recorded: the game's pulses arrive as navigator.vibrate() calls.
    await page.evaluateOnNewDocument(() => {
      window.vibrations = [];
      navigator.vibrate = function (pattern) { window.vibrations.push(pattern); return true; };
    });
    await page.goto(`${url}?reset-progress=1`);
    await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.frames >= 30), 90, 'the game to run');
    // Touch alone: a mouse event reaching the canvas (one a browser makes up from a touch that
    // the game did not claim) would be a second pointer.
    await page.evaluate(() => {
      window.mouseEvents = 0;
      for (const type of ['mousedown', 'mouseup', 'mousemove']) {
        document.getElementById('canvas').addEventListener(type, () => { window.mouseEvents += 1; }, true);
      }
    });
    const player = new TouchPlayer(page);
    await player.closeCards(viewport);
    if (menu) await checkPauseMenu(player, viewport, page, out, name);
    const presses = await player.dig(['Water', 'FinishWater']);
    await page.screenshot({ path: path.join(out, `touch-${name}-dug.png`) });
    const taps = await player.pickFruit();
    await waitFor(() => lines.some((l) => /^level 1 won in /.test(l)) || lines.some((l) => /^level 1 lost/.test(l)), 60,
                  '"level 1 won in ..."');
    const won = lines.find((l) => /^level 1 won in /.test(l));
    await page.screenshot({ path: path.join(out, `touch-${name}-won.png`) });
    if (!won) throw new Error(`at ${name} level 1 was not won by touch`);
    const mouse = await page.evaluate(() => window.mouseEvents);
    if (mouse !== 0) throw new Error(`at ${name} ${mouse} mouse events reached the game while it was played by touch`);
    const vibrations = await page.evaluate(() => window.vibrations);
    if (vibrations.length === 0 || !vibrations.every((v) => v > 0)) {
      throw new Error(`at ${name} the game's pulses did not reach navigator.vibrate: ${JSON.stringify(vibrations)}`);
    }
    console.log(`web check: touch at ${name} (pixel ratio ${viewport.deviceScaleFactor}): ${won} ` +
                `(${presses} presses on the root, ${taps} taps on the fruit, no mouse events, ` +
                `vibrations ${JSON.stringify(vibrations)} ms)`);
  } catch (e) {
    await page.screenshot({ path: path.join(out, `touch-${name}-failed.png`) }).catch(() => {});
    console.error(lines.join('\n'));
    throw e;
  } finally {
    await page.close();
  }
}

/// The pause button opens the pause menu, and its settings, level map, restart and resume buttons
/// each do what they say, all by touch.
async function checkPauseMenu(player, viewport, page, out, name) {
  const expect = (s, what, ok) => {
    if (!ok) throw new Error(`pause menu at ${name}: ${what} (${JSON.stringify(s)})`);
  };
  let s = await player.tapButton('PauseButton');
  expect(s, 'the pause button did not open it', s.paused && s.panel === 'PauseMenu');
  await page.screenshot({ path: path.join(out, `touch-${name}-paused.png`) });
  s = await player.tapButton('SettingsButton');
  expect(s, 'Settings did not open the settings', s.panel === 'SettingsPanel');
  s = await player.tapButton('SettingsBack');
  expect(s, 'Back did not return from the settings', s.panel === 'PauseMenu');
  s = await player.tapButton('MapButton');
  expect(s, 'Level map did not open the map', s.panel === 'LevelMap');
  s = await player.tapButton('MapBack');
  expect(s, 'Back did not return from the map', s.panel === 'PauseMenu');
  // Restart builds the level again.
  const loads = s.sceneLoads;
  await player.tapButton('PauseRestartButton');
  s = await player.until((x) => x.sceneLoads > loads && !x.paused && x.tip, 20, 'the level to restart');
  await player.closeCards(viewport);
  s = await player.tapButton('PauseButton');
  expect(s, 'the pause button did not open it again', s.paused);
  s = await player.tapButton('ResumeButton');
  expect(s, 'Resume did not close it', !s.paused);
  console.log(`web check: pause menu at ${name} by touch: opens, Settings, Level map, Restart and Resume work`);
}

/// A browser without navigator.vibrate: the game says the switch has nothing to drive, and the
/// switch takes no taps.
async function checkWithoutVibration(browser, url, out) {
  const { page } = await newPage(browser, PHONE);
  try {
    await page.evaluateOnNewDocument(() => { delete Navigator.prototype.vibrate; });
    await page.goto(url);
    await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.frames >= 30), 90, 'the game to run');
    const player = new TouchPlayer(page);
    await player.closeCards(PHONE);
    await player.tapButton('GearButton');
    const s = await player.status();
    await page.screenshot({ path: path.join(out, 'without-vibration.png') });
    if (s.panel !== 'SettingsPanel') throw new Error(`the gear button did not open the settings: ${JSON.stringify(s)}`);
    if (s.vibration !== 'unavailable') throw new Error(`without navigator.vibrate the game says vibration is "${s.vibration}"`);
    if (s.buttons.some((b) => b.name === 'VibrationButton')) throw new Error('the vibration switch takes taps with nothing to drive');
    console.log('web check: without navigator.vibrate the vibration switch says so and takes no taps');
  } finally {
    await page.close();
  }
}

/// Every shape looks intended: a phone held sideways gets the "turn your phone upright" card and
/// the game pauses behind it, until the phone is upright again; a desktop window of any shape
/// gets the game with no card. (Pictures for a person to look at: shape-*.png.)
async function checkShapes(browser, url, out) {
  const sideways = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const upright = { ...sideways, width: 390, height: 844 };
  const desktop = { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false };
  const cardShown = (page) => page.evaluate(() => getComputedStyle(document.getElementById('upright')).display !== 'none');
  const { page } = await newPage(browser, upright);
  try {
    await page.goto(url);
    await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.frames >= 30), 90, 'the game to run');
    const player = new TouchPlayer(page);
    await player.closeCards(upright);
    if (await cardShown(page)) throw new Error('an upright phone gets the card');
    // The player turns the phone mid-level.
    await page.setViewport(sideways);
    let s = await player.until((x) => x.paused, 10, 'the game to pause while the phone is sideways');
    if (!(await cardShown(page))) throw new Error('a phone held sideways gets no card');
    await page.screenshot({ path: path.join(out, 'shape-844x390.png') });
    await page.setViewport(upright);
    await waitFor(async () => !(await cardShown(page)), 10, 'the card to go when the phone is upright');
    await sleep(500);
    s = await player.status();
    if (!s.paused) throw new Error('the game went on by itself when the phone was turned upright');
    await page.screenshot({ path: path.join(out, 'shape-390x844.png') });
    s = await player.tapButton('ResumeButton');
    if (s.paused) throw new Error('Resume did not close the pause menu after turning upright');
    // (Puppeteer reloads the page for a viewport without touch.)
    await page.setViewport(desktop);
    await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.frames >= 30), 90, 'the game to run');
    await player.until((x) => x.tip && !x.introOpen, 30, 'the level in the desktop window').catch(() => player.closeCards(desktop));
    if (await cardShown(page)) throw new Error('a desktop window wider than tall gets the card');
    s = await player.status();
    if (s.paused) throw new Error('the game paused in a wide desktop window');
    await page.screenshot({ path: path.join(out, 'shape-1280x800.png') });
    console.log('web check: sideways phone: card over a paused game, gone upright; a wide desktop window plays');
  } finally {
    await page.close();
  }
}

/// Quit in the pause menu ends the game, and the page says so.
async function checkQuitByTouch(browser, url, viewport) {
  const { page } = await newPage(browser, viewport);
  try {
    await page.goto(url);
    await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.frames >= 30), 90, 'the game to run');
    const player = new TouchPlayer(page);
    await player.closeCards(viewport);
    await player.tapButton('PauseButton');
    await player.tapButton('QuitButton', 300);
    await waitFor(() => page.evaluate(() => window.maplewick.ended), 20, 'Quit to end the game');
    console.log('web check: Quit in the pause menu ended the game by touch');
  } finally {
    await page.close();
  }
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

/// Offline: a visited page keeps its build's files, and a reload with the network off (the
/// browser offline and the server stopped) plays level 1.
async function checkOffline(folder, out) {
  const { url, browser, close, stopServer } = await open(folder);
  try {
    const { page, lines } = await newPage(browser, PHONE);
    await page.goto(url);
    await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.offlineReady), 60,
                  'the service worker to keep the page');
    const build = await page.evaluate(() => window.maplewick.build);
    await page.setOfflineMode(true);
    await stopServer();
    const before = lines.length;
    await page.goto(`${url}?autoplay=1&levels=1&reset-progress=1`);
    const won = () => lines.slice(before).find((l) => /^level 1 won in /.test(l));
    await waitFor(() => won() || lines.slice(before).some((l) => /lost|Autoplay stopped/.test(l)), 300,
                  '"level 1 won in ..." offline');
    await page.screenshot({ path: path.join(out, 'offline.png') });
    if (!won()) throw new Error('offline, level 1 was not won');
    console.log(`web check: offline (no network, no server), the kept build ${build} played: ${won()}`);
  } finally {
    await close();
  }
}

/// An update: a page visited at one build, reloaded after a new build was put in its place, runs
/// the new build with every file of the new build (never a mix), and keeps it for offline play.
async function checkUpdate(folder, out) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'maplewick-update-'));
  fs.cpSync(folder, copy, { recursive: true, filter: (src) => !/\/(game|ci|tools-node)(\/|$)/.test(src) });
  const { url, browser, close } = await open(copy);
  try {
    const { page } = await newPage(browser, PHONE);
    await page.goto(url);
    await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.offlineReady), 60, 'the first build to be kept');
    const first = await page.evaluate(() => window.maplewick.build);
    // The next build: the same files under another name, as a changed build would be.
    const next = execFileSync('python3', [path.join(__dirname, 'stamp.py'), copy, path.join(__dirname, '..'),
                                          path.join(__dirname, '../../content/resources/Art/Shop/TreeApple.svg'),
                                          '--salt', 'next']).toString().trim();
    if (next === first) throw new Error('the next build has the same name as the first');
    const asked = [];
    page.on('request', (r) => asked.push(r.url()));
    await page.reload();
    await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.frames > 0), 90, 'the next build to run');
    const running = await page.evaluate(() => window.maplewick.build);
    if (running !== next) throw new Error(`after the update the page runs build ${running}, not ${next}`);
    const files = asked.filter((u) => /\/(page\.js|maplewick\.(js|wasm|data))(\?|$)/.test(u));
    const stray = files.filter((u) => !u.includes(`build=${next}`));
    if (files.length < 4 || stray.length > 0) throw new Error(`files of another build were asked for: ${stray.join(', ') || files.join(', ')}`);
    await waitFor(() => page.evaluate((b) => caches.has('maplewick-' + b), next), 60, 'the next build to be kept');
    console.log(`web check: update from build ${first} to ${next}: the reload ran the new build, all ${files.length} of its files new`);
  } finally {
    await close();
    fs.rmSync(copy, { recursive: true, force: true });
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
    await checkTouchPlay(browser, url, out, TALL_PHONES[0], { menu: true });
    await checkTouchPlay(browser, url, out, TALL_PHONES[1]);
    await checkTouchPlay(browser, url, out, PHONE);
    await checkWithoutVibration(browser, url, out);
    await checkShapes(browser, url, out);
    await checkQuitByTouch(browser, url, PHONE);
    await checkSecondPage(browser, url, out);
    await checkLanguage(browser, url, out);
  } catch (e) {
    console.error('--- page console:\n' + lines.join('\n'));
    throw e;
  } finally {
    fs.writeFileSync(path.join(out, 'console.log'), lines.join('\n') + '\n');
    await close();
  }
  await checkOffline(folder, out);
  await checkUpdate(folder, out);
  // Without its JIT, V8 offers no WebAssembly at all.
  await checkMissing(folder, 'WebAssembly', ['--js-flags=--jitless'], out);
  await checkMissing(folder, 'WebGL', ['--disable-webgl', '--disable-3d-apis'], out);
  console.log('web check: ok');
}

if (require.main === module) {
  main().catch((e) => {
    console.error(`web check: FAILED: ${e.message}`);
    process.exit(1);
  });
}

module.exports = { checkShapes, checkTouchPlay, checkOffline, checkUpdate, PHONE, TALL_PHONES };
