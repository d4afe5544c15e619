// Velmorat's service worker: keeps one whole version of the site for use without a network.
// web/build-site fills in SITE_VERSION (a hash of every file of the site) and SITE_FILES (every file),
// so a changed site is a changed worker, which the browser installs as a new version.
'use strict';

const SITE_VERSION = 'unbuilt';
const SITE_FILES = [];

// Named by scope too: two copies of the site on one server keep their caches apart.
const CACHE_PREFIX = 'velmorat:' + self.registration.scope + ':';
const CACHE_NAME = CACHE_PREFIX + SITE_VERSION;

// A version is taken whole or not at all: addAll stores every file or none, and a worker whose
// install fails never takes over. Files are revalidated with the server, never taken from an
// older version in the browser's HTTP cache.
self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE_NAME).then((cache) =>
      cache.addAll(SITE_FILES.map((file) => new Request(file, { cache: 'no-cache' })))));
});

// The new version takes over only when no page of the old one is open (no skipWaiting), so a
// running program never mixes the files of two versions; then the old versions' caches go.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE_NAME)
        .map((name) => caches.delete(name)))));
});

// Cache first; what the site does not hold goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    caches.open(CACHE_NAME)
      .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
      .then((cached) => cached || fetch(request)));
});
