// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's service worker: after one visit it answers the page's requests from the browser's
// cache, so the game starts and plays without the network. Each published version of the page is
// one cache, filled whole before it is used; the version before stays in use until then, and goes
// once the new one has taken over. A page that is open is never reloaded: it keeps what it loaded,
// and the next start takes the new version.
"use strict";

// The page's files, each with its digest, and the version they make together. The build writes
// them in (scripts/web-bundle.py), so a new publish changes this file's bytes, and that is how the
// browser learns of it.
const VERSION = "unbuilt";
const FILES = {};

// One folder of the page on a server has caches of its own: another copy of the page on the same
// server (another folder) keeps its own.
const PREFIX = "korvalo2 " + self.registration.scope + " ";
const CACHE = PREFIX + VERSION;

self.addEventListener("install", function (event) {
  event.waitUntil(keepFiles().then(function () { return self.skipWaiting(); }));
});

// Every file of this version into its cache, or none. Each is asked of the server past the
// browser's own cache and must match its digest: a server that still holds a file of the old
// version (a publish half done) fails the install, the old version stays, and the browser tries
// again at a later visit.
function keepFiles() {
  const requests = Object.keys(FILES).map(function (name) {
    return new Request(name, {cache: "no-cache", integrity: FILES[name]});
  });
  return caches.open(CACHE)
    .then(function (cache) { return cache.addAll(requests); })
    .catch(function (reason) {
      return caches.delete(CACHE).then(function () { throw reason; });
    });
}

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys()
    .then(function (names) {
      return Promise.all(names.filter(function (name) {
        return name.startsWith(PREFIX) && name !== CACHE;
      }).map(function (name) { return caches.delete(name); }));
    })
    // A page loaded on the first visit is served from here too, so it is already kept when the
    // network goes away.
    .then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET") return;
  const name = fileOf(request.url);
  if (name === null) return;
  event.respondWith(caches.open(CACHE)
    .then(function (cache) { return cache.match(name); })
    // The browser may have dropped the cache to make room: then the network, as without a worker.
    .then(function (kept) { return kept || fetch(request); }));
});

// Which of the page's files an address asks for, or null for any other. The folder's own address
// is the page, and a query (index.html?T=lev3.kvl) does not change the file.
function fileOf(address) {
  const url = new URL(address);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || "index.html";
  return Object.prototype.hasOwnProperty.call(FILES, name) ? name : null;
}
