// The page against a bare page in the same browser, each figure beside its
// reference from the same run:
// - first paint and first frame of a first visit, on a running browser and
//   over a 10 Mbit/s, 70 ms link (the bare page: one WebGL quad of the same
//   boot picture);
// - main-thread tasks over 50 ms after the first paint on a phone-class
//   machine (the CPU slowed down through the DevTools protocol), from the
//   start to the menu with the larger art in, and into a day; beside them how
//   long the game's first frame held the thread, and making the sound's context;
// - main-thread time a second in a busy day;
// - Lighthouse's mobile scores (Performance, total blocking time).
// Usage: node bench/page_bench.mjs [PAGE_DIR] [--rounds N] [--slowdown R] [--no-lighthouse]
// (scripts/deps --bench installs what it drives; PAGE_DIR is build/web by default.)
import {execFile, execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';
import {serve} from '../web/serve.mjs';
import {loadDriver} from '../tests/web/driver.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const opts = {page: path.join(root, 'build/web'), rounds: 5, slowdown: 4, lighthouse: true};
for (let args = process.argv.slice(2); args.length;) {
  const a = args.shift();
  if (a === '--rounds') opts.rounds = Number(args.shift());
  else if (a === '--slowdown') opts.slowdown = Number(args.shift());
  else if (a === '--no-lighthouse') opts.lighthouse = false;
  else if (!a.startsWith('--')) opts.page = path.resolve(a);
  else {
    console.error(`page bench: unknown option "${a}"`);
    process.exit(2);
  }
}
if (!(opts.rounds >= 1) || !(opts.slowdown >= 1)) {
  console.error('page bench: --rounds and --slowdown take a number from 1');
  process.exit(2);
}
const missing = (what) => {
  console.error(`page bench: no ${what}; scripts/deps --bench installs it`);
  process.exit(2);
};
const {chromium} = await loadDriver('page bench', here, '--bench');
const index = path.join(opts.page, 'index.html');
if (!fs.existsSync(index)) {
  console.error(`page bench: no page in ${opts.page}; build it with scripts/web`);
  process.exit(2);
}
let chrome = '';
try {
  chrome = execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
} catch {
  missing('chromium');
}

const TIMEOUT_MS = 180000;  // bounds a run gone wrong; every wait is for a state
const ROOM_MENU = 1, ROOM_GAME = 2;
const phone = {viewport: {width: 915, height: 412}, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const slowLink = {offline: false, latency: 70, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8};
const median = (list) => [...list].sort((a, b) => a - b)[list.length >> 1];
const ms = (x) => (x == null ? '-' : `${x.toFixed(0)} ms`);

// The bare page: the boot picture the page paints first, drawn by WebGL as one
// quad, again each display frame. Its first frame is told as the game's is.
function barePage(dir) {
  const boot = /id="first-paint" src="([^"]+)"/.exec(fs.readFileSync(index, 'utf8'))[1];
  fs.copyFileSync(path.join(opts.page, boot), path.join(dir, 'boot.webp'));
  fs.writeFileSync(path.join(dir, 'index.html'), `<!doctype html>
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>bare</title>
<style>html,body{margin:0;height:100%;background:#000;overflow:hidden}canvas{width:100%;height:100%;display:block}</style>
<canvas id="c" width="854" height="480"></canvas>
<script>
const gl = document.getElementById('c').getContext('webgl');
const shader = (type, text) => { const s = gl.createShader(type); gl.shaderSource(s, text); gl.compileShader(s); return s; };
const prog = gl.createProgram();
gl.attachShader(prog, shader(gl.VERTEX_SHADER, 'attribute vec2 p; varying vec2 t; void main() { t = vec2(p.x, -p.y) * 0.5 + 0.5; gl_Position = vec4(p, 0, 1); }'));
gl.attachShader(prog, shader(gl.FRAGMENT_SHADER, 'precision mediump float; varying vec2 t; uniform sampler2D s; void main() { gl_FragColor = texture2D(s, t); }'));
gl.linkProgram(prog);
gl.useProgram(prog);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0);
gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
window.bare = {firstFrameMs: null, frames: 0};
const picture = new Image();
picture.src = 'boot.webp';
picture.decode().then(() => {
  gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, picture);
  requestAnimationFrame(function draw() {
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    if (window.bare.frames++ === 0) window.bare.firstFrameMs = performance.now();
    requestAnimationFrame(draw);
  });
});
</script>
`);
}

const untilPage = (page, test, arg) =>
  page.waitForFunction(test, arg, {timeout: TIMEOUT_MS, polling: 'raf'});

// A first visit (no cache, no storage): when the picture is first on screen
// and when the first frame is drawn.
async function firstVisit(browser, url, bare, link) {
  const context = await browser.newContext(phone);
  try {
    const page = await context.newPage();
    if (link) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', link);
    }
    await page.goto(url, {waitUntil: 'commit', timeout: TIMEOUT_MS});
    if (bare) {
      await untilPage(page, () => window.bare && window.bare.frames > 10);
      const t = await page.evaluate(() => window.bare.firstFrameMs);
      return {paint: t, frame: t};
    }
    await untilPage(page, () => window.quenbalo?.game?.frames > 10);
    const g = await page.evaluate(() => ({...window.quenbalo.game}));
    return {paint: g.firstPaintMs ?? g.firstFrameMs, frame: g.firstFrameMs};
  } finally {
    await context.close();
  }
}

// Rounds of the game and the bare page in turn, so a busy moment of the machine falls on both.
async function pairedFirstVisits(browser, game, bare, link) {
  const rows = {game: [], bare: []};
  for (let i = 0; i < opts.rounds; i++) {
    rows.game.push(await firstVisit(browser, game, false, link));
    rows.bare.push(await firstVisit(browser, bare, true, link));
  }
  return rows;
}

// Every main-thread task over 50 ms, as the browser reports them to the page;
// and how long making each sound context held the thread.
const watchLongTasks = () => {
  window.__longTasks = [];
  window.__audioContexts = [];
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.__longTasks.push({start: e.startTime, ms: e.duration});
    }).observe({type: 'longtask', buffered: true});
  } catch (e) {}
  // The game draws in display-frame callbacks: how long each held the thread.
  window.__frames = [];
  const nextFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => nextFrame((t) => {
    const start = performance.now();
    try {
      callback(t);
    } finally {
      if (window.__frames.length < 2000) window.__frames.push({start, ms: performance.now() - start});
    }
  });
  const Real = window.AudioContext;
  if (Real)
    window.AudioContext = class extends Real {
      constructor(...args) {
        const t = performance.now();
        super(...args);
        window.__audioContexts.push({start: t, ms: performance.now() - t});
      }
    };
};

// The page on a slowed-down CPU until `done` holds; the long tasks after its first paint.
async function longTasks(browser, url, done, arg) {
  const context = await browser.newContext(phone);
  try {
    await context.addInitScript(watchLongTasks);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: opts.slowdown});
    await page.goto(url, {waitUntil: 'commit', timeout: TIMEOUT_MS});
    await untilPage(page, done, arg);
    const seen = await page.evaluate(() => ({
      tasks: window.__longTasks, audio: window.__audioContexts, frames: window.__frames, paint: window.quenbalo.game.firstPaintMs ?? window.quenbalo.game.firstFrameMs,
      main: window.quenbalo.game.mainMs, frame: window.quenbalo.game.firstFrameMs, now: performance.now()}));
    const after = seen.tasks.filter((t) => t.start + t.ms > seen.paint);
    const first = seen.frames.find((f) => f.start <= seen.frame && seen.frame <= f.start + f.ms);
    return {paint: seen.paint, main: seen.main, frame: seen.frame, until: seen.now, tasks: after, audio: seen.audio,
            firstFrameTask: first?.ms,
            blocking: after.reduce((n, t) => n + Math.max(0, t.ms - 50), 0),
            longest: after.reduce((n, t) => Math.max(n, t.ms), 0)};
  } finally {
    await context.close();
  }
}

// Main-thread time a second over 5 s of a page in play, from the browser's own count.
async function mainThreadPerSecond(browser, url, ready, arg) {
  const context = await browser.newContext(phone);
  try {
    const page = await context.newPage();
    await page.goto(url, {waitUntil: 'commit', timeout: TIMEOUT_MS});
    await untilPage(page, ready, arg);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const taskSeconds = async () =>
      (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    const t0 = Date.now(), s0 = await taskSeconds();
    await page.waitForTimeout(5000);  // a span measured, not a wait for a state
    return ((await taskSeconds()) - s0) * 1000 / ((Date.now() - t0) / 1000);
  } finally {
    await context.close();
  }
}

async function lighthouse(url, args) {
  const cli = path.join(here, 'node_modules/lighthouse/cli/index.js');
  if (!fs.existsSync(cli)) missing('lighthouse');
  const out = path.join(root, 'build/page-bench/lighthouse.json');  // kept for a closer look
  fs.mkdirSync(path.dirname(out), {recursive: true});
  {
    await promisify(execFile)(process.execPath, [cli, url, '--only-categories=performance',
      '--output=json', `--output-path=${out}`, '--quiet',
      `--chrome-flags=--headless=new --no-background-networking ${args.join(' ')}`],
    {env: {...process.env, CHROME_PATH: chrome}, timeout: TIMEOUT_MS});
    const report = JSON.parse(fs.readFileSync(out, 'utf8'));
    const audit = (id) => report.audits[id]?.numericValue;
    const long = report.audits['long-tasks']?.details?.items ?? [];
    return {score: Math.round(report.categories.performance.score * 100), tbt: audit('total-blocking-time'),
            fcp: audit('first-contentful-paint'), lcp: audit('largest-contentful-paint'),
            si: audit('speed-index'), tti: audit('interactive'), long: long.length,
            longest: long.reduce((n, t) => Math.max(n, t.duration), 0),
            lcpElement: report.audits['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]?.node?.snippet,
            version: report.lighthouseVersion, report: out};
  }
}

const bareDir = fs.mkdtempSync(path.join(os.tmpdir(), 'quenbalo-bare-'));
barePage(bareDir);
const pageServer = await serve(opts.page, 0);
const bareServer = await serve(bareDir, 0);
const url = `http://127.0.0.1:${pageServer.address().port}/`;
const bareUrl = `http://127.0.0.1:${bareServer.address().port}/`;
// WebGL runs on the CPU where there is no GPU.
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({executablePath: chrome, headless: true, args});
const lines = [];
const say = (line) => {
  lines.push(line);
  console.log(line);
};
try {
  // A running browser has its GPU side up: start it once before measuring.
  await firstVisit(browser, bareUrl, true, null);
  for (const [name, link] of [['a running browser', null], ['a 10 Mbit/s, 70 ms link', slowLink]]) {
    const rows = await pairedFirstVisits(browser, url, bareUrl, link);
    const paint = median(rows.game.map((r) => r.paint)), barePaint = median(rows.bare.map((r) => r.paint));
    const frame = median(rows.game.map((r) => r.frame));
    say(`first paint on ${name}: ${ms(paint)}, bare page ${ms(barePaint)}, ` +
        `ratio ${(paint / barePaint).toFixed(2)} (goal 1.5); the game's first frame ${ms(frame)} ` +
        `(medians of ${opts.rounds}; game ${rows.game.map((r) => r.paint.toFixed(0)).join(', ')}; ` +
        `bare ${rows.bare.map((r) => r.paint.toFixed(0)).join(', ')})`);
  }

  const tasks = (name, r) => say(
    `long tasks at ${opts.slowdown}x slower CPU, ${name}: ${r.tasks.length} after the first paint ` +
    `(goal 0), longest ${ms(r.longest)}, blocking ${ms(r.blocking)} over ${ms(r.until - r.paint)} ` +
    `(first paint at ${ms(r.paint)}, the game's main at ${ms(r.main)}, its first frame at ${ms(r.frame)}, ` +
    `a frame callback of ${r.firstFrameTask == null ? '-' : `${r.firstFrameTask.toFixed(1)} ms`})` +
    (r.tasks.length ? `; at ${r.tasks.map((t) => `${t.start.toFixed(0)}+${t.ms.toFixed(0)}`).join(', ')} ms` : '') +
    `; the sound's context made in ${r.audio.map((a) => `${a.ms.toFixed(1)} ms at ${a.start.toFixed(0)}`).join(', ') || 'no task'}`);
  tasks('from the start to the menu with the 2x art in',
        await longTasks(browser, url, ([menu]) => {
          const g = window.quenbalo?.game;
          return g && g.room === menu && g.artScale === 2 && window.quenbalo.firstScaleIn?.();
        }, [ROOM_MENU]));
  tasks('into a day with the 2x art (QUENBALO_WARP=30:2), 600 steps in',
        await longTasks(browser, `${url}?QUENBALO_WARP=30:2`, ([day]) => {
          const g = window.quenbalo?.game;
          if (!g || g.room !== day || g.artScale !== 2) return false;
          window.__from = window.__from ?? g.step;
          return g.step >= window.__from + 600;
        }, [ROOM_GAME]));

  const busy = await mainThreadPerSecond(browser, `${url}?QUENBALO_WARP=30:2`, ([day]) => {
    const g = window.quenbalo?.game;
    return g && g.room === day && g.artScale === 2 && g.roomStep > 600;
  }, [ROOM_GAME]);
  const bareBusy = await mainThreadPerSecond(browser, bareUrl, () => window.bare?.frames > 60);
  say(`main-thread time in a busy day: ${busy.toFixed(1)} ms/s, bare page ${bareBusy.toFixed(1)} ms/s, ` +
      `ratio ${(busy / bareBusy).toFixed(2)}`);
} finally {
  await browser.close();
}

// The bare page has no reference here: a WebGL canvas alone is no contentful paint to it.
if (opts.lighthouse) {
  const r = await lighthouse(url, args);
  say(`Lighthouse ${r.version} mobile: Performance ${r.score} (goal 90), total blocking time ` +
      `${ms(r.tbt)} (goal 200 ms), ${r.long} long task(s), longest ${ms(r.longest)}; FCP ${ms(r.fcp)}, ` +
      `LCP ${ms(r.lcp)} (${r.lcpElement ?? 'no element'}), speed index ${ms(r.si)}, TTI ${ms(r.tti)}; ` +
      `the report in ${path.relative(root, r.report)}`);
}
pageServer.close();
bareServer.close();
fs.rmSync(bareDir, {recursive: true, force: true});
console.log(`machine load ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`);
