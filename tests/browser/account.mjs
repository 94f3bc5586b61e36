// The account steps of the browser test: the game served by the account backend itself
// (bridgetrades-backend --serve-game), a sign-in through the overlay with an account made by
// add-user, the greeting, a reload that signs in again by itself, and the sign-up page in the web
// view, and the phone's position through the browser's geolocation. Every wait has a deadline; the steps read the game's log lines in the console and the web
// view's frame, which is of the page's own origin.
import { execFileSync, spawn } from "node:child_process";
import { createHash, X509Certificate } from "node:crypto";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Tap, WaitInPage } from "./session.mjs";

export const account = { email: "ann@example.com", password: "correct horse", first: "Ann", last: "Lee" };

// Where the overlay's controls are in the game's 1280x720 picture (the overlay's canvas scales by height).
const mainButton = { x: 72, y: 72 };
const emailField = { x: 640, y: 210 };
const createAccountButton = { x: 524, y: 507 };
const closeWebViewButton = { x: 1220, y: 40 };
const allowLocationButton = { x: 500, y: 468 };
// Where the phone is; the backend's geocoding gives its ZIP code.
const position = { latitude: 30.2672, longitude: -97.7431, zip: "78701" };

// The index of the first console line from index `from` on that matches `pattern`, within `seconds`.
async function LogLine(session, pattern, seconds, from = 0) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const found = session.console.findIndex((m, i) => i >= from && pattern.test(m.text));
    if (found >= 0) return found;
    if (Date.now() > deadline) throw new Error(`no console line matching ${pattern} within ${seconds} s`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

async function Frames(session, count, what) {
  const until = (await session.page.evaluate(() => window.gameFrames.count)) + count;
  await WaitInPage(session.page, (frame) => window.gameFrames.count > frame, what, 60, until);
}

// Chromium takes the backend's self-signed certificate by its key alone, so the page is a secure
// context (WebCrypto needs one) and nothing else is trusted.
function KeyHash(certificateFile) {
  const key = new X509Certificate(readFileSync(certificateFile)).publicKey.export({ type: "spki", format: "der" });
  return createHash("sha256").update(key).digest("base64");
}

// Serves `gameFolder` at /play/ with the backend `backend` over a fresh database holding `account`;
// resolves to { url, chromiumArgs, stop }.
export async function ServeGameWithBackend(gameFolder, backend) {
  const folder = mkdtempSync(join(tmpdir(), "bridgetrades-backend-"));
  const database = join(folder, "accounts.db");
  const apiKey = Array.from({ length: 40 }, () => "abcdefghijklmnopqrstuvwxyz0123456789"[Math.floor(Math.random() * 36)]).join("");
  execFileSync(backend, ["--db", database, "add-user", account.email, "-", "--first", account.first, "--last", account.last,
                         "--zip", "78701"], { input: account.password + "\n", stdio: ["pipe", "ignore", "inherit"] });
  const server = spawn(backend, ["--db", database, "--port", "0", "--serve-game", gameFolder], {
    env: { ...process.env, BT_API_KEY: apiKey },
    stdio: ["ignore", "ignore", "pipe"],
  });
  const [address, certificate] = await new Promise((done, fail) => {
    const timer = setTimeout(() => fail(new Error("the backend did not start within 30 s")), 30000);
    let said = "";
    server.stderr.on("data", (chunk) => {
      said += chunk;
      const found = /serving on (https:\/\/\S+) \(certificate (.+)\)/.exec(said);
      if (found) {
        clearTimeout(timer);
        done([found[1], found[2]]);
      }
    });
    server.on("exit", (code) => fail(new Error("the backend stopped with code " + code + ":\n" + said)));
  });
  return {
    url: address + "/play/",
    chromiumArgs: ["--ignore-certificate-errors-spki-list=" + KeyHash(certificate)],
    stop: () => {
      server.kill();
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

// Types `text` into the field with the focus, a frame or more per key, then lets the game read the last.
async function TypeText(session, text) {
  await session.page.keyboard.type(text, { delay: 40 });
  await Frames(session, 10, "the field taking the last key");
}

// The banner's greeting comes with the profile's answer, after a login or, on a later start, from
// the stored tokens.
async function AwaitGreeting(session, from) {
  const asked = await LogLine(session, /Get Profile Request/, 60, from);
  await LogLine(session, /OnAPICallFinishedCallback for: \S+ +SC: 200/, 60, asked);
  await Frames(session, 60, "60 frames of the greeting");
}

export async function SignIn(session, screenshot) {
  await Tap(session.page, mainButton.x, mainButton.y);
  await Frames(session, 30, "the sign-in form coming in");
  // The game takes each tap and key on its next frame: the field has the focus before the keys come.
  await Tap(session.page, emailField.x, emailField.y);
  await Frames(session, 10, "the e-mail field taking the focus");
  await TypeText(session, account.email);
  await session.page.keyboard.press("Tab");
  await Frames(session, 10, "the password field taking the focus");
  await TypeText(session, account.password);
  const before = session.console.length;
  await session.page.keyboard.press("Enter");
  const code = session.console[await LogLine(session, /Login Code: \d+/, 60, before)].text;
  if (!/Login Code: 10500/.test(code)) throw new Error("the login was refused: " + code);
  await AwaitGreeting(session, before);
  await screenshot(session, "5-signed-in-greeting");
}

export async function ReloadSignedIn(session, screenshot) {
  const before = session.console.length;
  await session.page.reload();
  await AwaitGreeting(session, before);
  if (session.console.slice(before).some((m) => /Login Request/.test(m.text)))
    throw new Error("the reload signed in with the password instead of the stored tokens");
  await screenshot(session, "6-reloaded-signed-in");
}

// The overlay asks for the location a few seconds after the start; its Allow asks the browser,
// whose own prompt the test answers by granting the permission to the page beforehand.
export async function AllowLocation(session, screenshot) {
  await session.page.context().grantPermissions(["geolocation"]);
  await session.page.context().setGeolocation(position);
  const from = session.console.length;
  const deadline = Date.now() + 60000;
  while (!session.console.slice(from).some((m) => /ACCESS_FINE_LOCATION is permitted/.test(m.text))) {
    if (Date.now() > deadline) throw new Error("the overlay's location window took no tap within 60 s");
    await Frames(session, 60, "a second of the main menu");
    await Tap(session.page, allowLocationButton.x, allowLocationButton.y);
  }
  await LogLine(session, new RegExp("^\\[info\\] " + position.zip + "$"), 30, from);
  await screenshot(session, "2-location-allowed");
}

// As a guest: the main button opens the sign-in form, its "Create account" the sign-up page in
// the web view, which the header's Close button closes again, back to the main menu.
export async function OpenSignUpPage(session, screenshot) {
  await Tap(session.page, mainButton.x, mainButton.y);
  await Frames(session, 30, "the sign-in form coming in");
  await Tap(session.page, createAccountButton.x, createAccountButton.y);
  await WaitInPage(session.page, () => {
    const frame = document.getElementById("bt-webview");
    return frame && frame.style.display !== "none" && frame.contentWindow.location.pathname === "/signup/" &&
           frame.contentDocument.querySelector("form input[name=email]") !== null;
  }, "the sign-up page in the web view", 30);
  await screenshot(session, "4-sign-up-page");
  await Tap(session.page, closeWebViewButton.x, closeWebViewButton.y);
  await WaitInPage(session.page, () => document.getElementById("bt-webview").style.display === "none", "the web view closing", 10);
  // The sign-in form is back; the main button puts it away.
  await Frames(session, 30, "the sign-in form after the web view");
  await Tap(session.page, mainButton.x, mainButton.y);
  await Frames(session, 30, "the sign-in form going away");
}

// In this order, on one page after the game has started.
export const accountSteps = [AllowLocation, OpenSignUpPage, SignIn, ReloadSignedIn];
