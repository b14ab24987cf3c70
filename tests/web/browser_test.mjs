// The browser build in the system's Chromium: loads the page the way a phone
// would (touch, landscape), walks through the menu with taps, reads back the
// state the page exposes, plays again offline, opens a second tab, exits, and
// checks that the progress was kept. Prints the page's download size, its time
// to the first drawn frame (on a running browser, on one launched for it, and
// over a phone's link) and its frame rate.
// Usage: node tests/web/browser_test.mjs [PAGE_DIR] [SHOT_DIR]
// (QUENBALO_PAGE_URL: test the page as another server serves PAGE_DIR there.)
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {contentName, entryFile, holdsItsName, isContentNamed, plainName} from '../../web/content_name.mjs';
import {serve} from '../../web/serve.mjs';
import {loadDriver} from './driver.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// The native build: it verifies the page's replays and plays days for the page to watch.
const nativeBinary = process.env.QUENBALO_NATIVE_BINARY || path.join(root, 'build/debug/quenbalo');
const pageDir = path.resolve(process.argv[2] || path.join(root, 'build/web'));
const shotDir = path.resolve(process.argv[3] || path.join(root, 'build/web-test'));
const ROOM_MENU = 1, ROOM_GAME = 2;
// Waits are for states of the game; this only bounds a run that has gone wrong.
const STATE_TIMEOUT_MS = 120000;

const results = [];
function check(name, ok, detail = '') {
  results.push({name, ok});
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

// Where a kind's first copy in a room is tapped: the centre of its picture.
function centreOf(roomNumber, kind) {
  const rooms = JSON.parse(fs.readFileSync(path.join(root, 'assets/rooms.json'), 'utf8')).rooms;
  const sprites = JSON.parse(fs.readFileSync(path.join(root, 'assets/sprites.json'), 'utf8')).sprites;
  const e = rooms.find((r) => r.number === roomNumber).entities.find((x) => x.kind === kind);
  const s = sprites[kind];
  return {x: e.x - s.origin[0] + s.size[0] / 2, y: e.y - s.origin[1] + s.size[1] / 2};
}

// Play is still a plain picture while its behaviour is being built.
function playIsAPicture() {
  const decor = fs.readFileSync(path.join(root, 'src/shell/decor.cpp'), 'utf8');
  return /\{"btn_play", "btn_play"/.test(decor);
}

async function tapRoom(page, point) {
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + (point.x * box.width) / 854,
                             box.y + (point.y * box.height) / 480);
}

const game = (page) => page.evaluate(() => ({...window.quenbalo.game}));
const untilGame = (page, test, arg) =>
  page.waitForFunction(test, arg, {timeout: STATE_TIMEOUT_MS, polling: 'raf'});
const vcOf = (ini) => (ini && /^vc\s*=\s*(-?\d+)/m.exec(ini) ? Number(RegExp.$1) : null);

// Requests begun and not ended, per context: a run that hangs names what it waits on.
const unfinished = new Map();  // request -> its context
const watchedContexts = new WeakSet();
function watchRequests(context) {
  if (watchedContexts.has(context)) return;
  watchedContexts.add(context);
  context.on('request', (r) => unfinished.set(r, context));
  context.on('requestfinished', (r) => unfinished.delete(r));
  context.on('requestfailed', (r) => unfinished.delete(r));
  context.on('close', () => {
    for (const [r, c] of unfinished) if (c === context) unfinished.delete(r);
  });
  context.on('serviceworker', (worker) => worker.on('console', (m) => {
    if (/cache storage stopped answering/.test(m.text())) ++cacheStalls;
  }));
}
let cacheStalls = 0;  // service workers that found the browser's cache storage stalled
const unfinishedList = () => [...unfinished.keys()].map((r) =>
  `${r.method()} ${new URL(r.url()).pathname}${r.serviceWorker() ? ' (service worker)' : ''}`);
// What a run that has gone wrong still waits on: requests, and whether each
// open page's thread answers and how far it loaded.
async function describeWhatWaits(browser) {
  const waiting = unfinishedList();
  console.error(`browser test: requests not ended: ${waiting.length ? waiting.join(', ') : 'none'}`);
  const answer = (page) => Promise.race([
    page.evaluate(async () => {
      // The origin's cache storage, which the service worker answers from.
      const cacheSays = await Promise.race([
        caches.keys().then(async (names) => `caches ${names.join(' ')}: ` + (await Promise.all(
          names.map(async (n) => (await (await caches.open(n)).keys()).length))).join(' ')),
        new Promise((resolve) => setTimeout(resolve, 3000, 'the cache storage does not answer in 3 s'))]);
      return `${document.readyState}, room ${window.quenbalo?.game?.room}, ` +
             `frames ${window.quenbalo?.game?.frames}, ended ${window.quenbalo?.game?.ended}, ${cacheSays}`;
    }),
    new Promise((resolve) => setTimeout(resolve, 5000, 'no answer in 5 s'))]).catch((e) => String(e));
  for (const context of browser.contexts())
    for (const page of context.pages()) console.error(`browser test: page ${page.url()}: ${await answer(page)}`);
}

// A browser context and page with what the checks read: errors, and every
// request's bytes off the network (the service worker's own fetches included,
// a file it answers from its cache costing nothing).
async function openPage(context) {
  watchRequests(context);
  const page = await context.newPage();
  page.setDefaultNavigationTimeout(STATE_TIMEOUT_MS);  // a loaded machine loads slowly too
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text() + (m.location().url ? ` (${m.location().url})` : ''));
  });
  return {page, errors};
}

function countTraffic(context) {
  const traffic = [];
  context.on('requestfinished', async (req) => {
    const response = await req.response().catch(() => null);
    if (!response || response.fromServiceWorker()) return;
    const sizes = await req.sizes().catch(() => null);
    if (!sizes) return;
    traffic.push({path: new URL(req.url()).pathname, bytes: sizes.responseBodySize + sizes.responseHeadersSize,
                  worker: !!req.serviceWorker()});
  });
  return traffic;
}
const bytesOf = (list) => list.reduce((n, r) => n + r.bytes, 0);
const isLargerArt = (r) => /\/sprites\/[2-9]x\//.test(r.path);

// How long a browser launched just now takes to make its first WebGL context,
// on an empty page: its GPU side starts then, once in the browser's life.
async function webglStartMs(chromium, executablePath, args) {
  const fresh = await chromium.launch({executablePath, headless: true, args});
  try {
    const page = await (await fresh.newContext()).newPage();
    await page.goto('about:blank');
    return await page.evaluate(() => {
      const t0 = performance.now();
      document.createElement('canvas').getContext('webgl');
      return performance.now() - t0;
    });
  } finally {
    await fresh.close();
  }
}

// A first visit (no cache, no storage) on the running browser, as a player's
// browser meets the link: the times of its first paint and first drawn frame.
async function firstFrameOfFirstVisit(browser, phone, url) {
  const context = await browser.newContext(phone);
  try {
    const page = await context.newPage();
    await page.goto(url, {waitUntil: 'load'});
    // The paint is told a little after it; none, when the game drew first.
    await untilGame(page, () => window.quenbalo.game.frames > 10);
    const g = await game(page);
    return {paint: g.firstPaintMs, frame: g.firstFrameMs};
  } finally {
    await context.close();
  }
}
// Into the menu, and on until its opening tweens have settled.
async function menuAfter90(page) {
  await untilGame(page, (n) => window.quenbalo.game.room === n, ROOM_MENU);
  const atMenu = (await game(page)).step;
  await untilGame(page, (s) => window.quenbalo.game.step >= s, atMenu + 90);
}

// The save file as the browser's storage holds it (the page keeps the save
// folder there, one entry a file), read, or replaced by `text`. Done from a
// tab of the page's origin that runs no game.
async function storedSave(context, url, text = null) {
  const tab = await context.newPage();
  try {
    await tab.goto(`${url}manifest.webmanifest`);
    return await tab.evaluate((text) => new Promise((resolve, reject) => {
      const open = indexedDB.open('/save');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const store = open.result.transaction('FILE_DATA', text === null ? 'readonly' : 'readwrite')
          .objectStore('FILE_DATA');
        const key = '/save/quenbalo.ini';
        const got = store.get(key);
        got.onerror = () => reject(got.error);
        got.onsuccess = () => {
          const entry = got.result;
          if (text === null) {
            resolve(entry ? new TextDecoder().decode(entry.contents) : null);
            return;
          }
          entry.contents = new TextEncoder().encode(text);
          entry.timestamp = new Date();
          store.put(entry, key).onsuccess = () => resolve(text);
        };
      };
    }), text);
  } finally {
    await tab.close();
  }
}

// A room rectangle of the canvas as the screen shows it.
async function shotOf(page, rect) {
  const box = await page.locator('#canvas').boundingBox();
  const sx = box.width / 854, sy = box.height / 480;
  return page.screenshot({clip: {x: box.x + rect.x * sx, y: box.y + rect.y * sy,
                                 width: rect.w * sx, height: rect.h * sy}});
}

// The share of pixels that two shots of one size show differently.
function differingShare(page, one, other) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (data) => {
      const picture = new Image();
      picture.src = `data:image/png;base64,${data}`;
      await picture.decode();
      const ctx = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
      ctx.drawImage(picture, 0, 0);
      return ctx.getImageData(0, 0, picture.width, picture.height).data;
    };
    const [p, q] = [await pixels(a), await pixels(b)];
    if (p.length !== q.length) return 1;
    let differ = 0;
    for (let i = 0; i < p.length; i += 4)
      if (Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]) > 60) differ += 1;
    return differ / (p.length / 4);
  }, [one.toString('base64'), other.toString('base64')]);
}

// The page's ?idb-fails=N (or always) makes the first N opens of the storage
// throw, as the browser does on a lost connection.
function storageFailsOnAsking(context) {
  return context.addInitScript(() => {
    const fails = new URLSearchParams(location.search).get('idb-fails');
    if (!fails) return;
    let left = fails === 'always' ? Infinity : Number(fails);
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function (...args) {
      if (left-- > 0) throw new DOMException('Connection to Indexed Database server lost', 'UnknownError');
      return open.apply(this, args);
    };
  });
}

// A read of the stored progress that fails (a lost connection, or no storage at
// all) is tried again; storage that stays unreadable is never written, and the
// game says it is not saving.
async function storageThatFails(browser, url, shotDir) {
  const context = await browser.newContext({viewport: {width: 854, height: 480}, deviceScaleFactor: 1});
  await storageFailsOnAsking(context);
  const errors = [];
  const tag = {x: 235, y: 451, w: 385, h: 28};  // where the game draws the not-saving tag in the menu
  try {
    // The menu as it shows while saving, for what the tag changes.
    const first = await openPage(context);
    await first.page.goto(url, {waitUntil: 'load'});
    await untilGame(first.page, () => window.quenbalo.game.stored > 0);
    await menuAfter90(first.page);
    const saving = await shotOf(first.page, tag);
    await first.page.close();
    const progress = '[data]\nvc=1\nnivel=7\nhscore=9999\n';
    await storedSave(context, url, progress);
    const played = [];
    let before = progress;
    for (const [fails, read] of [['1', true], ['always', false]]) {
      const {page, errors: seen} = await openPage(context);
      played.push(seen);
      await page.goto(`${url}?idb-fails=${fails}`, {waitUntil: 'load'});
      await menuAfter90(page);
      const g = await game(page);
      const tagShown = await differingShare(page, saving, await shotOf(page, tag));
      await page.screenshot({path: path.join(shotDir, `storage-fails-${fails}.png`)});
      await page.close();
      const after = await storedSave(context, url);
      const kept = /nivel=7/.test(after) && /hscore=9999/.test(after);
      if (read) {
        check('a failed read of the stored progress is tried again and the game plays on it',
              g.storedRead === true && g.stored > 0 && kept && vcOf(after) === 2 && tagShown < 0.05,
              `read ${g.storedRead}, vc ${vcOf(after)}, nivel=7 ${kept}, tag ${(tagShown * 100).toFixed(0)}% changed`);
      } else {
        check('storage that stays unreadable is never written and the game shows it is not saving',
              g.storedRead === false && g.stored === 0 && after === before &&
              tagShown > 0.2, `read ${g.storedRead}, stored ${g.stored}, tag ${(tagShown * 100).toFixed(0)}% changed`);
      }
      before = after;
    }
    errors.push(...played.flat());
  } finally {
    await context.close();
  }
  return errors;
}

// A page left open while its host takes a new build: every file of the new
// build has a name of its own, so the open page finds none of them under its
// own names and keeps to what it has (here the 1x art, once the window grows
// to want the 2x), never drawing another build's pictures as its own.
// Where the page's workers cannot decode pictures (a browser whose workers have
// no canvas, a host that lets no such worker start), the pictures decode on the
// page's own thread and the game plays on them.
async function workersThatCannotDecode(browser, url) {
  for (const how of ['no canvas in workers', 'no workers']) {
    const context = await browser.newContext({viewport: {width: 854, height: 480}, deviceScaleFactor: 1});
    try {
      await context.addInitScript((how) => {
        const Worker = window.Worker;
        window.Worker = function (script) {
          if (how === 'no workers') throw new DOMException('refused by the host', 'SecurityError');
          return new Worker(URL.createObjectURL(new Blob(
            [`self.OffscreenCanvas = undefined; importScripts(${JSON.stringify(script)});`])));
        };
      }, how);
      const {page, errors} = await openPage(context);
      await page.goto(url, {waitUntil: 'load'});
      await untilGame(page, () => window.quenbalo.firstScaleIn?.() || window.quenbalo.game.ended !== null);
      await menuAfter90(page);
      const g = await game(page);
      check(`with ${how} the pictures decode on the page's thread`,
            g.ended === null && g.room === ROOM_MENU && errors.length === 0,
            `room ${g.room}, ended ${g.ended}${errors.length ? ', ' + errors[0] : ''}`);
    } finally {
      await context.close();
    }
  }
}

async function hostUpdatedUnderAnOpenPage(browser) {
  const host = fs.mkdtempSync(path.join(os.tmpdir(), 'quenbalo-host-'));
  fs.cpSync(pageDir, host, {recursive: true});
  const server = await serve(host, 0);
  const context = await browser.newContext({viewport: {width: 854, height: 480}, deviceScaleFactor: 1});
  try {
    const {page} = await openPage(context);
    await page.goto(`http://127.0.0.1:${server.address().port}/`, {waitUntil: 'load'});
    await menuAfter90(page);
    // The new build's larger art: each picture changed (here it takes another's
    // bytes), under the name the build gives it.
    const larger = fs.readdirSync(host, {recursive: true}).filter((f) => /^assets\/sprites\/2x\/./.test(f));
    const bytes = larger.map((f) => fs.readFileSync(path.join(host, f)));
    larger.forEach((f, i) => {
      const next = bytes[(i + 1) % bytes.length];
      fs.rmSync(path.join(host, f));
      fs.writeFileSync(path.join(host, isContentNamed(f) ? contentName(plainName(f), next) : f), next);
    });
    const answered = page.waitForResponse((r) => /\/sprites\/2x\//.test(r.url()), {timeout: STATE_TIMEOUT_MS});
    await page.setViewportSize({width: 1708, height: 960});
    const status = (await answered).status();
    const grown = (await game(page)).step;
    await untilGame(page, (s) => window.quenbalo.game.step >= s || window.quenbalo.game.ended !== null,
                    grown + 120);
    const g = await game(page);
    check('a page left open while the host takes a new build keeps to its own files',
          status === 404 && g.artScale === 1 && g.ended === null,
          `the larger art ${status}, art ${g.artScale}x, ended ${g.ended}`);
  } finally {
    await context.close();
    server.close();
    fs.rmSync(host, {recursive: true, force: true});
  }
}

// The stored folder's files under `prefix`, as the browser's storage holds
// them: name -> text. Done from a tab of the page's origin that runs no game.
async function storedFiles(context, url, prefix) {
  const tab = await context.newPage();
  try {
    await tab.goto(`${url}manifest.webmanifest`);
    return await tab.evaluate((prefix) => new Promise((resolve, reject) => {
      const open = indexedDB.open('/save');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const files = {};
        const store = open.result.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA');
        const cursor = store.openCursor();
        cursor.onerror = () => reject(cursor.error);
        cursor.onsuccess = () => {
          const at = cursor.result;
          if (!at) return resolve(files);
          if (String(at.key).startsWith(prefix) && at.value.contents)
            files[String(at.key).slice(prefix.length)] = new TextDecoder().decode(at.value.contents);
          at.continue();
        };
      };
    }), prefix);
  } finally {
    await tab.close();
  }
}

// The native build's verdict on a replay file: its exit status and line.
function nativeVerify(binary, file) {
  try {
    return {code: 0, line: execFileSync(binary, ['--verify', file], {encoding: 'utf8'}).trim()};
  } catch (e) {
    return {code: e.status, line: `${e.stdout || ''}${e.stderr || ''}`.trim()};
  }
}

// The best-runs panel's open button, answered with FILES at the browser's picker.
async function openReplayFile(page, files) {
  const chooser = page.waitForEvent('filechooser', {timeout: STATE_TIMEOUT_MS});
  await tapRoom(page, {x: 675, y: 49});
  await (await chooser).setFiles(files);
}

// Replays in the page: a day played there is kept in its stored folder, watched
// from the best-runs panel (the taps' rings, the speed, the skip, Back to the
// panel, the save untouched), saved as a file that the native build verifies,
// and a natively recorded one opened from a file and watched; a file that is no
// replay gets one line on screen and in the page's log.
async function replaysInThePage(browser, url, phone, shotDir) {
  if (!fs.existsSync(nativeBinary)) {
    check('replays in the page (the native build verifies them)', false,
          `no native build at ${nativeBinary}; build the debug preset first`);
    return [];
  }
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quenbalo-replays-'));
  execFileSync(nativeBinary, ['--headless', '--autoplay', '--seed', '3', '--steps', '9000', '--save-dir', work]);
  const nativeReplay = path.join(work, 'replays', fs.readdirSync(path.join(work, 'replays')).sort()[0]);
  const context = await browser.newContext({...phone, acceptDownloads: true});
  const logged = [];
  try {
    const {page, errors} = await openPage(context);
    page.on('console', (m) => logged.push(m.text()));
    await page.goto(url, {waitUntil: 'load'});
    await menuAfter90(page);
    await tapRoom(page, centreOf(ROOM_MENU, 'btn_play'));
    await untilGame(page, (n) => window.quenbalo.game.room === n, ROOM_GAME);
    // A few stations once the banners are gone; then the day runs out and its
    // end panel, once it rests, is tapped away.
    for (const [at, kind] of [[200, 'comida1'], [260, 'comida2'], [320, 'comida3']]) {
      await untilGame(page, (s) => window.quenbalo.game.roomStep >= s, at);
      await tapRoom(page, centreOf(ROOM_GAME, kind));
    }
    await untilGame(page, () => window.quenbalo.game.roomStep >= 7381 + 60);
    await tapRoom(page, {x: 427, y: 240});
    await untilGame(page, () => window.quenbalo.game.roomStep < 100);
    let kept = {};
    for (let tries = 0; tries < 100 && !kept['000001-day-01.jsonl']; tries++) {
      kept = await storedFiles(context, url, '/save/replays/');
      if (!kept['000001-day-01.jsonl']) await page.waitForTimeout(100);
    }
    const played = kept['000001-day-01.jsonl'];
    check('a day played in the page is kept in its stored folder', !!played,
          `stored: ${Object.keys(kept).join(', ') || 'nothing'}`);
    if (!played) return errors;
    const header = JSON.parse(played.split('\n')[0]);
    const firstTap = played.split('\n').slice(1).filter(Boolean).map((l) => JSON.parse(l)).find((i) => i.tap);

    // The page opened again finds it there, and the panel's eye watches it.
    await page.reload({waitUntil: 'load'});
    await menuAfter90(page);
    // The panel is compared with itself later: at the art it will have then.
    await untilGame(page, () => window.quenbalo.game.artScale === 2);
    const saveBefore = await page.evaluate(() => window.quenbalo.readSaveFile());
    await tapRoom(page, centreOf(ROOM_MENU, 'btn_leaderboard'));
    const opened = (await game(page)).step;
    await untilGame(page, (s) => window.quenbalo.game.step >= s, opened + 45);
    const panel = await shotOf(page, {x: 0, y: 0, w: 854, h: 480});
    await page.screenshot({path: path.join(shotDir, 'best-runs-files.png')});
    await tapRoom(page, {x: 172, y: 110});
    await untilGame(page, () => window.quenbalo.game.watching === true)
      .catch((e) => { throw new Error(`not watching: ${logged.filter((l) => /quenbalo/.test(l)).join(' | ')}: ${e}`); });
    // A moment after the first tap, for its ring.
    await untilGame(page, ([r, n]) => window.quenbalo.game.room === r && window.quenbalo.game.roomStep >= n,
                    [ROOM_GAME, firstTap.room_step + 6]);
    await page.screenshot({path: path.join(shotDir, 'watch.png')});
    // At 4x each drawn frame runs four of the day's steps at least.
    await tapRoom(page, {x: 28, y: 448});
    await tapRoom(page, {x: 28, y: 448});
    const before4 = await game(page);
    await untilGame(page, (n) => window.quenbalo.game.frames >= n, before4.frames + 60);
    const after4 = await game(page);
    const perFrame = (after4.roomStep - before4.roomStep) / (after4.frames - before4.frames);
    check('watching in the page goes 4x', perFrame >= 4, `${perFrame.toFixed(2)} steps a drawn frame`);
    await tapRoom(page, {x: 78, y: 448});
    await untilGame(page, (n) => window.quenbalo.game.roomStep >= n, header.outcome.steps);
    await page.keyboard.press('Escape');
    await untilGame(page, () => window.quenbalo.game.watching === false);
    const back = await game(page);
    await page.waitForTimeout(200);
    const panelBack = await shotOf(page, {x: 0, y: 0, w: 854, h: 480});
    fs.writeFileSync(path.join(shotDir, 'best-runs-back.png'), panelBack);
    const panelAgain = await differingShare(page, panel, panelBack);
    check('the page watches a day from the best-runs panel and Back returns to the panel',
          back.room === ROOM_MENU && panelAgain < 0.05,
          `room ${back.room}, ${(panelAgain * 100).toFixed(1)}% of the panel changed`);

    // Saved as a file, it verifies in the native build.
    const download = page.waitForEvent('download', {timeout: STATE_TIMEOUT_MS});
    await tapRoom(page, {x: 76, y: 110});
    const file = await download;
    const saved = path.join(work, file.suggestedFilename());
    await file.saveAs(saved);
    const verdict = nativeVerify(nativeBinary, saved);
    check('a replay saved from the page is named after its day and date and verifies natively',
          /^quenbalo-day-01-\d{4}-\d\d-\d\d\.jsonl$/.test(file.suggestedFilename()) && verdict.code === 0 &&
          fs.readFileSync(saved, 'utf8') === played, `${file.suggestedFilename()}: exit ${verdict.code}, ${verdict.line}`);

    // One recorded natively, opened from a file, is watched.
    await openReplayFile(page, nativeReplay);
    await untilGame(page, () => window.quenbalo.game.watching === true);
    await untilGame(page, ([r, n]) => window.quenbalo.game.room === r && window.quenbalo.game.roomStep >= n,
                    [ROOM_GAME, 400]);
    await page.screenshot({path: path.join(shotDir, 'watch-opened.png')});
    await page.keyboard.press('Escape');
    await untilGame(page, () => window.quenbalo.game.watching === false);
    check('a replay recorded natively, opened from a file in the page, is watched', true);

    // A file that is no replay: one line on screen and in the log, and the panel stays.
    await openReplayFile(page, {name: 'notes.jsonl', mimeType: 'text/plain',
                                buffer: Buffer.from('{"version":1}\nnot json\n')});
    const line = await page.waitForFunction(() => {
      const shown = document.getElementById('replay-line');
      return shown && shown.style.display !== 'none' && shown.textContent;
    }, null, {timeout: STATE_TIMEOUT_MS}).then((h) => h.jsonValue());
    await page.screenshot({path: path.join(shotDir, 'replay-bad-file.png')});
    const afterBad = await game(page);
    const inLog = logged.filter((l) => l.includes(line.slice(1)));
    check('a file that is no replay gets one line on screen and in the page\'s log',
          /cannot be watched/.test(line) && inLog.length === 1 && !afterBad.watching && afterBad.ended === null &&
          afterBad.room === ROOM_MENU, `"${line}", ${inLog.length} in the log`);

    const saveAfter = await page.evaluate(() => window.quenbalo.readSaveFile());
    const keptAfter = await storedFiles(context, url, '/save/replays/');
    check('watching, saving and opening replays change nothing in the save',
          saveAfter === saveBefore && JSON.stringify(Object.keys(keptAfter)) === JSON.stringify(Object.keys(kept)),
          `save ${saveAfter === saveBefore ? 'unchanged' : 'changed'}, replays ${Object.keys(keptAfter).join(', ')}`);
    return errors;
  } finally {
    await context.close();
    fs.rmSync(work, {recursive: true, force: true});
  }
}

const median = (list) => [...list].sort((a, b) => a - b)[list.length >> 1];

// What scripts/deps --browser brings: without it, one line says so.
// The screens a player must read, as a phone held sideways shows them: the canvas alone, one
// file a screen in outDir, for tools/legibility/measure_text. Each starts from a fresh save.
async function readingShots(browser, phone, url, outDir) {
  fs.mkdirSync(outDir, {recursive: true});
  const until = async (page, steps) => {
    const now = (await game(page)).step;
    await untilGame(page, (s) => window.quenbalo.game.step >= s, now + steps);
  };
  const shoot = async (page, name) => {
    await untilGame(page, () => window.quenbalo.game.artScale === 2);
    fs.writeFileSync(path.join(outDir, `${name}.png`), await shotOf(page, {x: 0, y: 0, w: 854, h: 480}));
  };
  // unsaved: storage that never opens, so that the game says it is not saving.
  const open = async (query = '', unsaved = false) => {
    const context = await browser.newContext(phone);
    if (unsaved) await storageFailsOnAsking(context);
    const page = await context.newPage();
    page.setDefaultNavigationTimeout(STATE_TIMEOUT_MS);
    await page.goto(url + query, {waitUntil: 'load'});
    return {context, page};
  };
  // The records panels over the menu: nothing of the menu's buttons peeks past their edges.
  let {context, page} = await open();
  await menuAfter90(page);
  await shoot(page, 'menu');
  for (const [button, name] of [['btn_achievements', 'trophies_empty'], ['btn_leaderboard', 'best_runs_empty']]) {
    await tapRoom(page, centreOf(ROOM_MENU, button));
    await until(page, 60);
    await shoot(page, name);
    await tapRoom(page, {x: 20, y: 240});
    await until(page, 40);
  }
  // A first day: its hints and plates, the pause screen, the phone.
  await tapRoom(page, centreOf(ROOM_MENU, 'btn_play'));
  await untilGame(page, (n) => window.quenbalo.game.room === n, ROOM_GAME);
  await until(page, 500);
  await shoot(page, 'hints');
  await tapRoom(page, centreOf(ROOM_GAME, 'btn_pausa'));
  await until(page, 40);
  await shoot(page, 'pause');
  await tapRoom(page, {x: 427, y: 200});
  await until(page, 40);
  await tapRoom(page, centreOf(ROOM_GAME, 'telefono'));
  await until(page, 60);
  await shoot(page, 'restock');
  await context.close();
  // A day's opening banner (a first save has no new recipe to show, so it goes on into the
  // day) and the run's end.
  for (const [room, name, steps] of [[3, 'lets_go', 250], [4, 'final', 200]]) {
    ({context, page} = await open(`?QUENBALO_WARP=250:${room}`));
    await untilGame(page, (n) => window.quenbalo.game.step >= n, 250);
    await until(page, steps);
    await shoot(page, name);
    await context.close();
  }
  // The rating prompt, on the sixth launch.
  ({context, page} = await open());
  await untilGame(page, () => window.quenbalo.game.stored > 0);
  await storedSave(context, url, '[data]\nvc=5\n');
  await page.reload({waitUntil: 'load'});
  await menuAfter90(page);
  await until(page, 60);
  await shoot(page, 'rating');
  await context.close();
  // The tag that says progress is not being saved, in the menu and in the diner.
  ({context, page} = await open('?idb-fails=always', true));
  await menuAfter90(page);
  await shoot(page, 'unsaved_menu');
  await tapRoom(page, centreOf(ROOM_MENU, 'btn_play'));
  await untilGame(page, (n) => window.quenbalo.game.room === n, ROOM_GAME);
  await until(page, 500);
  await shoot(page, 'unsaved_hints');
  // The day left to itself fails (a watched day saves nothing, so shows no tag): its panel.
  for (const at of [3700, 7485])
    await untilGame(page, ([r, n]) => window.quenbalo.game.room === r && window.quenbalo.game.roomStep >= n,
                    [ROOM_GAME, at]);
  await shoot(page, 'unsaved_day_failed');
  await context.close();
  // The losses, as the page draws them: a clumsy first day played natively (the page has no
  // self-playing player), opened from a file and watched at 4x; room steps of that day.
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quenbalo-losses-'));
  try {
    execFileSync(nativeBinary, ['--headless', '--autoplay', '--autoplay-skill', 'delay=30,mistakes=0.25,ahead=0,lapses=0.04',
                          '--seed', '3', '--steps', '8000', '--save-dir', work]);
    ({context, page} = await open());
    await menuAfter90(page);
    await tapRoom(page, centreOf(ROOM_MENU, 'btn_leaderboard'));
    await until(page, 45);
    await openReplayFile(page, path.join(work, 'replays', '000001-day-01.jsonl'));
    await untilGame(page, () => window.quenbalo.game.watching === true);
    await tapRoom(page, {x: 28, y: 448});
    await tapRoom(page, {x: 28, y: 448});
    for (const [at, name] of [[1575, 'trophy_toast'], [3965, 'wrong_serve'], [7285, 'walked_out'],
                              [7485, 'day_failed']]) {
      await untilGame(page, ([r, n]) => window.quenbalo.game.room === r && window.quenbalo.game.roomStep >= n,
                      [ROOM_GAME, at]);
      await shoot(page, name);
    }
    await context.close();
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
}

function missing(what) {
  console.error(`browser test: no ${what}; scripts/deps --browser installs it`);
  process.exit(2);
}

async function main() {
  const {chromium} = await loadDriver('browser test');
  if (!fs.existsSync(path.join(pageDir, 'index.html'))) {
    console.error(`browser test: no page in ${pageDir}; build it with scripts/web`);
    process.exit(2);
  }
  fs.mkdirSync(shotDir, {recursive: true});
  // What a page asks for by a name of its build's: the file's content's hash;
  // a bundle's gzip and Brotli copies hold what their file holds.
  const held = fs.readdirSync(pageDir, {recursive: true})
    .filter((f) => f !== 'HOSTING.md' && fs.statSync(path.join(pageDir, f)).isFile());
  const bytesAt = (f) => fs.readFileSync(path.join(pageDir, f));
  const copies = held.filter((f) => /\.(gz|br)$/.test(f));
  const misnamed = held.filter((f) => !copies.includes(f) && !entryFile(f) && !holdsItsName(f, bytesAt(f)));
  check('every file but the page, its worker, manifest and icons is named by its content',
        misnamed.length === 0, misnamed.slice(0, 3).join(', '));
  const unpack = (f) => (f.endsWith('.gz') ? zlib.gunzipSync : zlib.brotliDecompressSync)(bytesAt(f));
  const wrong = copies.filter((f) => !held.includes(f.slice(0, -3)) || !unpack(f).equals(bytesAt(f.slice(0, -3))));
  if (copies.length)
    check('each compressed copy holds its file', wrong.length === 0, `${copies.length} copies; ${wrong.join(', ')}`);
  let executablePath = '';
  try {
    executablePath = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
  } catch {
    missing('chromium');
  }
  const server = process.env.QUENBALO_PAGE_URL ? null : await serve(pageDir, 0);
  const url = process.env.QUENBALO_PAGE_URL || `http://127.0.0.1:${server.address().port}/`;
  // WebGL runs on the CPU where there is no GPU.
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({executablePath, headless: true, args});
  const phone = {viewport: {width: 915, height: 412}, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
  const figures = [];
  try {
    // QUENBALO_PAGE_SHOTS=DIR: only the screenshots of the screens a player reads.
    if (process.env.QUENBALO_PAGE_SHOTS) {
      await readingShots(browser, phone, url, path.resolve(process.env.QUENBALO_PAGE_SHOTS));
      console.log(`screenshots in ${path.resolve(process.env.QUENBALO_PAGE_SHOTS)}`);
      return;
    }
    // A phone held sideways.
    const context = await browser.newContext(phone);
    const traffic = countTraffic(context);
    const {page, errors} = await openPage(context);

    await page.goto(url, {waitUntil: 'load'});
    await untilGame(page, () => window.quenbalo.game.frames > 0);
    const first = await game(page);
    check('the first frame drawn is the boot room\'s first step',
          first.firstRoom === 0 && first.firstStep === 1,
          `room ${first.firstRoom}, after ${first.firstStep} step(s)`);
    await page.screenshot({path: path.join(shotDir, 'boot.png')});

    await untilGame(page, (n) => window.quenbalo.game.room === n, ROOM_MENU);
    const load = await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventStart);
    const menuBytes = bytesOf(traffic.filter((r) => !isLargerArt(r)));
    // A host's byte budget (the bundle test's): the figure is a count, steady on any machine.
    const budget = Number(process.env.QUENBALO_MENU_BYTES || 0);
    if (budget) check(`the menu is playable within ${budget} bytes`, menuBytes <= budget, `${menuBytes} bytes`);
    // Let the menu settle (its opening tweens) for a steady picture, counted in steps.
    const atMenu = (await game(page)).step;
    await untilGame(page, (s) => window.quenbalo.game.step >= s, atMenu + 90);
    await page.screenshot({path: path.join(shotDir, 'menu.png')});

    // The frame rate: display frames and game steps over 180 frames.
    const rateNow = () => page.evaluate(() => new Promise((resolve) => {
      const g = window.quenbalo.game, t0 = performance.now(), s0 = g.step, f0 = g.frames;
      let n = 0;
      requestAnimationFrame(function count() {
        if (++n < 180) return requestAnimationFrame(count);
        const secs = (performance.now() - t0) / 1000;
        resolve({fps: (g.frames - f0) / secs, steps: (g.step - s0) / secs, raf: n / secs});
      });
    }));
    const rate = await rateNow();
    // Measured, not judged: a busy machine may draw fewer frames, and the step clock makes up.
    check('the menu keeps stepping between frames', rate.steps > 0,
          `${rate.fps.toFixed(1)} drawn frames/s, ${rate.steps.toFixed(1)} steps/s`);

    const stored = await untilGame(page, () => window.quenbalo.game.stored > 0)
      .then(() => page.evaluate(() => window.quenbalo.readSaveFile()));
    const vc = vcOf(stored);
    check('the first launch is counted in the save file', vc === 1, `vc=${vc}`);
    const awake = await game(page);
    check('the page asks to keep the screen on while the game shows', awake.wakeLockAsked > 0,
          `${awake.wakeLockAsked || 0} request(s), held: ${!!awake.wakeLockHeld}`);

    // Sound waits for a tap, as phones ask; the tap wakes it. Headless Chromium
    // lets sound start without one, so put it back to sleep first.
    const audioBefore = await page.evaluate(async () => {
      const audio = window.quenbalo.SDL2?.audioContext;
      if (!audio) return 'none';
      await audio.suspend();
      return audio.state;
    });
    const beforePlay = await game(page);
    await tapRoom(page, centreOf(ROOM_MENU, 'btn_play'));
    const audioAfter = await page.waitForFunction(() => {
      const state = window.quenbalo.SDL2?.audioContext?.state ?? 'none';
      return state !== 'suspended' && state;
    }, null, {timeout: STATE_TIMEOUT_MS}).then((h) => h.jsonValue());
    check('a tap wakes the sound', audioBefore === 'suspended' && audioAfter === 'running',
          `before ${audioBefore}, after ${audioAfter}`);
    check('a phone held sideways asks for fullscreen on its first tap',
          (await game(page)).fullscreenAsked === true);

    // One finger is one tap: the browser's mouse events that follow a touch are not another.
    await untilGame(page, (n) => window.quenbalo.game.taps > n, beforePlay.taps);
    const tapStep = (await game(page)).step;
    await untilGame(page, (s) => window.quenbalo.game.step >= s, tapStep + 30);
    const taps = (await game(page)).taps - beforePlay.taps;
    check('one touch makes one tap', taps === 1, `${taps} tap(s)`);

    // Play leads into a day; the cover takes 80 steps, so 240 are plenty.
    await untilGame(page, ([s, r]) => window.quenbalo.game.step >= s ||
                    window.quenbalo.game.room === r, [beforePlay.step + 240, ROOM_GAME]);
    const afterPlay = await game(page);
    let dayRate = null;
    if (afterPlay.room === ROOM_GAME) {
      check('a tap on Play walks into a day', true, `room ${afterPlay.room}`);
      // The 2x art comes behind the game on a screen of 1.83 device pixels a room unit.
      await untilGame(page, () => window.quenbalo.game.artScale === 2);
      check('the 2x art comes in on a 2x screen', true,
            `${traffic.filter(isLargerArt).length} file(s) of larger art`);
      const inDay = (await game(page)).step;
      // Customers at the tables by then: the frame rate of a busy day.
      await untilGame(page, (s) => window.quenbalo.game.step >= s, inDay + 600);
      dayRate = await rateNow();
      await page.screenshot({path: path.join(shotDir, 'day.png')});
      // Held upright the day stands still, as while hidden, and goes on once sideways again.
      await page.setViewportSize({width: phone.viewport.height, height: phone.viewport.width});
      await untilGame(page, () => window.quenbalo.game.held === true);
      const upright = await page.evaluate(() => new Promise((resolve) => {
        const g = window.quenbalo.game, s0 = g.step;
        let n = 0;
        requestAnimationFrame(function count() {
          if (++n < 120) return requestAnimationFrame(count);
          resolve({before: s0, after: g.step});
        });
      }));
      await page.screenshot({path: path.join(shotDir, 'upright.png')});
      check('a phone held upright stops the day', upright.after === upright.before,
            `step ${upright.before}, then ${upright.after} 120 display frames later`);
      await page.setViewportSize(phone.viewport);
      const sideways = (await game(page)).step;
      await untilGame(page, (s) => window.quenbalo.game.step > s + 30, sideways);
      check('turned sideways again the day goes on', true);
      await tapRoom(page, centreOf(ROOM_GAME, 'comida3'));
    } else if (playIsAPicture()) {
      console.log(`SKIP a tap on Play walks into a day: Play is still a picture (room ${afterPlay.room})`);
    } else {
      check('a tap on Play walks into a day', false, `still in room ${afterPlay.room}`);
    }
    const allBytes = bytesOf(traffic);
    const firstVisit = traffic.slice();

    // Offline: the service worker has kept the build; a reload without a network
    // plays, and whatever the game stored so far comes back.
    await untilGame(page, () => window.quenbalo.game.offlineReady === true &&
                    navigator.serviceWorker.controller !== null);
    const storedCount = (await game(page)).stored;
    await untilGame(page, (n) => window.quenbalo.game.stored >= n, storedCount);
    const beforeReload = await page.evaluate(() => window.quenbalo.readSaveFile());
    await context.setOffline(true);
    await page.reload({waitUntil: 'load'});
    await untilGame(page, () => window.quenbalo.game.stored > 0);
    const afterReload = await page.evaluate(() => window.quenbalo.readSaveFile());
    const kept = (ini) => (ini || '').split('\n').filter((l) => /=/.test(l) && !/^vc\s*=/.test(l)).sort();
    check('progress survives a reload without a network',
          vcOf(afterReload) === vcOf(beforeReload) + 1 &&
          JSON.stringify(kept(afterReload)) === JSON.stringify(kept(beforeReload)),
          `vc ${vcOf(beforeReload)} -> ${vcOf(afterReload)}`);
    await untilGame(page, (n) => window.quenbalo.game.room === n, ROOM_MENU);
    const offlineMenu = (await game(page)).step;
    await untilGame(page, (s) => window.quenbalo.game.step >= s, offlineMenu + 90);
    await tapRoom(page, centreOf(ROOM_MENU, 'btn_play'));
    const offlineDay = await untilGame(page, ([s, r]) => window.quenbalo.game.step >= s ||
                                       window.quenbalo.game.room === r, [offlineMenu + 330, ROOM_GAME])
      .then(() => game(page));
    check('offline, the menu steps and Play walks into a day', offlineDay.room === ROOM_GAME,
          `room ${offlineDay.room} at step ${offlineDay.step}`);

    // A second tab waits for the first: two copies would write over each other's save.
    const second = await openPage(context);
    await second.page.goto(url, {waitUntil: 'load'});
    await untilGame(second.page, () => window.quenbalo?.game?.waitingForTab === true);
    const waiting = await second.page.evaluate(() => ({
      frames: window.quenbalo.game.frames, text: document.getElementById('status').textContent}));
    check('a second tab does not start and says why', waiting.frames === 0 &&
          /another tab/.test(waiting.text), `"${waiting.text}"`);
    await second.page.screenshot({path: path.join(shotDir, 'second-tab.png')});
    const savedByFirst = vcOf(await page.evaluate(() => window.quenbalo.readSaveFile()));
    await page.close();
    await untilGame(second.page, () => window.quenbalo.game.stored > 0);
    const secondVc = vcOf(await second.page.evaluate(() => window.quenbalo.readSaveFile()));
    check('it starts once the first tab is closed, on the first tab\'s progress',
          secondVc === savedByFirst + 1, `vc ${savedByFirst} -> ${secondVc}`);

    // Exit ends in a screen of the page's own, and its one button plays again.
    await untilGame(second.page, (n) => window.quenbalo.game.room === n, ROOM_MENU);
    const exitMenu = (await game(second.page)).step;
    await untilGame(second.page, (s) => window.quenbalo.game.step >= s, exitMenu + 90);
    await tapRoom(second.page, centreOf(ROOM_MENU, 'btn_exit'));
    await untilGame(second.page, () => window.quenbalo.game.ended !== null);
    const ended = await second.page.evaluate(() => ({
      code: window.quenbalo.game.ended, shown: document.getElementById('end').classList.contains('shown'),
      button: document.getElementById('again').textContent}));
    await second.page.screenshot({path: path.join(shotDir, 'end.png')});
    check('Exit ends in the page\'s end screen', ended.code === 0 && ended.shown &&
          ended.button === 'Play again', `code ${ended.code}, shown ${ended.shown}`);
    await second.page.tap('#again');
    await untilGame(second.page, () => window.quenbalo?.game?.frames > 0);
    check('"Play again" starts the game again', true);
    await second.page.close();
    await context.setOffline(false);

    // A bad switch in the address stops the game before it starts: the page says why.
    const bad = await openPage(context);
    await bad.page.goto(`${url}?QUENBALO_WARP=zz`, {waitUntil: 'load'});
    await untilGame(bad.page, () => window.quenbalo?.game?.ended != null);
    const badEnd = await bad.page.evaluate(() => ({
      code: window.quenbalo.game.ended, shown: document.getElementById('end').classList.contains('shown'),
      text: document.getElementById('end-text').textContent}));
    await bad.page.screenshot({path: path.join(shotDir, 'bad-warp.png')});
    check('a bad QUENBALO_WARP in the address is shown in the page',
          badEnd.code !== 0 && badEnd.shown && /QUENBALO_WARP/.test(badEnd.text), `"${badEnd.text}"`);
    await bad.page.close();

    // Chromium's own verdict on the manifest and its icons; a test profile is
    // always private, which alone would stop an install.
    const last = await openPage(context);
    await last.page.goto(url, {waitUntil: 'load'});
    const cdp = await context.newCDPSession(last.page);
    const manifest = await cdp.send('Page.getAppManifest');
    const blocks = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors
      .map((e) => e.errorId).filter((id) => id !== 'in-incognito');
    check('the page can be installed', manifest.errors.length === 0 && blocks.length === 0,
          [...manifest.errors.map((e) => e.message), ...blocks].join(', '));
    await context.close();

    // A screen of one device pixel a room unit keeps to the 1x art.
    const flat = await browser.newContext({viewport: {width: 854, height: 480}, deviceScaleFactor: 1});
    const flatTraffic = countTraffic(flat);
    const flatPage = await openPage(flat);
    await flatPage.page.goto(url, {waitUntil: 'load'});
    await untilGame(flatPage.page, (n) => window.quenbalo.game.room === n, ROOM_MENU);
    const flatMenu = (await game(flatPage.page)).step;
    await untilGame(flatPage.page, (s) => window.quenbalo.game.step >= s, flatMenu + 120);
    const flatScale = (await game(flatPage.page)).artScale;
    const flatLarger = flatTraffic.filter(isLargerArt).length;
    check('a 1x screen keeps to the 1x art', flatScale === 1 && flatLarger === 0,
          `art ${flatScale}x, ${flatLarger} file(s) of larger art`);
    await flat.close();

    await workersThatCannotDecode(browser, url);
    const storageErrors = await storageThatFails(browser, url, shotDir);
    const replayErrors = await replaysInThePage(browser, url, phone, shotDir);
    await hostUpdatedUnderAnOpenPage(browser);

    // The first frame over a phone's link: 10 Mbit/s, 70 ms each way.
    const slow = await browser.newContext(phone);
    const slowPage = await openPage(slow);
    const net = await slow.newCDPSession(slowPage.page);
    await net.send('Network.enable');
    await net.send('Network.emulateNetworkConditions', {offline: false, latency: 70,
      downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8});
    // On it, the boot picture shows before the game's code is in, and the
    // game's first frame, the same picture, changes nothing on screen.
    await slowPage.page.goto(url, {waitUntil: 'commit'});
    const canvasBox = {x: 0, y: 0, w: 854, h: 480};
    await untilGame(slowPage.page, () => window.quenbalo?.firstPaintMs != null);
    const pagePaint = await shotOf(slowPage.page, canvasBox);
    fs.writeFileSync(path.join(shotDir, 'first-paint.png'), pagePaint);
    const early = await slowPage.page.evaluate(() => ({
      paint: window.quenbalo.firstPaintMs, frames: window.quenbalo.game?.frames ?? 0,
      code: performance.getEntriesByType('resource').find((e) => /\.wasm$/.test(e.name))?.responseEnd ?? null}));
    await untilGame(slowPage.page, () => window.quenbalo.game.frames > 0);
    const slowFirst = (await game(slowPage.page)).firstFrameMs;
    const gameFirst = await shotOf(slowPage.page, canvasBox);
    const roomThen = (await game(slowPage.page)).room;
    const changed = await differingShare(slowPage.page, pagePaint, gameFirst);
    check('on a slow link the boot picture shows before the code is in',
          early.frames === 0 && (early.code === null || early.paint < early.code),
          `first paint ${early.paint.toFixed(0)} ms, the code in at ${early.code?.toFixed(0) ?? 'not yet'}`);
    check('the game\'s first frame takes over the first paint with no visible change',
          roomThen === 0 && changed < 0.02, `${(changed * 100).toFixed(1)}% of the pixels changed`);

    await untilGame(slowPage.page, (n) => window.quenbalo.game.room === n, ROOM_MENU);
    const slowMenu = await slowPage.page.evaluate(() => performance.now());
    await slow.close();

    // The first frame once the browser's GPU side is up, as on a phone, where
    // it always is; and what a browser launched for the test adds to it.
    const runningFirst = [];
    for (let i = 0; i < 3; i++) runningFirst.push(await firstFrameOfFirstVisit(browser, phone, url));
    const webglStart = await webglStartMs(chromium, executablePath, args);

    const all = [...errors, ...second.errors, ...bad.errors, ...last.errors, ...flatPage.errors,
                 ...slowPage.errors, ...storageErrors, ...replayErrors];
    check('no errors on the page', all.length === 0, all.slice(0, 3).join(' | '));

    figures.push(`download: ${menuBytes} bytes from the test's own server until the menu is playable ` +
                 `(the 2500000 budget is the bundle test's, served as a plain host serves it), ` +
                 `${allBytes} with the 2x art (goal 5000000)`);
    for (const f of firstVisit) console.log(`  ${f.path} ${f.bytes}${f.worker ? ' (service worker)' : ''}`);
    const paints = runningFirst.map((t) => t.paint ?? t.frame), frames = runningFirst.map((t) => t.frame);
    figures.push(`first paint: ${median(paints).toFixed(0)} ms after navigation, first drawn frame: ` +
                 `${median(frames).toFixed(0)} ms (goal 600 ms), medians of ${runningFirst.length} first visits ` +
                 `on a running browser (${runningFirst.map((t) => t.paint?.toFixed(0) ?? 'the game\'s').join(', ')}; ` +
                 `${frames.map((t) => t.toFixed(0)).join(', ')} ms)`);
    figures.push(`first drawn frame on a browser launched for it: ${first.firstFrameMs.toFixed(0)} ms, ` +
                 `load event at ${load.toFixed(0)} ms; such a browser's first WebGL context alone takes ` +
                 `${webglStart.toFixed(0)} ms on an empty page`);
    figures.push(`first paint on a 10 Mbit/s, 70 ms link: ${early.paint.toFixed(0)} ms, ` +
                 (early.code === null ? 'the code not in yet then' : `the code in at ${early.code.toFixed(0)} ms`));
    figures.push(`first drawn frame on a 10 Mbit/s, 70 ms link: ${slowFirst.toFixed(0)} ms (goal 1500 ms), ` +
                 `the menu at ${slowMenu.toFixed(0)} ms`);
    figures.push(`frame rate in the menu: ${rate.fps.toFixed(1)} frames/s drawn, ${rate.raf.toFixed(1)} ` +
                 `display frames/s, ${rate.steps.toFixed(1)} steps/s`);
    if (dayRate)
      figures.push(`frame rate in a busy day at 2x: ${dayRate.fps.toFixed(1)} frames/s drawn ` +
                   `(goal 60), ${dayRate.raf.toFixed(1)} display frames/s, ${dayRate.steps.toFixed(1)} ` +
                   `steps/s; machine load ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`);
    figures.push(`service workers that found the browser's cache storage stalled and asked the host: ${cacheStalls}`);
    for (const f of figures) console.log(f);
    console.log(`screenshots in ${shotDir}`);
  } catch (e) {
    await describeWhatWaits(browser);
    throw e;
  } finally {
    await browser.close();
    server?.close();
  }
  const failed = results.filter((r) => !r.ok).length;
  console.log(`browser: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(`browser test: ${e.stack || e}`);
  process.exit(1);
});
