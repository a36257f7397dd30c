// Measures the web build in headless Chromium (software WebGL, as in CI): page load to first
// frame, frame times over 10 s of autoplay, and the gzipped download. Reports; never fails on a
// figure. Usage: node bench.js BUILD_WEB_FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { open, newPage, waitFor } = require('./browser');

const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const LOADS = 3;
const AUTOPLAY_SECONDS = 10;

function percentile(values, p) {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}
const ms = (v) => `${v.toFixed(1)} ms`;

async function main() {
  const folder = process.argv[2] || 'build-web';
  const gz = {};
  for (const name of ['maplewick.wasm', 'maplewick.data', 'maplewick.js']) {
    const bytes = fs.readFileSync(path.join(folder, name));
    gz[name] = { raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  }
  const { url, browser, close } = await open(folder);
  try {
    // Page load to first frame: each load in a fresh page of the same browser (files cached by
    // the browser after the first).
    const firstFrames = [];
    for (let i = 0; i < LOADS; i++) {
      const { page } = await newPage(browser, PHONE);
      await page.goto(url);
      await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.firstFrameMs !== null), 60, 'the first frame');
      firstFrames.push(await page.evaluate(() => window.maplewick.firstFrameMs));
      await page.close();
    }
    // Frame times while the game plays itself.
    const { page } = await newPage(browser, PHONE);
    await page.goto(`${url}?autoplay=1&levels=12&reset-progress=1`);
    await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.frames > 0), 60, 'the first frame');
    const from = await page.evaluate(() => window.maplewick.frames);
    await new Promise((r) => setTimeout(r, AUTOPLAY_SECONDS * 1000));
    const s = await page.evaluate((n) => ({
      work: window.maplewick.frameMs.slice(n), ends: window.maplewick.frameEndMs.slice(n),
    }), from);
    const intervals = s.ends.slice(1).map((t, i) => t - s.ends[i]);

    console.log('web bench (headless Chromium, SwiftShader WebGL, 360x640 CSS px at pixel ratio 2)');
    console.log(`  page load to first frame: first load ${ms(firstFrames[0])}, ` +
                `median of ${LOADS} ${ms(percentile(firstFrames, 50))}   (aim: within 2000 ms)`);
    console.log(`  frames in ${AUTOPLAY_SECONDS} s of autoplay: ${s.work.length}`);
    console.log(`  frame work (the game's frame callback): p50 ${ms(percentile(s.work, 50))}, p99 ${ms(percentile(s.work, 99))}   (aim: p99 within 16.7 ms)`);
    console.log(`  frame interval (display to display):    p50 ${ms(percentile(intervals, 50))}, p99 ${ms(percentile(intervals, 99))}`);
    const total = gz['maplewick.wasm'].gzip + gz['maplewick.data'].gzip;
    for (const [name, v] of Object.entries(gz)) {
      console.log(`  ${name}: ${(v.raw / 1e6).toFixed(2)} MB, gzipped ${(v.gzip / 1e6).toFixed(2)} MB`);
    }
    console.log(`  .wasm + .data gzipped: ${(total / 1e6).toFixed(2)} MB   (aim: under 8 MB)`);
  } finally {
    await close();
  }
}

main().catch((e) => {
  console.error(`web bench: FAILED: ${e.message}`);
  process.exit(1);
});
