// The game in a phone browser: Debian's chromium (headless, WebGL2 on SwiftShader) with a phone's
// touch screen starts a level of the web build (build/web/) by touch, hands the pointer to the
// page's autoplay bot to reach an end screen, and reloads; the same level on a 120 Hz screen
// ends as on a 60 Hz one; a tablet's screen starts a level by touch too.
import assert from "node:assert/strict";
import { mkdirSync, readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { gzipSync } from "node:zlib";

import { serve } from "../../scripts/serve.mjs";
import {
  frameCosts, isLevelStart, isResult, kBotLevelLimitMs, kLevelStartLimitMs, launch, openGame, openPage, phone, repo, site,
  smallPhone, tablet, waitForEvent,
} from "./browser.mjs";

const shots = join(repo, "build/web-test");
const budgets = JSON.parse(readFileSync(join(repo, "bench/budgets.json"), "utf8"));
const kFirstFrameBudgetMs = 2000;
const kRunLimitMs = 90_000;

let server, browser, address;

before(async () => {
  server = await serve(site);
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.close();
});

const savedProgress = (page) =>
  page.evaluate(() => Object.fromEntries(Object.keys(localStorage).filter((k) => k.startsWith("duvevidi:")).map((k) => [k, localStorage.getItem(k)])));

const canvasSize = (page) =>
  page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
  });

// Frames the page draws a second, over `ms`.
const frameRate = (page, ms) =>
  page.evaluate((ms) => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    const count = (now) => (now - start < ms ? (++frames, requestAnimationFrame(count)) : done((frames * 1000) / (now - start)));
    requestAnimationFrame(count);
  }), ms);

// A finger through the DevTools protocol's touch events, in CSS pixels: put down, dragged through
// `points`, held until `held()` says so, lifted.
async function drag(page, cdp, points, held) {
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

// By touch: taps start the level, a held drag runs the runner along the road and steers it.
async function startAndRunByTouch(page, context, { width, height }) {
  const tap = () => page.touchscreen.tap(width / 2, height * 0.6);
  await waitForEvent(page, "the level's start after taps (analytics level_start)", isLevelStart, kLevelStartLimitMs, tap);
  const cdp = await context.newCDPSession(page);
  const y = height * 0.7;
  await drag(page, cdp, [[width / 2, y], [width * 0.35, y], [width * 0.25, y], [width * 0.5, y], [width * 0.7, y], [width * 0.5, y]],
    () => waitForEvent(page, "the runner on the road under a held finger (runner progress)",
      (e) => e.kind === "runner" && e.event === "OnRunnerRestultChanged" && e.args[0].runValue01 > 0, kRunLimitMs));
}

const siteFiles = (folder, prefix = "") =>
  readdirSync(join(folder, prefix)).flatMap((name) =>
    statSync(join(folder, prefix, name)).isDirectory() ? siteFiles(folder, join(prefix, name)) : [join(prefix, name)]);

test("the whole download fits the budget", () => {
  let total = 0;
  for (const name of siteFiles(site).sort()) {
    const size = gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
    console.log(`budget: ${name} ${(size / 1000).toFixed(0)} kB gzip -9`);
    total += size;
  }
  const budget = budgets.web_download_mb * 1e6;
  console.log(`budget: download ${(total / 1e6).toFixed(2)} MB of ${budgets.web_download_mb} MB`);
  assert.ok(total <= budget, `the download is ${total} bytes gzipped, over ${budget}`);
});

test("a phone starts a level by touch, the bot ends it, and the progress survives a reload", { timeout: 900_000 }, async () => {
  const context = await browser.newContext(phone);
  const page = await openPage(context);
  const firstFrame = await openGame(page, address);
  // A time on a shared machine is a measurement, not a verdict: it is printed, never failed on.
  const verdict = firstFrame <= kFirstFrameBudgetMs ? "PASS" : "MISS";
  console.log(`budget: first frame ${firstFrame.toFixed(0)} ms after navigation (budget ${kFirstFrameBudgetMs} ms) ${verdict}`);

  // The canvas fills the portrait screen, drawn at the pixel ratio (capped at 2).
  assert.deepEqual(await canvasSize(page), { width: 780, height: 1688, cssWidth: 390, cssHeight: 844 });

  await startAndRunByTouch(page, context, phone.viewport);
  // The first tap took the page full screen; the running level keeps the screen on.
  assert.equal(await page.evaluate(() => document.fullscreenElement?.tagName), "HTML");
  assert.equal(await page.evaluate(() => window.duvevidiPage.screenKeptOn()), true, "no screen wake lock while the level runs");
  console.log(`frame rate: ${(await frameRate(page, 2000)).toFixed(1)} frames a second on the road`);
  const started = await savedProgress(page);

  // The bot takes the pointer after a reload, on the save the touches left; the page's own cost
  // of each frame is measured over ten seconds of its level.
  await openGame(page, `${address}?autoplay`);
  await waitForEvent(page, "the bot's level start", isLevelStart, kLevelStartLimitMs);
  const cost = await frameCosts(page, 10_000);
  console.log(`frame cost: median ${cost.median.toFixed(3)} ms, p95 ${cost.p95.toFixed(3)} ms over ${cost.frames} frames ` +
    `of the bot's level (budget: median ${budgets.web_frame_median_ms} ms, measured by scripts/bench)`);
  const result = await waitForEvent(page, "the end screen of the level the bot plays (trace kind result)", isResult, kBotLevelLimitMs);
  console.log(`level ${result.level} ended: ${result.win ? "won" : "lost"}, ${result.collectedFriends} friends collected`);
  await page.waitForTimeout(1500);  // the end screen settles in
  assert.equal(await page.evaluate(() => window.duvevidiPage.screenKeptOn()), false, "the screen is kept on past the level's end");
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: join(shots, "end-screen.png") });

  const saved = await savedProgress(page);
  assert.notDeepEqual(saved, started, "the level's end left the browser's storage as it was");
  await openGame(page, address);
  await page.waitForTimeout(500);  // the game has read (and would have rewritten) its save
  assert.deepEqual(await savedProgress(page), saved);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("on a 120 Hz screen the bot's level ends as on a 60 Hz one", { timeout: 900_000 }, async () => {
  // Each on a fresh save, one after the other: two pages drawing side by side in the software
  // rasteriser jitter each other's frame times, and the bot plays on those.
  const play = async (rate) => {
    const context = await browser.newContext(smallPhone);
    const page = await openPage(context);
    await openGame(page, `${address}?autoplay&refresh=${rate}`);
    const result = await waitForEvent(page, `the bot's level end at ${rate} Hz`, isResult, kBotLevelLimitMs);
    assert.deepEqual(page.errors, []);
    await context.close();
    return result;
  };
  const at60 = await play(60);
  const at120 = await play(120);
  for (const [rate, r] of [[60, at60], [120, at120]])
    console.log(`refresh ${rate} Hz: level ${r.level} ${r.win ? "won" : "lost"} at game time ${r.time} s (frame ${r.frame}), ` +
      `friends ${r.collectedFriends} collected / ${r.savedFriends} saved, x${r.multiplier}`);
  assert.equal(at120.level, at60.level);
  assert.equal(at120.win, at60.win, "the level's outcome changed with the refresh rate");
  // Twice the frames a second of game time: the page played every one of them at 1/120 s.
  const perSecond = (r) => r.frame / r.time;
  assert.ok(Math.abs(perSecond(at120) / perSecond(at60) - 2) < 0.05,
    `frames a second of game time: ${perSecond(at60)} at 60 Hz, ${perSecond(at120)} at 120 Hz`);
  // The obstacles move by time at both rates, so the crowd fares alike. The page's bot plays on
  // the browser's real frame times, so two plays differ by a few friends even at one rate (11 to
  // 13 saved at 60 Hz here, more on a busy machine); obstacles turning twice as fast cost about
  // half the crowd.
  const apart = Math.abs(at120.savedFriends - at60.savedFriends);
  assert.ok(apart <= Math.max(3, 0.4 * at60.savedFriends),
    `friends saved: ${at60.savedFriends} at 60 Hz, ${at120.savedFriends} at 120 Hz`);
});

test("a tablet's 3:4 screen shows the portrait column and starts a level by touch", { timeout: 300_000 }, async () => {
  const context = await browser.newContext(tablet);
  const page = await openPage(context);
  await openGame(page, address);
  // The canvas covers the screen at the pixel ratio; the game lays its UI out as a portrait
  // column in the middle of it and the world fills the rest.
  assert.deepEqual(await canvasSize(page), { width: 1640, height: 2360, cssWidth: 820, cssHeight: 1180 });
  const { x } = await page.evaluate(() => document.getElementById("canvas").getBoundingClientRect().toJSON());
  assert.equal(Math.round(x), 0);
  await startAndRunByTouch(page, context, tablet.viewport);
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: join(shots, "tablet-road.png") });
  assert.deepEqual(page.errors, []);
  await context.close();
});
