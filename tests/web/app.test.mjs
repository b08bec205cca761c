// The web build as an installed phone app: its manifest and icons, the service worker that starts
// the game with the server stopped (a reload, a new tab), and a new build that one reload brings
// in whole. It serves a copy of the site, so the new build is that copy changed and stamped again.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { serve } from "../../scripts/serve.mjs";
import { launch, openGame, openPage, phone, repo, site } from "./browser.mjs";

let folder, server, port, browser, context, page, address;

const start = async () => {
  server = await serve(folder, port);
  port = server.address().port;
};
const stop = () => new Promise((done) => {
  server.close(done);
  server.closeAllConnections();  // kept-alive connections would still answer
});

before(async () => {
  folder = mkdtempSync(join(tmpdir(), "duvevidi-site-"));
  cpSync(site, folder, { recursive: true });
  await start();
  address = `http://127.0.0.1:${port}/`;
  browser = await launch();
  context = await browser.newContext(phone);
  page = await openPage(context);
});

after(async () => {
  await browser?.close();
  if (server?.listening) await stop();
  rmSync(folder, { recursive: true, force: true });
});

// The width and height a PNG's header gives.
const pngSize = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];

// The build the page's service worker runs and the caches it keeps, once it controls the page
// and has cached the whole build.
const offlineReady = () =>
  page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((done) => setTimeout(done, 100));
    return { worker: navigator.serviceWorker.controller.scriptURL, caches: await caches.keys() };
  });

test("the manifest makes an installable portrait app with the game's icons", async () => {
  await openGame(page, address);
  const manifest = JSON.parse(readFileSync(join(folder, "manifest.json"), "utf8"));
  assert.equal(manifest.name, "Duvevidi");
  assert.equal(manifest.short_name, "Duvevidi");
  assert.equal(manifest.display, "standalone");
  assert.equal(manifest.orientation, "portrait");
  for (const colour of [manifest.theme_color, manifest.background_color]) assert.match(colour, /^#[0-9a-f]{6}$/);
  assert.deepEqual(manifest.icons.map((i) => i.sizes), ["192x192", "512x512"]);
  for (const icon of manifest.icons) {
    const response = await page.request.get(new URL(icon.src, address).href);
    assert.equal(response.headers()["content-type"], "image/png", icon.src);
    assert.deepEqual(pngSize(await response.body()), icon.sizes.split("x").map(Number), icon.src);
  }
  await offlineReady();
  // Chromium's own verdict: the manifest, its icons and the worker make an installable app (but
  // for the test's browser context, which is a private one).
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== "in-incognito"), []);
  assert.deepEqual(page.errors, []);
});

test("with the server stopped a reload and a new tab start the game from the service worker", { timeout: 300_000 }, async () => {
  await openGame(page, address);
  const { caches } = await offlineReady();
  assert.equal(caches.length, 1);
  await stop();
  try {
    await openGame(page, address);
    const tab = await openPage(context);
    await openGame(tab, `${address}?autoplay`);
    assert.deepEqual(tab.errors, []);
    await tab.close();
  } finally {
    await start();  // on the same port: the worker's scope and cache belong to this address
  }
  assert.deepEqual(page.errors, []);
});

test("one reload brings a new build in whole, and it then plays offline", { timeout: 300_000 }, async () => {
  await openGame(page, address);
  const before = await offlineReady();
  // A new build: the page and the game's script both changed, the worker stamped again.
  const mark = (file, from, to) => writeFileSync(join(folder, file), readFileSync(join(folder, file), "utf8").replace(from, to));
  mark("index.html", "<title>Duvevidi</title>", "<title>Duvevidi 2</title>");
  mark("duvevidi.js", /^/, 'window.duvevidiScriptBuild = "2";\n');
  execFileSync("python3", [join(repo, "tools/web/stamp_build.py"), folder, join(repo, "app/web/sw.js")]);

  const built = () => page.evaluate(() => [document.title, window.duvevidiScriptBuild ?? "1"]);
  await openGame(page, address);
  assert.deepEqual(await built(), ["Duvevidi 2", "2"], "the first reload after the new build");
  // The new build's worker takes over and keeps its cache alone.
  const taken = ({ caches }) => caches.length === 1 && !before.caches.includes(caches[0]);
  for (const started = Date.now(); !taken(await offlineReady()); await page.waitForTimeout(200))
    if (Date.now() - started > 60_000) assert.fail(`the new build's worker did not take over: ${JSON.stringify(await offlineReady())}`);
  await stop();
  try {
    await openGame(page, address);
    assert.deepEqual(await built(), ["Duvevidi 2", "2"], "offline after the new build");
  } finally {
    await start();
  }
  assert.deepEqual(page.errors, []);
});
