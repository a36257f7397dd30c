// CI check that the browser build generates the same level files as the desktop: the page opens
// with ?generate=N&difficulty=D&seed=S, the game writes the levels into its own file system and
// prints one line per file with its size and FNV-1a hash; those lines must be the desktop's.
// Usage: node generate-check.js BUILD_WEB_FOLDER OUTPUT_FOLDER COUNT DIFFICULTY SEED EXPECTED_LINES_FILE
'use strict';
const fs = require('fs');
const { open, newPage, waitFor } = require('./browser');

const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

async function main() {
  const [folder, out, count, difficulty, seed, expectedFile] = process.argv.slice(2);
  fs.mkdirSync(out, { recursive: true });
  const expected = fs.readFileSync(expectedFile, 'utf8').split('\n').filter((l) => /^Scene\d+\.json bytes /.test(l));
  if (expected.length !== Number(count)) throw new Error(`${expectedFile} holds ${expected.length} file lines, not ${count}`);
  const { url, browser, close } = await open(folder);
  let lines = [];
  try {
    const opened = await newPage(browser, PHONE);
    lines = opened.lines;
    await opened.page.goto(`${url}?generate=${count}&difficulty=${difficulty}&seed=${seed}`);
    const got = () => lines.filter((l) => /^Scene\d+\.json bytes /.test(l));
    await waitFor(() => got().length >= expected.length || lines.some((l) => /page error|gave no winnable/.test(l)), 300,
      'the generated levels');
    fs.writeFileSync(`${out}/generate-console.txt`, lines.join('\n') + '\n');
    const browserLines = got();
    for (let i = 0; i < expected.length; ++i) {
      if (browserLines[i] !== expected[i])
        throw new Error(`file ${i + 1}: the browser wrote "${browserLines[i]}", the desktop "${expected[i]}"`);
    }
    console.log(`web check: generate: ${expected.length} levels byte for byte as on the desktop`);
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
