// The browser build in the system's Chromium: loads the page the way a phone
// would (touch, landscape), walks through the menu with taps, reads back the
// state the page exposes, reloads and checks that the progress was kept.
// Prints the page's download size, its time to the first drawn frame and its
// frame rate. Usage: node tests/web/browser_test.mjs [PAGE_DIR] [SHOT_DIR]
// (QUENBALO_PAGE_URL: test the page as another server serves PAGE_DIR there.)
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {serve} from '../../web/serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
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

async function main() {
  if (!fs.existsSync(path.join(pageDir, 'index.html'))) {
    console.error(`browser test: no page in ${pageDir}; build it with scripts/web`);
    process.exit(2);
  }
  fs.mkdirSync(shotDir, {recursive: true});
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
  const server = process.env.QUENBALO_PAGE_URL ? null : await serve(pageDir, 0);
  const url = process.env.QUENBALO_PAGE_URL || `http://127.0.0.1:${server.address().port}/`;
  // WebGL runs on the CPU where there is no GPU.
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({executablePath, headless: true, args});
  try {
    // A phone held sideways.
    const context = await browser.newContext({
      viewport: {width: 915, height: 412}, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    let bytes = 0;
    const files = [];
    page.on('requestfinished', async (req) => {
      const sizes = await req.sizes().catch(() => null);
      if (!sizes) return;
      const n = sizes.responseBodySize + sizes.responseHeadersSize;
      bytes += n;
      files.push(`${new URL(req.url()).pathname} ${n}`);
    });

    await page.goto(url, {waitUntil: 'load'});
    await untilGame(page, () => window.quenbalo.game.frames > 0);
    const first = await game(page);
    check('the first frame drawn is the boot room\'s first step',
          first.firstRoom === 0 && first.firstStep === 1,
          `room ${first.firstRoom}, after ${first.firstStep} step(s)`);
    await page.screenshot({path: path.join(shotDir, 'boot.png')});

    await untilGame(page, (n) => window.quenbalo.game.room === n, ROOM_MENU);
    const load = await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventStart);
    // Let the menu settle (its opening tweens) for a steady picture, counted in steps.
    const atMenu = (await game(page)).step;
    await untilGame(page, (s) => window.quenbalo.game.step >= s, atMenu + 90);
    await page.screenshot({path: path.join(shotDir, 'menu.png')});

    // The frame rate while the menu runs: display frames and game steps over 180 frames.
    const rate = await page.evaluate(() => new Promise((resolve) => {
      const g = window.quenbalo.game, t0 = performance.now(), s0 = g.step, f0 = g.frames;
      let n = 0;
      requestAnimationFrame(function count() {
        if (++n < 180) return requestAnimationFrame(count);
        const secs = (performance.now() - t0) / 1000;
        resolve({fps: (g.frames - f0) / secs, steps: (g.step - s0) / secs, raf: n / secs});
      });
    }));
    // Measured, not judged: a busy machine may draw fewer frames, and the step clock makes up.
    check('the menu keeps stepping between frames', rate.steps > 0,
          `${rate.fps.toFixed(1)} drawn frames/s, ${rate.steps.toFixed(1)} steps/s`);

    const stored = await untilGame(page, () => window.quenbalo.game.stored > 0)
      .then(() => page.evaluate(() => window.quenbalo.readSaveFile()));
    const vc = vcOf(stored);
    check('the first launch is counted in the save file', vc === 1, `vc=${vc}`);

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
    if (afterPlay.room === ROOM_GAME) {
      check('a tap on Play walks into a day', true, `room ${afterPlay.room}`);
      const inDay = afterPlay.step;
      await untilGame(page, (s) => window.quenbalo.game.step >= s, inDay + 200);
      await page.screenshot({path: path.join(shotDir, 'day.png')});
      await tapRoom(page, centreOf(ROOM_GAME, 'comida3'));
    } else if (playIsAPicture()) {
      console.log(`SKIP a tap on Play walks into a day: Play is still a picture (room ${afterPlay.room})`);
    } else {
      check('a tap on Play walks into a day', false, `still in room ${afterPlay.room}`);
    }

    // Whatever the game stored so far must come back after a reload.
    const storedCount = (await game(page)).stored;
    await untilGame(page, (n) => window.quenbalo.game.stored >= n, storedCount);
    const beforeReload = await page.evaluate(() => window.quenbalo.readSaveFile());
    const firstLoadBytes = bytes, firstLoadFiles = files.slice();
    await page.reload({waitUntil: 'load'});
    await untilGame(page, () => window.quenbalo.game.stored > 0);
    const afterReload = await page.evaluate(() => window.quenbalo.readSaveFile());
    const kept = (ini) => (ini || '').split('\n').filter((l) => /=/.test(l) && !/^vc\s*=/.test(l)).sort();
    check('progress survives a reload',
          vcOf(afterReload) === vcOf(beforeReload) + 1 &&
          JSON.stringify(kept(afterReload)) === JSON.stringify(kept(beforeReload)),
          `vc ${vcOf(beforeReload)} -> ${vcOf(afterReload)}`);

    // Chromium's own verdict on the manifest and its icons; a test profile is
    // always private, which alone would stop an install.
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    const blocks = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors
      .map((e) => e.errorId).filter((id) => id !== 'in-incognito');
    check('the page can be installed', manifest.errors.length === 0 && blocks.length === 0,
          [...manifest.errors.map((e) => e.message), ...blocks].join(', '));
    check('no errors on the page', errors.length === 0, errors.slice(0, 3).join(' | '));

    console.log(`download: ${firstLoadBytes} bytes in all on the first load (goal 8000000)`);
    for (const f of firstLoadFiles) console.log(`  ${f}`);
    console.log(`first drawn frame: ${first.firstFrameMs.toFixed(0)} ms after navigation, ` +
                `load event at ${load.toFixed(0)} ms (goal 1500 ms)`);
    console.log(`frame rate: ${rate.fps.toFixed(1)} frames/s drawn, ${rate.raf.toFixed(1)} display ` +
                `frames/s, ${rate.steps.toFixed(1)} steps/s`);
    console.log(`screenshots in ${shotDir}`);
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
