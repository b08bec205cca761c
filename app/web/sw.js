// The game's service worker: every file of one build, cached whole under the build's name when
// the worker installs, so the game starts without a network; a newer build's worker takes over
// at once and removes the older cache. Each start asks the server, briefly, whether it has
// another build: a page that finds one is served from the server throughout, never a mix.
const BUILD = "@BUILD@";
const FILES = @FILES@;
const CACHE = `duvevidi-${BUILD}`;
// Longer than this and the server counts as unreachable: the cached build plays.
const CHECK_MS = 3000;

// Pages started from the server's newer build, by client id: their files come from there too,
// until that build's worker takes over.
const fromServer = new Set();

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((file) => new Request(file, { cache: "no-store" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(request.mode === "navigate" ? page(event) : file(event));
});

async function serverHasOtherBuild() {
  try {
    const response = await fetch("sw.js", { cache: "no-store", signal: AbortSignal.timeout(CHECK_MS) });
    return response.ok && !(await response.text()).includes(`"${BUILD}"`);
  } catch {
    return false;  // offline, or too slow to wait for
  }
}

async function fromCache(request) {
  const cache = await caches.open(CACHE);
  return cache.match(request, { ignoreSearch: true });
}

// Every address of the game's scope is its one page.
async function page(event) {
  if (await serverHasOtherBuild()) {
    try {
      const response = await fetch(event.request);
      fromServer.add(event.resultingClientId);
      return response;
    } catch {
      // The server went away meanwhile: this build plays.
    }
  }
  return (await fromCache(new URL("index.html", self.registration.scope).href)) || fetch(event.request);
}

async function file(event) {
  if (fromServer.has(event.clientId)) return fetch(event.request);
  return (await fromCache(event.request)) || fetch(event.request);
}
