// The page's service worker: it keeps every file of one build of the game, so that a page once
// visited plays again without a network. Each build's files live in a cache named after the
// build, and the page asks for them with the build in the address (?build=...), so a page only
// ever gets files of its own build: a new build is fetched whole beside the old one and takes
// over at the next load, never mixing old and new files. scripts/build-web fills in the build and
// the file list.
'use strict';

const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'maplewick-' + BUILD;
// The previous build's cache stays until the next one comes: a page of that build may still be
// loading its files while this one takes over.
const KEEP = 2;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => {
        // Oldest first; this build's cache is the newest.
        const ours = names.filter((name) => name.startsWith('maplewick-') && name !== CACHE);
        const old = ours.slice(0, Math.max(0, ours.length - (KEEP - 1)));
        return Promise.all(old.map((name) => caches.delete(name)));
      })
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The newest page while the network answers (it names its build's files); this build's
    // page without one.
    event.respondWith(
      fetch(request, { cache: 'no-cache' })
        .catch(() => caches.open(CACHE).then((cache) => cache.match('./'))
          .then((page) => page || Response.error())));
    return;
  }
  // A file of some build: from that build's cache when it is there.
  event.respondWith(caches.match(request).then((hit) => hit || fetch(request)));
});
