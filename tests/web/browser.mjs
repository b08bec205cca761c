// The game in Debian's headless chromium (WebGL2 on SwiftShader), for the browser tests and the
// benchmark of the page's frame cost: the browser, a page that collects its errors, the game's
// trace and first frame, and the frame costs the page measures.
//   DUVEVIDI_WEB_DIR  the built site (default: build/web of this checkout)
//   CHROMIUM          the browser (default: chromium on PATH)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const site = resolve(process.env.DUVEVIDI_WEB_DIR || join(repo, "build/web"));

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Cheap for the software rasteriser: for runs about the game rather than the picture.
export const smallPhone = { viewport: { width: 270, height: 480 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
export const tablet = { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Software-rendered frames on a busy two-core machine are slow: the limits are generous, and
// each failure names what did not happen and what the page showed last.
export const kFirstFrameLimitMs = 90_000;
export const kLevelStartLimitMs = 90_000;
export const kBotLevelLimitMs = 420_000;

export const seconds = (ms) => `${(ms / 1000).toFixed(0)} s`;

export function launch() {
  const executablePath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  return chromium.launch({
    executablePath,
    headless: true,
    args: ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--ignore-gpu-blocklist"],
  });
}

// A page whose console errors, uncaught exceptions and failed requests are collected in
// `page.errors` (a glyph a font lacks is one of them); the bot's lines go to `print`.
export async function openPage(context, print = console.log) {
  const page = await context.newPage();
  page.errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") page.errors.push(message.text());
    else if (message.text().startsWith("[info] autoplay:")) print(message.text());
  });
  page.on("pageerror", (error) => page.errors.push(String(error)));
  page.on("requestfailed", (request) => page.errors.push(`request failed: ${request.url()}`));
  return page;
}

export const trace = (page) => page.evaluate(() => window.duvevidiTrace || []);

// What the page showed last, for a failure's message.
export function lastSeen(events) {
  const shown = events.filter((e) => e.kind === "ui" && e.shown).map((e) => e.screen);
  const progress = events.filter((e) => e.kind === "runner" && e.event === "OnRunnerRestultChanged").map((e) => e.args[0].runValue01);
  const last = events.at(-1);
  return `last screen shown: ${shown.at(-1) ?? "none"}; road covered: ${progress.at(-1) ?? 0}; ` +
    `${events.length} events, the last at game time ${last?.time ?? "-"} s (frame ${last?.frame ?? "-"})`;
}

// Polls the trace until an event satisfies `wanted`; `poke` runs between two looks.
export async function waitForEvent(page, what, wanted, limitMs, poke = async () => {}) {
  const started = Date.now();
  for (;;) {
    const events = await trace(page);
    const found = events.find(wanted);
    if (found) return found;
    if (Date.now() - started > limitMs) assert.fail(`${what}: not within ${seconds(limitMs)}; ${lastSeen(events)}`);
    await poke();
    await page.waitForTimeout(400);
  }
}

export const isLevelStart = (e) => e.kind === "analytics" && e.name === "level_start";
export const isResult = (e) => e.kind === "result";

// Navigates and waits for the first frame drawn; resolves to its milliseconds after navigation.
export async function openGame(page, url) {
  await page.goto(url);
  try {
    await page.waitForFunction(() => window.duvevidiFirstFrame !== undefined, null, { timeout: kFirstFrameLimitMs });
  } catch {
    const status = await page.evaluate(() => document.getElementById("status")?.textContent);
    assert.fail(`${url}: no frame drawn within ${seconds(kFirstFrameLimitMs)}; the page says "${status}"`);
  }
  return page.evaluate(() => window.duvevidiFirstFrame);
}

// The cost of each of the game's animation frames (its steps and GL calls, as the page measures
// them) over `ms` of the running page: { frames, median, p95 } in milliseconds.
export async function frameCosts(page, ms) {
  await page.evaluate(() => { window.duvevidiFrameCosts = []; });
  await page.waitForTimeout(ms);
  const costs = await page.evaluate(() => {
    const taken = window.duvevidiFrameCosts;
    delete window.duvevidiFrameCosts;
    return taken;
  });
  costs.sort((a, b) => a - b);
  const at = (q) => costs[Math.min(costs.length - 1, Math.floor(q * costs.length))];
  return { frames: costs.length, median: at(0.5), p95: at(0.95) };
}
