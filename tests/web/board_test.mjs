// The page and the online board, in the system's Chromium: a quenbalo-board of the test's own
// (SQLite in a temporary folder, CORS for the page's origin alone) holding another player's day,
// the built page pointed at it, days played with sharing off, on, and on while offline, then the
// page opened again. Leaves a screenshot of the best-runs panel's online side with its ranks.
// Usage: node tests/web/board_test.mjs [PAGE_DIR] [BUILD_DIR] [SHOT_DIR]
// (BUILD_DIR: a native build with quenbalo and server/quenbalo-board, build/debug by default)
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve} from '../../web/serve.mjs';
import {loadDriver} from './driver.mjs';
import {pointAtBoard} from '../../web/stage.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const pageDir = path.resolve(process.argv[2] || path.join(root, 'build/web'));
const buildDir = path.resolve(process.argv[3] || path.join(root, 'build/debug'));
const boardBinary = path.join(buildDir, 'server/quenbalo-board');
const gameBinary = path.join(buildDir, 'quenbalo');
const shotDir = path.resolve(process.argv[4] || path.join(root, 'build/web-test'));
const ROOM_MENU = 1, ROOM_GAME = 2;
// Waits are for states of the game or the board; this only bounds a run that has gone wrong.
const STATE_TIMEOUT_MS = 120000;

const results = [];
function check(name, ok, detail = '') {
  results.push(ok);
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

const rooms = JSON.parse(fs.readFileSync(path.join(root, 'assets/rooms.json'), 'utf8')).rooms;
const sprites = JSON.parse(fs.readFileSync(path.join(root, 'assets/sprites.json'), 'utf8')).sprites;
function centreOf(roomNumber, kind) {
  const e = rooms.find((r) => r.number === roomNumber).entities.find((x) => x.kind === kind);
  const s = sprites[kind];
  return {x: e.x - s.origin[0] + s.size[0] / 2, y: e.y - s.origin[1] + s.size[1] / 2};
}
// A point of the menu's panels, from the panel's own units (src/trophies/panel_layout.hpp:
// 760 x 462, centred on 427, 240).
const onPanel = (u, v) => ({x: 427 - 380 + u, y: 240 - 231 + v});
const ONLINE_TAB = onPanel(26 + 75, 24 + 23);
const SHARING_SWITCH = onPanel(490 + 123, 96 + 54);

async function tapRoom(page, point) {
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + (point.x * box.width) / 854, box.y + (point.y * box.height) / 480);
}
const game = (page) => page.evaluate(() => ({...window.quenbalo.game}));
const untilGame = (page, test, arg) =>
  page.waitForFunction(test, arg, {timeout: STATE_TIMEOUT_MS, polling: 'raf'});
async function stepsLater(page, n) {
  const now = (await game(page)).step;
  await untilGame(page, (s) => window.quenbalo.game.step >= s, now + n);
}
const boardSays = (page) => page.evaluate(() => window.quenbalo.game.board || null);

// A day from the menu: past its banners, a tap on a dish station, then the Back key to the menu;
// a day left so is kept as far as it went, as the board takes it.
async function playADay(page) {
  await untilGame(page, (n) => window.quenbalo.game.room === n, ROOM_MENU);
  await stepsLater(page, 90);
  await tapRoom(page, centreOf(ROOM_MENU, 'btn_play'));
  await untilGame(page, (n) => window.quenbalo.game.room === n, ROOM_GAME);
  await stepsLater(page, 240);
  await tapRoom(page, centreOf(ROOM_GAME, 'comida3'));
  await stepsLater(page, 60);
  await page.keyboard.press('Escape');
  await untilGame(page, (n) => window.quenbalo.game.room === n, ROOM_MENU);
}

// The best-runs panel's online side, open and settled.
async function openOnlineSide(page) {
  await stepsLater(page, 90);
  await tapRoom(page, centreOf(ROOM_MENU, 'btn_leaderboard'));
  await stepsLater(page, 60);
  await tapRoom(page, ONLINE_TAB);
  await stepsLater(page, 30);
}
async function closePanel(page) {
  await page.keyboard.press('Escape');
  await stepsLater(page, 60);
}

// A quenbalo-board on a free port of loopback; it names the port once it listens.
function startBoard(dataDir, origin) {
  const child = spawn(boardBinary, ['--port', '0', '--bind', '127.0.0.1', '--data', dataDir,
                                    '--origin', origin, '--workers', '1'],
                      {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    let said = '';
    child.stdout.on('data', (d) => {
      said += d;
      const m = /listening on http:\/\/127\.0\.0\.1:(\d+)/.exec(said);
      if (m) resolve({child, url: `http://127.0.0.1:${m[1]}`});
    });
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`quenbalo-board ended (${code}): ${said.trim()}`)));
  });
}
// Another player's whole day, sent by the window's sender of a headless game: the page's
// player then has a rank under it, and the day a best above nothing.
function anotherPlayersDay(folder, boardUrl) {
  fs.mkdirSync(folder);
  fs.writeFileSync(path.join(folder, 'quenbalo.ini'), '[extra]\nboard_share=1\nboard_name=1234\n' +
                   'board_id_0=11\nboard_id_1=22\nboard_id_2=33\nboard_id_3=44\n');
  execFileSync(gameBinary, ['--headless', '--autoplay', '--seed', '3', '--steps', '8200', '--save-dir', folder,
                            '--board', boardUrl], {stdio: 'ignore', env: {...process.env, SDL_AUDIODRIVER: 'dummy'}});
}
async function dayOnBoard(boardUrl, day) {
  const r = await fetch(`${boardUrl}/v1/boards/day/${day}`);
  return r.ok ? (await r.json()).scores : null;
}

// Waits until a file of the page's stored folder, as the browser's storage holds it, has
// `lines` lines; read from a tab of the page's origin that runs no game.
async function untilStoredLines(context, pageUrl, file, lines) {
  const tab = await context.newPage();
  try {
    await tab.goto(`${pageUrl}manifest.webmanifest`);
    await tab.waitForFunction(([key, want]) => new Promise((resolve) => {
      const open = indexedDB.open('/save');
      open.onerror = () => resolve(false);
      open.onsuccess = () => {
        const got = open.result.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get(key);
        got.onerror = () => resolve(false);
        got.onsuccess = () => {
          open.result.close();
          const text = got.result ? new TextDecoder().decode(got.result.contents) : '';
          resolve(text.split('\n').filter(Boolean).length === want);
        };
      };
    }), [`/save/${file}`, lines], {timeout: STATE_TIMEOUT_MS, polling: 250});
  } finally {
    await tab.close();
  }
}

// The board as a browser meets it: from the page's origin the POST of JSON (preflighted) and
// the GET are read; from any other origin the browser refuses them.
async function corsOfTheBoard(browser, pageUrl, otherUrl, boardUrl) {
  const context = await browser.newContext();
  const tryFrom = async (origin) => {
    const tab = await context.newPage();
    await tab.goto(`${origin}manifest.webmanifest`);
    const got = await tab.evaluate(async (board) => {
      const read = (p) => p.then((r) => r.status, (e) => e.name);
      return {
        post: await read(fetch(`${board}/v1/replays`, {method: 'POST', headers: {'Content-Type': 'application/json'},
                                                        body: '{}'})),
        get: await read(fetch(`${board}/v1/boards/day/1`)),
      };
    }, boardUrl);
    await tab.close();
    return got;
  };
  const own = await tryFrom(pageUrl), other = await tryFrom(otherUrl);
  await context.close();
  check('the board answers the page\'s origin, preflight, POST and GET',
        own.post === 400 && own.get === 200, `POST ${own.post}, GET ${own.get}`);
  check('the browser keeps the board\'s answers from any other origin',
        other.post === 'TypeError' && other.get === 'TypeError', `POST ${other.post}, GET ${other.get}`);
}

function missing(what) {
  console.error(`board test: no ${what}; scripts/deps --browser installs it`);
  process.exit(2);
}

async function main() {
  const {chromium} = await loadDriver('board test');
  if (!fs.existsSync(path.join(pageDir, 'index.html'))) {
    console.error(`board test: no page in ${pageDir}; build it with scripts/web`);
    process.exit(2);
  }
  for (const binary of [boardBinary, gameBinary])
    if (!fs.existsSync(binary)) {
      console.error(`board test: no ${binary}; build the debug preset first`);
      process.exit(2);
    }
  let executablePath = '';
  try {
    executablePath = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
  } catch {
    missing('chromium');
  }
  fs.mkdirSync(shotDir, {recursive: true});
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quenbalo-board-page-'));
  const host = path.join(work, 'page');
  fs.cpSync(pageDir, host, {recursive: true});
  // The page is served first: the board answers CORS for its origin, and the page names the board.
  const server = await serve(host, 0), other = await serve(host, 0);
  const pageUrl = `http://127.0.0.1:${server.address().port}/`;
  const otherUrl = `http://127.0.0.1:${other.address().port}/`;
  const board = await startBoard(path.join(work, 'board'), pageUrl.slice(0, -1));
  const index = path.join(host, 'index.html');
  fs.writeFileSync(index, pointAtBoard(fs.readFileSync(index, 'utf8'), board.url));
  anotherPlayersDay(path.join(work, 'other-player'), board.url);
  const before = await dayOnBoard(board.url, 1);

  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({executablePath, headless: true, args});
  try {
    await corsOfTheBoard(browser, pageUrl, otherUrl, board.url);

    const context = await browser.newContext({viewport: {width: 854, height: 480}, deviceScaleFactor: 1,
                                              hasTouch: true});
    // How long the game takes over each answer of the board's, on the page's one thread: the
    // page reads answers as text alone, so timing what follows text() times the sender.
    await context.addInitScript(() => {
      const text = Response.prototype.text;
      window.boardAnswerMs = [];
      Response.prototype.text = function () {
        const read = text.call(this);
        return {then: (ok, bad) => read.then((t) => {
          const t0 = performance.now();
          try {
            return ok(t);
          } finally {
            window.boardAnswerMs.push(performance.now() - t0);
          }
        }, bad)};
      };
    });
    const toBoard = [];
    context.on('request', (r) => {
      if (r.url().startsWith(board.url)) toBoard.push(`${r.method()} ${new URL(r.url()).pathname}`);
    });
    const page = await context.newPage();
    page.setDefaultNavigationTimeout(STATE_TIMEOUT_MS);
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    // Offline, the browser says so of each failed send; that is no error of the page's.
    page.on('console', (m) => {
      if (m.type() === 'error' && !/ERR_INTERNET_DISCONNECTED/.test(m.text())) errors.push(m.text());
    });
    await page.goto(pageUrl, {waitUntil: 'load'});

    // Sharing off, as it starts: the day is kept, and the sender that sees it asks nothing.
    await playADay(page);
    await untilGame(page, () => (window.quenbalo.game.board?.unsent ?? 0) >= 1);
    const quiet = await dayOnBoard(board.url, 1);
    check('with sharing off nothing reaches the board',
          before?.length === 1 && toBoard.length === 0 && quiet?.length === 1,
          `${toBoard.length} request(s), ${quiet?.length} score(s) on day 1, another player's`);

    // Sharing on from the online side; then a day played goes to the board.
    await openOnlineSide(page);
    await tapRoom(page, SHARING_SWITCH);
    await untilGame(page, () => window.quenbalo.game.board?.sent >= 1);
    await closePanel(page);
    await playADay(page);
    await untilGame(page, () => window.quenbalo.game.board.sent >= 2 && window.quenbalo.game.board.unsent === 0);
    const sentAt = (await boardSays(page)).passes;
    const listed = await dayOnBoard(board.url, 1);
    const ini = await page.evaluate(() => window.quenbalo.readSaveFile());
    check('with sharing on the days played go to the board and it lists the day',
          listed?.length === 2 && /board_share\s*=\s*1/.test(ini || ''),
          `day 1: ${JSON.stringify(listed)}; ${toBoard.filter((r) => r.startsWith('POST')).length} upload(s)`);

    // The pass that sent it asks the day's best after; then the online side shows both.
    await untilGame(page, (p) => window.quenbalo.game.board.passes > p, sentAt);
    await openOnlineSide(page);
    const shot = path.join(shotDir, 'online-board.png');
    await page.screenshot({path: shot});
    await closePanel(page);
    check('the board\'s best of the day is asked after a send',
          toBoard.some((r) => r === 'GET /v1/boards/day/1'), toBoard.filter((r) => r.startsWith('GET')).join(', '));

    // Offline the day waits, and goes once the page is back online.
    await context.setOffline(true);
    await playADay(page);
    await untilGame(page, () => window.quenbalo.game.board.waiting >= 1);
    const offline = await boardSays(page);
    await context.setOffline(false);
    await untilGame(page, () => window.quenbalo.game.board.sent >= 3 && window.quenbalo.game.board.waiting === 0);
    check('a day played offline waits and goes once the page is online', offline.sent === 2,
          `offline: ${JSON.stringify(offline)}; then ${JSON.stringify(await boardSays(page))}`);

    // What went is kept in the page's stored folder: the next visit sends none of it again.
    const posts = () => toBoard.filter((r) => r.startsWith('POST')).length;
    const answerMs = await page.evaluate(() => window.boardAnswerMs);
    await untilStoredLines(context, pageUrl, 'replays/board_sent', 3);
    const postsBefore = posts();
    await page.reload({waitUntil: 'load'});
    await untilGame(page, () => window.quenbalo.game.board?.passes >= 1);
    const revisit = await boardSays(page);
    check('a new visit remembers what went and sends nothing twice',
          posts() === postsBefore && revisit.unsent === 0 && revisit.sent === 0, JSON.stringify(revisit));

    const g = await game(page);
    check('no errors on the page, and the game plays on', errors.length === 0 && g.ended === null,
          errors.slice(0, 3).join(' | '));
    console.log(`the game's longest handling of one of the board's ${answerMs.length} answers: ` +
                `${Math.max(...answerMs).toFixed(1)} ms (goal under 50 ms)`);
    console.log(`screenshot of the online side in ${shot}`);
    await context.close();
  } finally {
    await browser.close();
    server.close();
    other.close();
    if (board.child.exitCode === null)
      await new Promise((resolve) => board.child.once('exit', resolve).kill('SIGTERM'));
    fs.rmSync(work, {recursive: true, force: true});
  }
  const failed = results.filter((ok) => !ok).length;
  console.log(`board page: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(`board test: ${e.stack || e}`);
  process.exit(1);
});
