// The static server hands out regular files inside its folder only, and stays up whatever a
// request names.
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { chmodSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { fileFor } from "../../scripts/serve.mjs";

const server = join(dirname(fileURLToPath(import.meta.url)), "../../scripts/serve.mjs");

test("requests map into the served folder and never out of it", () => {
  const root = resolve("/srv/site");
  const cases = [
    ["/", join(root, "index.html")],
    ["/duvevidi.wasm?v=2", join(root, "duvevidi.wasm")],
    ["/a%20b/c.js", join(root, "a b/c.js")],
    ["/../etc/passwd", join(root, "etc/passwd")],  // URL parsing drops the climb
    ["/%2e%2e/etc/passwd", join(root, "etc/passwd")],
    ["/..%2f..%2fetc/passwd", null],
    ["/%E0%A4%A", null],  // malformed escape
    ["/a%00.html", null],
  ];
  for (const [url, file] of cases) assert.equal(fileFor(root, url), file, url);
});

// The server runs as its own process, as scripts/web starts it; as root it runs as nobody, so a
// file without read permission is really unreadable to it.
let base, child, address;

before(async () => {
  base = mkdtempSync(join(tmpdir(), "serve-test-"));
  chmodSync(base, 0o755);
  const site = join(base, "site");
  mkdirSync(join(site, "empty"), { recursive: true });
  writeFileSync(join(site, "index.html"), "<p>home</p>");
  writeFileSync(join(site, "secret.js"), "hidden");
  chmodSync(join(site, "secret.js"), 0o000);
  writeFileSync(join(base, "outside.txt"), "outside");
  symlinkSync(join(base, "outside.txt"), join(site, "out.txt"));
  symlinkSync(base, join(site, "up"));
  symlinkSync("index.html", join(site, "alias.html"));
  execFileSync("mkfifo", [join(site, "pipe")]);
  chmodSync(site, 0o755);

  const asNobody = process.getuid?.() === 0 ? { uid: 65534, gid: 65534 } : {};
  child = spawn(process.execPath, [server, site, "0"], { ...asNobody, stdio: ["ignore", "pipe", "inherit"] });
  address = await new Promise((done, fail) => {
    child.once("exit", (code) => fail(new Error(`the server ended with ${code}`)));
    child.stdout.on("data", (text) => {
      const port = /localhost:(\d+)/.exec(String(text));
      if (port) done(`http://127.0.0.1:${port[1]}`);
    });
  });
});

after(() => {
  child?.kill();
  rmSync(base, { recursive: true, force: true });
});

test("only readable regular files inside the folder are served, and the server stays up", async () => {
  const cases = [
    ["/", 200, "<p>home</p>"],
    ["/alias.html", 200, "<p>home</p>"],  // a link that stays inside
    ["/secret.js", 403],
    ["/out.txt", 404],  // a link out of the folder
    ["/up/outside.txt", 404],  // through a linked folder out of it
    ["/empty", 404],
    ["/empty/", 404],
    ["/pipe", 404],
    ["/missing.wasm", 404],
  ];
  for (const [path, status, body] of cases) {
    const response = await fetch(address + path);
    assert.equal(response.status, status, path);
    if (body !== undefined) assert.equal(await response.text(), body, path);
    else await response.arrayBuffer();
  }
  const again = await fetch(address + "/");
  assert.equal(again.status, 200, "the server answers after every refusal");
  assert.equal(again.headers.get("cross-origin-opener-policy"), "same-origin");
  assert.equal(again.headers.get("cross-origin-embedder-policy"), "require-corp");
  assert.equal((await fetch(address + "/", { method: "POST" })).status, 405);
  assert.equal(child.exitCode, null);
});
