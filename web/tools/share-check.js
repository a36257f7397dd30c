// CI check of share links in the browser, on a phone-shaped touch screen:
//  1. #level=CODE (made by the desktop build from a shipped level) opens that level: the game's
//     own line says the checker accepted it, the pools in play are the level's own (read from the
//     game's status), and the autoplay wins it;
//  2. a damaged code gives its reason on the game's result line, and the game starts as ever.
// Usage: node share-check.js BUILD_WEB_FOLDER OUTPUT_FOLDER LEVEL_FILE CODE
'use strict';
const fs = require('fs');
const path = require('path');
const { open, newPage, waitFor } = require('./browser');

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const kinds = (list) => list.slice().sort().join(',');

async function checkShared(browser, url, out, file, code) {
  const { page, lines } = await newPage(browser, PHONE);
  try {
    await page.goto(`${url}?autoplay=1&levels=1#level=${code}`);
    const accepted = () => lines.find((l) => /^Shared level accepted by the checker/.test(l));
    await waitFor(() => accepted() || lines.some((l) => /^Shared level refused/.test(l)), 120, 'the shared level\'s verdict');
    if (!accepted()) throw new Error(`the shared level was refused: ${lines.find((l) => /^Shared level/.test(l))}`);
    // The level in play is the shared one: its pools, as the game reports them.
    const expected = kinds(JSON.parse(fs.readFileSync(file, 'utf8')).pools.map((p) => p.kind));
    let seen = '';
    await waitFor(async () => {
      const s = await page.evaluate(() => window.maplewick.status && window.maplewick.status());
      seen = s && s.pools ? kinds(s.pools.map((p) => p.kind)) : '';
      return seen === expected;
    }, 60, `the pools of ${path.basename(file)} (${expected})`);
    await page.screenshot({ path: path.join(out, 'share-playing.png') });
    const won = () => lines.find((l) => /^level \d+ won in /.test(l));
    await waitFor(() => won() || lines.some((l) => /lost|Autoplay stopped/.test(l)), 300, 'the shared level to be won');
    await page.screenshot({ path: path.join(out, 'share-won.png') });
    if (!won()) throw new Error(`the shared level was not won: ${lines.slice(-5).join(' | ')}`);
    console.log(`web check: share link of ${path.basename(file)} (${code.length} characters): ${accepted()}; ` +
                `pools ${expected}; ${won()}`);
  } catch (e) {
    console.error(lines.join('\n'));
    throw e;
  } finally {
    await page.close();
  }
}

async function checkBroken(browser, url, out, code) {
  const { page, lines } = await newPage(browser, PHONE);
  try {
    // One character changed in the middle: the checksum no longer matches.
    const i = Math.floor(code.length / 2);
    const broken = code.slice(0, i) + (code[i] === 'A' ? 'B' : 'A') + code.slice(i + 1);
    await page.goto(`${url}#level=${broken}`);
    const refused = () => lines.find((l) => /^Shared level refused: /.test(l));
    await waitFor(() => refused() || lines.some((l) => /^Shared level accepted/.test(l)), 120, 'the verdict on a damaged code');
    if (!refused() || !/damaged/.test(refused())) throw new Error(`a damaged code was not refused as damaged: ${lines.find((l) => /^Shared level/.test(l))}`);
    // The game starts as ever: it runs on past the refusal and the page reports no failure.
    await waitFor(() => page.evaluate(() => window.maplewick.frames >= 60), 60, 'the game to run');
    const s = await page.evaluate(() => ({ failed: window.maplewick.failed, scene: window.maplewick.status().scene }));
    if (s.failed) throw new Error(`after a damaged code the page failed: ${s.failed}`);
    await page.screenshot({ path: path.join(out, 'share-refused.png') });
    console.log(`web check: damaged share link: "${refused()}"; the game runs on (scene ${s.scene})`);
  } catch (e) {
    console.error(lines.join('\n'));
    throw e;
  } finally {
    await page.close();
  }
}

async function main() {
  const [folder, out, file, code] = process.argv.slice(2);
  fs.mkdirSync(out, { recursive: true });
  const { url, browser, close } = await open(folder);
  try {
    await checkShared(browser, url, out, file, code);
    await checkBroken(browser, url, out, code);
  } finally {
    await close();
  }
}

main().catch((e) => {
  console.error(`web check: FAILED: ${e.message}`);
  process.exit(1);
});
