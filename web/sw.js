// The page's service worker: every file of the site cached at installation, under a name derived
// from the content of the build, so that a new build replaces the old cache as a whole and no
// phone keeps the digits of an older one. Served from the cache first; the network only for what
// it does not hold.
const VERSION = "@VERSION@";
const FILES = ["@FILES@"];
const CACHE = `mixolant-${VERSION}`;

// Each file fetched past the browser's HTTP cache, which may still hold the files of the last build.
self.addEventListener("install", (event) => {
  const fresh = FILES.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("mixolant-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request)),
    ),
  );
});
