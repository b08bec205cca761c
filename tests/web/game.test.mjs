// The game in a phone browser: Debian's chromium (headless, WebGL2 on SwiftShader) with a phone's
// touch screen starts a level of the web build (build/web/) by touch, hands the pointer to the
// page's autoplay bot to reach an end screen, and reloads.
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
// Software-rendered frames on a busy two-core machine are slow: the limits are generous, and
// each failure names what did not happen and what the page showed last.
const kFirstFrameLimitMs = 90_000;
const kLevelStartLimitMs = 90_000;
const kRunLimitMs = 90_000;
const kBotLevelLimitMs = 420_000;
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
    else if (message.text().startsWith("[info] autoplay:")) console.log(message.text());
  });
  page.on("pageerror", (error) => consoleErrors.push(String(error)));
  page.on("requestfailed", (request) => consoleErrors.push(`request failed: ${request.url()}`));
});

after(async () => {
  await browser?.close();
  server?.close();
});

const seconds = (ms) => `${(ms / 1000).toFixed(0)} s`;
const trace = () => page.evaluate(() => window.duvevidiTrace || []);
const savedProgress = () =>
  page.evaluate(() => Object.fromEntries(Object.keys(localStorage).filter((k) => k.startsWith("duvevidi:")).map((k) => [k, localStorage.getItem(k)])));

// What the page showed last, for a failure's message.
function lastSeen(events) {
  const shown = events.filter((e) => e.kind === "ui" && e.shown).map((e) => e.screen);
  const progress = events.filter((e) => e.kind === "runner" && e.event === "OnRunnerRestultChanged").map((e) => e.args[0].runValue01);
  const last = events.at(-1);
  return `last screen shown: ${shown.at(-1) ?? "none"}; road covered: ${progress.at(-1) ?? 0}; ` +
    `${events.length} events, the last at game time ${last?.time ?? "-"} s (frame ${last?.frame ?? "-"})`;
}

// Polls the trace until an event satisfies `wanted`; `poke` runs between two looks.
async function waitForEvent(what, wanted, limitMs, poke = async () => {}) {
  const started = Date.now();
  for (;;) {
    const events = await trace();
    const found = events.find(wanted);
    if (found) return found;
    const waited = Date.now() - started;
    if (waited > limitMs) assert.fail(`${what}: not within ${seconds(limitMs)}; ${lastSeen(events)}`);
    await poke();
    await page.waitForTimeout(400);
  }
}

// Milliseconds from navigation to the first frame drawn.
async function openGame(url) {
  await page.goto(url);
  try {
    await page.waitForFunction(() => window.duvevidiFirstFrame !== undefined, null, { timeout: kFirstFrameLimitMs });
  } catch {
    const status = await page.evaluate(() => document.getElementById("status")?.textContent);
    assert.fail(`${url}: no frame drawn within ${seconds(kFirstFrameLimitMs)}; the page says "${status}"`);
  }
  return page.evaluate(() => window.duvevidiFirstFrame);
}

// Frames the page draws a second, over `ms`.
const frameRate = (ms) =>
  page.evaluate((ms) => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    const count = (now) => (now - start < ms ? (++frames, requestAnimationFrame(count)) : done((frames * 1000) / (now - start)));
    requestAnimationFrame(count);
  }), ms);

// A finger through the DevTools protocol's touch events, in CSS pixels: put down, dragged through
// `points`, held until `held()` says so, lifted.
async function drag(cdp, points, held) {
  const at = ([x, y]) => [{ x, y, id: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(points[0]) });
  for (const point of points.slice(1)) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(point) });
    await page.waitForTimeout(150);
  }
  try {
    await held();
  } finally {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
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

test("a phone starts a level by touch, the bot ends it, and the progress survives a reload", { timeout: 900_000 }, async () => {
  const firstFrame = await openGame(address);
  // A time on a shared machine is a measurement, not a verdict: it is printed, never failed on.
  const verdict = firstFrame <= kFirstFrameBudgetMs ? "PASS" : "MISS";
  console.log(`budget: first frame ${firstFrame.toFixed(0)} ms after navigation (budget ${kFirstFrameBudgetMs} ms) ${verdict}`);

  // The canvas fills the portrait screen, drawn at the pixel ratio (capped at 2).
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
  });
  assert.deepEqual(canvas, { width: 780, height: 1688, cssWidth: 390, cssHeight: 844 });

  // By touch: a tap starts the level; a held drag runs the runner along the road and steers it.
  const { width, height } = phone.viewport;
  const tap = () => page.touchscreen.tap(width / 2, height * 0.6);
  await waitForEvent("the level's start after taps (analytics level_start)",
    (e) => e.kind === "analytics" && e.name === "level_start", kLevelStartLimitMs, tap);
  const cdp = await context.newCDPSession(page);
  const y = height * 0.7;
  await drag(cdp, [[width / 2, y], [width * 0.35, y], [width * 0.25, y], [width * 0.5, y], [width * 0.7, y], [width * 0.5, y]],
    () => waitForEvent("the runner on the road under a held finger (runner progress)",
      (e) => e.kind === "runner" && e.event === "OnRunnerRestultChanged" && e.args[0].runValue01 > 0, kRunLimitMs));
  console.log(`frame rate: ${(await frameRate(2000)).toFixed(1)} frames a second on the road`);
  const started = await savedProgress();

  // The bot takes the pointer after a reload, on the save the touches left.
  await openGame(`${address}?autoplay`);
  const result = await waitForEvent("the end screen of the level the bot plays (trace kind result)",
    (e) => e.kind === "result", kBotLevelLimitMs);
  console.log(`level ${result.level} ended: ${result.win ? "won" : "lost"}, ${result.collectedFriends} friends collected`);
  await page.waitForTimeout(1500);  // the end screen settles in
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: join(shots, "end-screen.png") });

  const saved = await savedProgress();
  assert.notDeepEqual(saved, started, "the level's end left the browser's storage as it was");
  await openGame(address);
  await page.waitForTimeout(500);  // the game has read (and would have rewritten) its save
  assert.deepEqual(await savedProgress(), saved);
  assert.deepEqual(consoleErrors, []);
});
