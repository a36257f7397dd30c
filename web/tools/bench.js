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

/// Phone mode: a long late level (Scene36) autoplayed for 60 s at 390x844 (pixel ratio 3) with the
/// CPU slowed four times, as a mid-range phone runs WebAssembly; frame work per 10 s window.
const PHONE_TALL = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const PHONE_SECONDS = 60;
const PHONE_WINDOW_SECONDS = 10;
const THROTTLE = 4;

async function phone(folder) {
  const { url, browser, close } = await open(folder);
  try {
    const { page, lines } = await newPage(browser, PHONE_TALL);
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });
    await page.goto(`${url}?autoplay=1&scene=36&levels=99&reset-progress=1`);
    await waitFor(() => page.evaluate(() => window.maplewick && window.maplewick.frames > 0), 120, 'the first frame');
    const from = await page.evaluate(() => window.maplewick.frames);
    const begin = await page.evaluate(() => performance.now());
    await new Promise((r) => setTimeout(r, PHONE_SECONDS * 1000));
    const s = await page.evaluate((n) => ({
      work: window.maplewick.frameMs.slice(n), ends: window.maplewick.frameEndMs.slice(n),
    }), from);
    const load = require('os').loadavg().map((v) => v.toFixed(2)).join(' ');
    console.log(`web bench, phone: Scene36 autoplayed for ${PHONE_SECONDS} s at 390x844 CSS px, pixel ratio 3, ` +
                `CPU throttled ${THROTTLE}x (headless Chromium, SwiftShader WebGL); load average ${load}`);
    const all = [];
    for (let w = 0; w < PHONE_SECONDS / PHONE_WINDOW_SECONDS; w++) {
      const lo = begin + w * PHONE_WINDOW_SECONDS * 1000;
      const hi = lo + PHONE_WINDOW_SECONDS * 1000;
      const work = s.work.filter((_, i) => s.ends[i] >= lo && s.ends[i] < hi);
      all.push(...work);
      console.log(`  ${String(w * PHONE_WINDOW_SECONDS).padStart(2)}-${String((w + 1) * PHONE_WINDOW_SECONDS).padStart(2)} s: ` +
                  `${String(work.length).padStart(4)} frames, frame work p50 ${ms(percentile(work, 50))}, p99 ${ms(percentile(work, 99))}`);
    }
    console.log(`  whole minute: ${all.length} frames, frame work p50 ${ms(percentile(all, 50))}, ` +
                `p99 ${ms(percentile(all, 99))}   (aim: p99 within 16.7 ms)`);
    const results = lines.filter((l) => /^level \d+ (won|lost)/.test(l));
    console.log(`  results in the minute: ${results.length ? results.join('; ') : 'none (the level was still being played)'}`);
  } finally {
    await close();
  }
}

async function main() {
  if (process.argv.includes('--phone')) {
    await phone(process.argv.filter((a) => a !== '--phone')[2] || 'build-web');
    return;
  }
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
