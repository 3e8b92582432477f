// Keeps the game playable offline: every file of this version is stored at install, answers
// come from the store first, and files fetched later (the faces of other languages) are kept
// as they arrive. A new version replaces the old store once it is installed.
// The page registers the worker once its title is drawn; the copy asks for a few files at a
// time at low priority, so what the player opens meanwhile is not kept waiting behind it, and an
// install cut short goes on where it stopped.
const VERSION = '__VERSION__';
const CACHE = 'ghostroom-' + VERSION;
const OFFLINE_FILES = __OFFLINE_FILES__;
const COPIES_AT_ONCE = 4;

async function keepAll(cache, files) {
  let next = 0;
  const copyNext = async () => {
    while (next < files.length) {
      const file = files[next++];
      if (await cache.match(file)) continue;
      const response = await fetch(file, { priority: 'low' });
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      await cache.put(file, response);
    }
  };
  await Promise.all(Array.from({ length: COPIES_AT_ONCE }, copyNext));
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => keepAll(cache, OFFLINE_FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('ghostroom-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  // Only the site's own files: downloads of the game (switch file, banners) go to the network.
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request).then((response) => {
        if (response.ok) cache.put(request, response.clone());
        return response;
      }))));
});
