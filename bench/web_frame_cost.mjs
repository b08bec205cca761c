// The page's own cost of an animation frame (the game's steps and its GL calls) in headless
// Chromium while the bot plays a level: ten seconds as the machine runs, then ten with the CPU
// throttled 4x as on a low-end phone. A small screen keeps the software rasteriser from falling
// behind (the GL calls would wait for it). Prints one JSON object; --smoke measures briefly.
//   node bench/web_frame_cost.mjs [--smoke]
import { frameCosts, isLevelStart, kLevelStartLimitMs, launch, openGame, openPage, site, smallPhone, waitForEvent } from "../tests/web/browser.mjs";
import { serve } from "../scripts/serve.mjs";

const windowMs = process.argv.includes("--smoke") ? 2000 : 10_000;
const rounded = ({ frames, median, p95 }) => ({ frames, median_ms: +median.toFixed(4), p95_ms: +p95.toFixed(4) });

const server = await serve(site);
const browser = await launch();
try {
  const context = await browser.newContext(smallPhone);
  const page = await openPage(context, (line) => console.error(line));  // stdout is the JSON alone
  await openGame(page, `http://127.0.0.1:${server.address().port}/?autoplay`);
  await waitForEvent(page, "the bot's level start", isLevelStart, kLevelStartLimitMs);
  // Isolated (the server's headers), the page's clock reads to microseconds, not 0.1 ms.
  const fineClock = await page.evaluate(() => self.crossOriginIsolated);
  const plain = await frameCosts(page, windowMs);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  const throttled = await frameCosts(page, windowMs);
  console.log(JSON.stringify({ plain: rounded(plain), throttled: rounded(throttled), window_s: windowMs / 1000, fine_clock: fineClock }));
} finally {
  await browser.close();
  server.close();
}
