// Keeps one build of the page for play offline (web/stage.mjs writes in its
// name and files). Every file but the page, its manifest and icons goes out
// under its content's name, so a page only ever gets files of its own build:
// from this build's cache, or from the host, where a name of another build's
// is simply not found. A new build's worker takes over once no page of the old
// one is open, and then drops the old caches.
'use strict';
const BUILD = '@BUILD@';
const CACHE = `quenbalo-${BUILD}`;
const FILES = [/* @FILES@ */];  // what a first visit needs, kept on install
const ALL = new Set([/* @ALL@ */]);  // every file of this build, kept once fetched
const PAGE = new URL('./', self.location).href;
// The browser's cache storage can stall for good once a page closes while its
// files are being answered from it; past this wait the host answers instead,
// for as long as this worker runs.
const CACHE_PATIENCE_MS = 4000;
const STALLED = Symbol('stalled');
let cacheStalled = false;
function inTime(promise) {
  if (cacheStalled) return Promise.resolve(STALLED);
  let answered = false;
  const answer = promise.finally(() => { answered = true; });
  return Promise.race([answer, new Promise((resolve) => setTimeout(() => {
    if (answered) return;
    if (!cacheStalled) console.warn('quenbalo: the cache storage stopped answering; the host answers instead');
    cacheStalled = true;
    resolve(STALLED);
  }, CACHE_PATIENCE_MS))]);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The page has fetched most of these already: revalidated, they cost no body.
    for (const file of FILES) {
      const url = new URL(file === 'index.html' ? './' : file, self.location).href;
      if (await cache.match(url)) continue;
      const response = await fetch(url, {cache: 'no-cache'});
      if (!response.ok) throw new Error(`${url}: ${response.status}`);
      await cache.put(url, response);
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('quenbalo-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The newest page when the host answers, this build's page when it does not.
    event.respondWith(fetch(request).catch(async () => {
      const page = await inTime(caches.match(PAGE, {cacheName: CACHE}));
      return page && page !== STALLED ? page : Response.error();
    }));
    return;
  }
  const file = url.href.startsWith(PAGE) ? url.href.slice(PAGE.length) : null;
  if (!ALL.has(file)) return;  // not this build's: the host answers
  event.respondWith((async () => {
    const kept = await inTime(caches.open(CACHE).then((cache) => cache.match(request, {ignoreVary: true})));
    if (kept === STALLED) return fetch(request);  // and nothing more is put in it
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(request, copy)).catch(() => {});
    }
    return response;
  })());
});
