// CI check of the web build in headless Chromium, on a phone-shaped touch screen:
//  1. the first frame is not blank (its screenshot has more than 10 colours);
//  2. ?autoplay=1&levels=1 wins level 1 (the game's result line reaches the console);
//  3. a reload starts at level 2, so the win was saved in the browser's storage.
// Usage: node check.js BUILD_WEB_FOLDER OUTPUT_FOLDER
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { open, newPage, waitFor } = require('./browser');

const MIN_COLOURS = 10;
const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

function colours(file) {
  return Number(execFileSync('convert', [file, '-format', '%k', 'info:']).toString().trim());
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
    console.log('web check: ok');
  } catch (e) {
    console.error('--- page console:\n' + lines.join('\n'));
    throw e;
  } finally {
    fs.writeFileSync(path.join(out, 'console.log'), lines.join('\n') + '\n');
    await close();
  }
}

main().catch((e) => {
  console.error(`web check: FAILED: ${e.message}`);
  process.exit(1);
});
