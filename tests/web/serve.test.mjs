// The static server hands out files inside its folder only.
import assert from "node:assert/strict";
import { join, resolve } from "node:path";
import { test } from "node:test";

import { fileFor } from "../../scripts/serve.mjs";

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
  ];
  for (const [url, file] of cases) assert.equal(fileFor(root, url), file, url);
});
