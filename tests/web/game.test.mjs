// The game in a phone browser: Debian's chromium (headless, WebGL2 on SwiftShader) with a phone's
// touch screen plays a level of the web build (build/web/) and reloads it.
//   DUVEVIDI_WEB_DIR  the built site (default: build/web of this checkout)
//   CHROMIUM          the browser (default: chromium on PATH)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { chromium } from "playwright-core";

import { serve } from "../../scripts/serve.mjs";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const site = resolve(process.env.DUVEVIDI_WEB_DIR || join(repo, "build/web"));
const shots = join(repo, "build/web-test");
const executablePath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();

const kDownloadBudget = 3 * 1024 * 1024;  // wasm + js + data, each gzip -9
const kFirstFrameBudgetMs = 2000;
const kLevelTimeoutMs = 300_000;  // software-rendered frames are slow on a busy machine
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let server, browser, context, page, address;
const consoleErrors = [];

before(async () => {
  server = await serve(site);
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath,
    headless: true,
    args: ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--ignore-gpu-blocklist"],
  });
  context = await browser.newContext(phone);
  page = await context.newPage();
  page.on("console", (message) => {
    if (message.type() === "error") consoleErrors.push(message.text());
  });
  page.on("pageerror", (error) => consoleErrors.push(String(error)));
  page.on("requestfailed", (request) => consoleErrors.push(`request failed: ${request.url()}`));
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Milliseconds from navigation to the first frame drawn.
async function openGame() {
  await page.goto(address);
  await page.waitForFunction(() => window.duvevidiFirstFrame !== undefined, null, { timeout: 30_000 });
  return page.evaluate(() => window.duvevidiFirstFrame);
}

const trace = () => page.evaluate(() => window.duvevidiTrace || []);
const savedProgress = () =>
  page.evaluate(() => Object.fromEntries(Object.keys(localStorage).filter((k) => k.startsWith("duvevidi:")).map((k) => [k, localStorage.getItem(k)])));

// A finger on the screen through the DevTools protocol's touch events, in CSS pixels.
async function drag(cdp, points) {
  const at = ([x, y]) => [{ x, y, id: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(points[0]) });
  for (const point of points.slice(1)) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(point) });
    await page.waitForTimeout(30);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// Taps the middle of the screen until the trace satisfies `done`; returns the trace.
async function tapUntil(done, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const events = await trace();
    if (done(events)) return events;
    assert.ok(Date.now() < deadline, `not reached within ${timeoutMs} ms; trace: ${JSON.stringify(events)}`);
    await page.touchscreen.tap(phone.viewport.width / 2, phone.viewport.height * 0.6);
    await page.waitForTimeout(400);
  }
}

test("the download fits the budget", () => {
  let total = 0;
  for (const name of ["duvevidi.wasm", "duvevidi.js", "duvevidi.data"]) {
    const size = gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
    console.log(`budget: ${name} ${(size / 1024).toFixed(0)} KiB gzip -9`);
    total += size;
  }
  console.log(`budget: download ${(total / 1048576).toFixed(2)} MiB of ${kDownloadBudget / 1048576} MiB`);
  assert.ok(total <= kDownloadBudget, `the download is ${total} bytes gzipped, over ${kDownloadBudget}`);
});

test("a phone plays a level by touch and keeps its progress over a reload", async () => {
  const firstFrame = await openGame();
  // A time on a shared machine is a measurement, not a verdict: it is printed, never failed on.
  const verdict = firstFrame <= kFirstFrameBudgetMs ? 'PASS' : 'MISS';
  console.log(`budget: first frame ${firstFrame.toFixed(0)} ms after navigation (budget ${kFirstFrameBudgetMs} ms) ${verdict}`);

  // The canvas fills the portrait screen, drawn at the pixel ratio (capped at 2).
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
  });
  assert.deepEqual(canvas, { width: 780, height: 1688, cssWidth: 390, cssHeight: 844 });

  const { width, height } = phone.viewport;
  const started = (events) => events.some((e) => e.kind === "analytics" && e.name === "level_start");
  await tapUntil(started, 60_000);
  const cdp = await context.newCDPSession(page);
  const y = height * 0.7;
  await drag(cdp, [[width / 2, y], [width * 0.35, y], [width * 0.25, y], [width * 0.5, y], [width * 0.7, y], [width * 0.5, y]]);

  // Tapping on through the battle until the level ends.
  const result = (await tapUntil((events) => events.some((e) => e.kind === "result"), kLevelTimeoutMs)).find((e) => e.kind === "result");
  console.log(`level ${result.level} ended: ${result.win ? "won" : "lost"}, ${result.collectedFriends} friends collected`);
  await page.waitForTimeout(1500);  // the end screen settles in
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: join(shots, "end-screen.png") });

  const saved = await savedProgress();
  assert.ok(Object.keys(saved).length > 0, "nothing was saved in the browser's storage");
  await openGame();
  await page.waitForTimeout(500);  // the game has read (and would have rewritten) its save
  assert.deepEqual(await savedProgress(), saved);
  assert.deepEqual(consoleErrors, []);
});
