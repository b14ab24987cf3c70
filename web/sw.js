// Keeps one build of the page for play offline (web/stage.mjs writes in its
// name and files). Every address the page asks for carries the build's name, so
// a page only ever gets files of its own build: from this build's cache, or
// from the host. A new build's worker takes over once no page of the old one is
// open, and then drops the old caches.
'use strict';
const BUILD = '@BUILD@';
const CACHE = `quenbalo-${BUILD}`;
const FILES = [/* @FILES@ */];
const versioned = (file) => (/^(index\.html|manifest\.webmanifest|icons\/)/.test(file) ? file
                                                                                    : `${file}?v=${BUILD}`);
const PAGE = new URL('./', self.location).href;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The page has fetched most of these already: revalidated, they cost no body.
    for (const file of FILES) {
      const url = new URL(file === 'index.html' ? './' : versioned(file), self.location).href;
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
      const page = await caches.match(PAGE, {cacheName: CACHE});
      return page || Response.error();
    }));
    return;
  }
  const build = url.searchParams.get('v');
  if (build !== null && build !== BUILD) return;  // another build's page: the host answers
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(request, {ignoreVary: true});
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok && build === BUILD) cache.put(request, response.clone()).catch(() => {});
    return response;
  })());
});
