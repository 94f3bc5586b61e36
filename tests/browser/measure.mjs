// Speed of the browser build in headless Chromium: the time of each frame (performance.now()
// around it, timed by the page) over 600 frames of a real run (Start tapped, minigames running
// out their time), once with SDL's software renderer and once with its WebGL renderer, and the
// download size of the page's files, plain and gzip-compressed.
//
//   node tests/browser/measure.mjs GAME_FOLDER
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { OpenPhonePage, ServeGame, Tap, WaitInPage } from "./session.mjs";

const [gameFolder] = process.argv.slice(2);
if (!gameFolder) {
  console.error("usage: node measure.mjs GAME_FOLDER");
  process.exit(2);
}
const frames = 600;

function Summary(durations) {
  const sorted = [...durations].sort((a, b) => a - b);
  const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  const mean = sorted.reduce((sum, d) => sum + d, 0) / sorted.length;
  return { frames: sorted.length, meanMs: mean, medianMs: at(0.5), p95Ms: at(0.95), maxMs: sorted[sorted.length - 1] };
}

async function FrameTimes(url, renderer) {
  const session = await OpenPhonePage(url, { query: "renderer=" + renderer });
  try {
    await WaitInPage(session.page, () => window.gameFrames && window.gameFrames.count > 120, "the game's first frames");
    await Tap(session.page, 640, 560);
    const from = await session.page.evaluate(() => window.gameFrames.count);
    await WaitInPage(session.page, (n) => window.gameFrames.count >= n, `${frames} frames of the run`, 120, from + frames);
    const measured = await session.page.evaluate(() => ({
      durations: window.gameFrames.durations,
      webgl: typeof GLctx !== "undefined" && !!GLctx,
    }));
    return { renderer, webgl: measured.webgl, ...Summary(measured.durations) };
  } finally {
    await session.browser.close();
  }
}

function Sizes() {
  const sizes = {};
  for (const name of ["index.html", "index.js", "index.wasm", "index.data"]) {
    const bytes = readFileSync(join(gameFolder, name));
    sizes[name] = { bytes: bytes.length, gzipBytes: gzipSync(bytes, { level: 9 }).length };
  }
  return sizes;
}

const served = await ServeGame(gameFolder);
try {
  const results = { frameTimes: [], download: Sizes() };
  for (const renderer of ["software", "opengles2"]) results.frameTimes.push(await FrameTimes(served.url, renderer));
  console.log(JSON.stringify(results, null, 2));
} finally {
  served.stop();
}
