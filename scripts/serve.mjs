// Serves a folder of static files on the loopback address: node scripts/serve.mjs FOLDER [PORT]
// (port 0 picks a free one). WebAssembly needs its own content type to compile while loading.
// Only regular files whose real path lies inside the folder are served: a symbolic link that
// leads out of it is not found, and a file that cannot be read is forbidden; neither ends the
// server.
import { constants, createReadStream } from "node:fs";
import { open, realpath } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".json": "application/json",
};

const inside = (root, file) => file === root || file.startsWith(root + sep);

// The file a request names inside `root`, or nothing when it names a place outside it.
export function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://localhost").pathname);
  } catch {
    return null;
  }
  if (path.includes("\0")) return null;
  if (path.endsWith("/")) path += "index.html";
  const file = normalize(join(root, path));
  return inside(root, file) ? file : null;
}

// Opens what a request names for reading: { status: 200, handle, size, file } for a regular
// file inside `realRoot` (the folder with its links resolved), else { status: 403 | 404 }.
export async function openServed(realRoot, file) {
  if (!file) return { status: 404 };
  let real;
  try {
    real = await realpath(file);
  } catch (error) {
    return { status: error.code === "EACCES" ? 403 : 404 };
  }
  if (!inside(realRoot, real)) return { status: 404 };
  let handle;
  try {
    // The resolved path holds no link; O_NOFOLLOW refuses one swapped in since.
    handle = await open(real, constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK);
    const stats = await handle.stat();
    if (!stats.isFile()) {
      await handle.close();
      return { status: 404 };
    }
    return { status: 200, handle, size: stats.size, file: real };
  } catch (error) {
    await handle?.close();
    return { status: error.code === "EACCES" || error.code === "EPERM" ? 403 : 404 };
  }
}

const refusals = { 403: "forbidden\n", 404: "not found\n", 405: "GET only\n" };

function refuse(response, status) {
  response.writeHead(status, { "content-type": "text/plain" }).end(refusals[status]);
}

async function answer(realRoot, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") return refuse(response, 405);
  const opened = await openServed(realRoot, fileFor(realRoot, request.url));
  if (opened.status !== 200) return refuse(response, opened.status);
  response.writeHead(200, {
    "content-type": types[extname(opened.file)] || "application/octet-stream",
    "content-length": opened.size,
    "cache-control": "no-cache",
    // Cross-origin isolated (the page loads nothing from elsewhere), the page's clock reads to
    // microseconds rather than a tenth of a millisecond, fine enough to time a frame's work.
    "cross-origin-opener-policy": "same-origin",
    "cross-origin-embedder-policy": "require-corp",
  });
  if (request.method === "HEAD") {
    await opened.handle.close();
    response.end();
    return;
  }
  const stream = createReadStream(null, { fd: opened.handle, autoClose: true });
  // A read that fails after the headers went out can only cut the answer short.
  stream.on("error", () => response.destroy());
  stream.pipe(response);
}

// Starts serving `folder`; resolves to the server once it listens on 127.0.0.1.
export async function serve(folder, port = 0) {
  const realRoot = await realpath(resolve(folder));
  const server = createServer((request, response) => {
    answer(realRoot, request, response).catch(() => {
      if (!response.headersSent) refuse(response, 404);
      else response.destroy();
    });
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node scripts/serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await serve(folder, Number(port || 8080));
  console.log(`serving ${resolve(folder)} on http://localhost:${server.address().port}/`);
}
