// The browser build played as a phone would: headless Chromium at 844x390, device scale 3, touch
// only. Opens the game, taps Start, plays one minigame to its result by touch, reloads the page and
// finds its saved data again, asks to rotate when held upright, speaks Spanish to a Spanish
// browser, and checks that the console shows no error. Screenshots go to
// SHOTS_FOLDER (look at them).
//
//   node tests/browser/play.mjs GAME_FOLDER SHOTS_FOLDER BACKEND
//
// The game is served by the account backend itself (--serve-game), so the account steps
// (account.mjs: location, the sign-up page, sign-in, a reload signed in) run on the same page.
// Each step is one function of the list at the end, run in order on one page.
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { accountSteps, ServeGameWithBackend } from "./account.mjs";
import { OpenPage, OpenPhonePage, PagePoint, Tap, WaitInPage } from "./session.mjs";

const [gameFolder, shotsFolder, backend] = process.argv.slice(2);
if (!gameFolder || !shotsFolder || !backend) {
  console.error("usage: node play.mjs GAME_FOLDER SHOTS_FOLDER BACKEND");
  process.exit(2);
}
mkdirSync(shotsFolder, { recursive: true });

// The start menu's Start button, in the game's 1280x720 picture.
const startButton = { x: 640, y: 560 };

async function Screenshot(session, name) {
  await session.page.screenshot({ path: join(shotsFolder, name + ".png") });
}

// The Start button's label as the page shows it.
async function StartLabel(page) {
  const from = await PagePoint(page, startButton.x - 140, startButton.y - 40);
  const to = await PagePoint(page, startButton.x + 140, startButton.y + 40);
  return page.screenshot({ clip: { x: from.x, y: from.y, width: to.x - from.x, height: to.y - from.y } });
}

async function OpenGame(session) {
  await WaitInPage(session.page, () => window.gameFrames && window.gameFrames.count > 120, "the game's first 120 frames");
  session.englishStart = await StartLabel(session.page);
  await Screenshot(session, "1-start-menu");
}

async function TapStart(session) {
  await Tap(session.page, startButton.x, startButton.y);
  // The start menu slides away and the first minigame comes in over the next second and a half.
  const tapped = await session.page.evaluate(() => window.gameFrames.count);
  await WaitInPage(session.page, (from) => window.gameFrames.count > from + 90, "90 frames after the tap on Start", 60, tapped);
  await Screenshot(session, "2-first-minigame");
}

// Taps over the play area until the minigame ends, won or failed; either is its result.
async function PlayOneMinigame(session) {
  const deadline = Date.now() + 60000;
  const result = /(Won|Failed) game with: /;
  while (!session.console.some((m) => result.test(m.text))) {
    if (Date.now() > deadline) throw new Error("the minigame showed no result within 60 s of touch play");
    await Tap(session.page, 640, 400);
    await new Promise((done) => setTimeout(done, 250));
  }
  await Screenshot(session, "3-minigame-result");
}

// The first start makes an install identifier and notes it in the settings store; a reloaded
// page that finds the note makes none, which shows that the data folder outlives the page.
async function ReloadKeepsData(session) {
  const identifier = /^\[info\] [0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/;
  if (!session.console.some((m) => identifier.test(m.text))) throw new Error("the first start made no install identifier");
  const seen = session.console.length;
  await session.page.reload();
  await WaitInPage(session.page, () => window.gameFrames && window.gameFrames.count > 60, "the reloaded game's first frames");
  const again = session.console.slice(seen);
  if (again.some((m) => identifier.test(m.text)) || !again.some((m) => m.text.includes("No UUID generated as not firstInstall")))
    throw new Error("the reloaded page did not find the settings saved before the reload");
  await Screenshot(session, "4-after-reload");
}

// Held upright, the phone is asked to turn; turned back, the game shows again.
async function PortraitAsksToRotate(session) {
  const rotateShown = () => session.page.evaluate(() => getComputedStyle(document.getElementById("rotate")).display !== "none");
  const landscape = session.page.viewportSize();
  await session.page.setViewportSize({ width: landscape.height, height: landscape.width });
  const inPortrait = await rotateShown();
  await Screenshot(session, "5-portrait");
  await session.page.setViewportSize(landscape);
  if (!inPortrait) throw new Error("held upright, the page does not ask to rotate the phone");
  if (await rotateShown()) throw new Error("in landscape, the page still asks to rotate the phone");
}

// A browser whose first language is Spanish gets the game in Spanish: its Start button reads
// differently from the English one.
async function SpanishBrowserPlaysInSpanish(session) {
  const page = await OpenPage(session, { locale: "es-MX" });
  await WaitInPage(page, () => window.gameFrames && window.gameFrames.count > 120, "the Spanish page's first 120 frames");
  const spanishStart = await StartLabel(page);
  await page.screenshot({ path: join(shotsFolder, "6-start-menu-es.png") });
  await page.context().close();
  if (spanishStart.equals(session.englishStart)) throw new Error("with es-MX first, the Start button reads as in English");
}

function CheckConsole(session) {
  const errors = session.console.filter((m) => m.type === "error");
  if (errors.length) throw new Error("the console shows errors:\n  " + errors.map((m) => m.text).join("\n  "));
}

const steps = [OpenGame, ...accountSteps, TapStart, PlayOneMinigame, ReloadKeepsData, PortraitAsksToRotate,
               SpanishBrowserPlaysInSpanish];

const served = await ServeGameWithBackend(gameFolder, backend);
let session;
let failed = false;
try {
  session = await OpenPhonePage(served.url, { args: served.chromiumArgs });
  for (const step of steps) {
    console.log("== " + step.name);
    await step(session, Screenshot);
  }
  CheckConsole(session);
  console.log("Played the browser build by touch; screenshots in " + shotsFolder);
} catch (error) {
  failed = true;
  console.error("FAILED: " + error.message);
  if (session) {
    await Screenshot(session, "failure").catch(() => {});
    console.error("Console:\n  " + session.console.map((m) => m.type + ": " + m.text).join("\n  "));
  }
} finally {
  if (session) await session.browser.close();
  served.stop();
}
process.exit(failed ? 1 : 0);
