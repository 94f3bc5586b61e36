// What the browser tests share: serving the browser build, a headless Chromium with a phone's
// screen and touch, and taps in the game's own coordinates.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { chromium } from "playwright-core";

// The game's drawing size; the page scales the canvas to the screen.
export const gameWidth = 1280;
export const gameHeight = 720;
// A mid-size phone held in landscape.
export const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true, locale: "en-US" };

// Serves `gameFolder` on loopback at /play/ from a plain static server and resolves to { url, stop }:
// enough for measuring frames as a guest. The play test serves it from the account backend
// (account.mjs, ServeGameWithBackend).
export async function ServeGame(gameFolder) {
  const root = mkdtempSync(join(tmpdir(), "bridgetrades-play-"));
  symlinkSync(resolve(gameFolder), join(root, "play"));
  const server = spawn("/usr/bin/python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", root, "0"], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  const port = await new Promise((done, fail) => {
    const timer = setTimeout(() => fail(new Error("the static server did not start within 20 s")), 20000);
    let said = "";
    server.stdout.on("data", (chunk) => {
      said += chunk;
      const found = /port (\d+)/.exec(said);
      if (found) {
        clearTimeout(timer);
        done(Number(found[1]));
      }
    });
    server.on("exit", (code) => fail(new Error("the static server stopped with code " + code)));
  });
  return {
    url: `http://127.0.0.1:${port}/play/index.html`,
    stop: () => {
      server.kill();
      rmSync(root, { recursive: true, force: true });
    },
  };
}

// The chromium that BT_CHROMIUM names, else the first on PATH.
function ChromiumPath() {
  if (process.env.BT_CHROMIUM) return process.env.BT_CHROMIUM;
  for (const folder of (process.env.PATH || "").split(":")) {
    const candidate = join(folder, "chromium");
    if (folder && existsSync(candidate)) return candidate;
  }
  throw new Error("no chromium on PATH (Debian's package chromium; or name one with BT_CHROMIUM)");
}

// A headless Chromium (the machine's own; nothing is downloaded) and one phone-sized page in it. `query` is
// added to the game's address (for example "renderer=software"); `args` go to Chromium.
export async function OpenPhonePage(url, { query = "", args = [] } = {}) {
  const browser = await chromium.launch({
    executablePath: ChromiumPath(),
    headless: true,
    // Nothing but the served page goes over the network; SwiftShader gives WebGL without a GPU.
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
           "--no-first-run", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", ...args],
  });
  const session = { browser, url, console: [] };
  session.page = await OpenPage(session, { query });
  return session;
}

// Another phone page of the session's browser, in a context of its own (no storage shared), with
// `options` added to the phone's (for example a locale); its console joins the session's.
export async function OpenPage(session, { query = "", ...options } = {}) {
  const context = await session.browser.newContext({ ...phone, ...options });
  const page = await context.newPage();
  page.on("console", (message) => session.console.push({ type: message.type(), text: message.text() }));
  page.on("pageerror", (error) => session.console.push({ type: "error", text: "uncaught: " + error.message }));
  await page.goto(session.url + (query ? "?" + query : ""));
  return page;
}

// Waits until `condition(argument)` (run in the page) is true, at most `seconds` of wall time.
export async function WaitInPage(page, condition, what, seconds = 60, argument = null) {
  try {
    await page.waitForFunction(condition, argument, { timeout: seconds * 1000, polling: 100 });
  } catch (error) {
    throw new Error(`${what}: not within ${seconds} s`);
  }
}

// Waits for a console line matching `pattern` (one already seen counts), at most `seconds`.
export async function WaitForLog(session, pattern, seconds = 60) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const line = session.console.find((m) => pattern.test(m.text));
    if (line) return line.text;
    if (Date.now() > deadline) throw new Error(`no console line matching ${pattern} within ${seconds} s`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

// Where the game's point (x, y) (pixels from the top-left of its 1280x720 picture) is on the page.
export async function PagePoint(page, x, y) {
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + (x * box.width) / gameWidth, y: box.y + (y * box.height) / gameHeight };
}

// A finger's tap at the game's point, as touch events.
export async function Tap(page, x, y) {
  const at = await PagePoint(page, x, y);
  await page.touchscreen.tap(at.x, at.y);
}
