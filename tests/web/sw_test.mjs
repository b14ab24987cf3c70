// The service worker answers from its cache, and from the host once the
// browser's cache storage stops answering, in a sandbox with a cache, a host
// and timers of the test's own. Usage: node tests/web/sw_test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const source = fs.readFileSync(path.join(here, '../../web/sw.js'), 'utf8')
  .replace('@BUILD@', 'b1').replace('[/* @FILES@ */]', '[]').replace('[/* @ALL@ */]', '["a.webp"]');
const ORIGIN = 'http://host.test/';

// One worker: `cache` is 'kept' (it holds every file), 'empty' or 'stalled'
// (its promises never settle); `online` says whether the host answers.
function worker({cache, online = true}) {
  const handlers = {}, timers = [], fetched = [], put = [], warned = [];
  const never = new Promise(() => {});
  const kept = (url) => new Response(`kept ${url}`);
  const store = {
    match: (request) => cache === 'stalled' ? never
      : Promise.resolve(cache === 'kept' ? kept(request.url ?? request) : undefined),
    put: (request) => { put.push(request.url); return Promise.resolve(); },
  };
  const sandbox = {
    self: {location: new URL('sw.js', ORIGIN), addEventListener: (type, f) => { handlers[type] = f; }},
    caches: {
      open: () => cache === 'stalled' ? never : Promise.resolve(store),
      match: (url) => cache === 'stalled' ? never : store.match(url),
    },
    fetch: (request) => {
      fetched.push(request.url);
      return online ? Promise.resolve(new Response(`host ${request.url}`))
        : Promise.reject(new TypeError('offline'));
    },
    setTimeout: (f, ms) => { timers.push({f, ms}); },
    console: {warn: (line) => warned.push(line)},
    Response, URL, Set, Symbol, Promise, TypeError, Error,
  };
  vm.runInNewContext(source, sandbox);
  // What the worker answers a request with; `wait` runs the worker's timers
  // once the answer has had its chance to come without them.
  const answer = async (file, {mode = 'cors', wait = false} = {}) => {
    let answered = null;
    handlers.fetch({request: {method: 'GET', url: ORIGIN + file, mode},
                    respondWith: (p) => { answered = p; }});
    if (!answered) return null;
    const settled = answered.then((r) => r);
    if (wait) {
      await new Promise((resolve) => setImmediate(resolve));
      for (const t of timers.splice(0)) t.f();
    }
    const response = await settled;
    return response.type === 'error' ? 'error' : response.text();
  };
  return {answer, fetched, put, timers, warned};
}

test('a kept file comes from the cache, a missing one from the host and is kept', async () => {
  const full = worker({cache: 'kept'});
  assert.equal(await full.answer('a.webp'), `kept ${ORIGIN}a.webp`);
  for (const t of full.timers.splice(0)) t.f();
  assert.equal(await full.answer('a.webp'), `kept ${ORIGIN}a.webp`,
               'a cache that answered in time is asked again after its patience has run out');
  assert.deepEqual(full.fetched, []);
  assert.deepEqual(full.warned, []);
  const empty = worker({cache: 'empty'});
  assert.equal(await empty.answer('a.webp'), `host ${ORIGIN}a.webp`);
  await new Promise((resolve) => setImmediate(resolve));
  assert.deepEqual(empty.put, [`${ORIGIN}a.webp`]);
  assert.equal(await empty.answer('other.webp'), null, 'a file of no build of its own is the host\'s');
});

test('a cache that stops answering gives way to the host, at once from then on', async () => {
  const w = worker({cache: 'stalled'});
  assert.equal(await w.answer('a.webp', {wait: true}), `host ${ORIGIN}a.webp`);
  assert.equal(await w.answer('a.webp'), `host ${ORIGIN}a.webp`);
  assert.equal(w.timers.length, 0, 'the second request waited on the cache again');
  assert.deepEqual(w.put, []);
  assert.equal(w.warned.length, 1, 'the console says once why the host answers');
});

test('offline, the page comes from the cache, and an error when the cache stalls', async () => {
  assert.equal(await worker({cache: 'kept', online: false}).answer('', {mode: 'navigate'}), `kept ${ORIGIN}`);
  assert.equal(await worker({cache: 'stalled', online: false}).answer('', {mode: 'navigate', wait: true}),
               'error');
});
