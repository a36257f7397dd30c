// CI check that a replay recorded on the desktop plays to the same end in the browser: the page
// opens with ?replay=NAME, the game plays replays/NAME.replay and compares the level's state
// hash with the recording's once a second and at the end; its closing line must say it played
// as recorded, with the hash the desktop got.
// Usage: node replay-check.js BUILD_WEB_FOLDER OUTPUT_FOLDER NAME EXPECTED_HASH
'use strict';
const fs = require('fs');
const path = require('path');
const { open, newPage, waitFor } = require('./browser');

const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

async function main() {
  const [folder, out, name, hash] = process.argv.slice(2);
  fs.mkdirSync(out, { recursive: true });
  const { url, browser, close } = await open(folder);
  let lines = [];
  try {
    const opened = await newPage(browser, PHONE);
    lines = opened.lines;
    await opened.page.goto(`${url}?replay=${name}`);
    // A picture of the replay under way, some seconds into the level.
    await waitFor(() => opened.page.evaluate(() => window.maplewick && window.maplewick.frames > 0), 120, 'the replay to start');
    await new Promise((r) => setTimeout(r, 7000));
    await opened.page.screenshot({ path: path.join(out, 'replay-playing.png') });
    const verdict = () => lines.find((l) => /^Replay .* as recorded|does not play as recorded|never started|stopped at frame/.test(l));
    await waitFor(() => verdict() || lines.some((l) => /page error|cannot|refused/.test(l)), 300, 'the replay to end');
    await opened.page.screenshot({ path: path.join(out, 'replay-end.png') });
    const line = verdict();
    if (!line || !/ as recorded/.test(line) || /does not/.test(line)) throw new Error(`the browser says: ${line || lines.slice(-5).join(' | ')}`);
    if (!line.includes(`state ${hash}`)) throw new Error(`the browser ended with another state than the desktop (${hash}): ${line}`);
    console.log(`web check: replay: ${line}`);
  } catch (e) {
    console.error(lines.join('\n'));
    throw e;
  } finally {
    await close();
  }
}

main().catch((e) => {
  console.error(`web check: FAILED: ${e.message}`);
  process.exit(1);
});
