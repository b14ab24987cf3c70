// The page's assets, made for a phone from the game's own (scripts/web runs it):
//   node web/stage.mjs assets ASSETS_DIR PACKAGE_DIR PAGE_DIR CACHE_DIR
//     Pictures become lossless WebP (the browser decodes them), sounds mono at
//     22 kHz (a phone's speaker). The tables go to PACKAGE_DIR, packed into the
//     page's data file; every picture and sound goes to PAGE_DIR/assets/,
//     fetched behind the boot screen (web/pre.js). The boot picture is also the
//     page's own first paint, on screen before the game's code is in.
//   node web/stage.mjs compress PAGE_DIR
//     Writes beside each text and code file its gzip and Brotli copies
//     (FILE.gz, FILE.br), for a host that sends files as they are.
//   node web/stage.mjs seal PAGE_DIR
//     Names every file the page fetches by its content (web/content_name.mjs)
//     and the build by the game's version and all of it: the service worker's
//     cache is named after it. QUENBALO_BOARD_URL, when set, is the online
//     board the page offers to share with.
import {execFile} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {contentName, entryFile, isContentNamed} from './content_name.mjs';

const run = promisify(execFile);
const here = path.dirname(fileURLToPath(import.meta.url));
const TUNE_SECONDS = 8;  // longer sounds are tunes: mono at a lower quality

// Every sheet file the sprite table names, with whether it is first or on request.
export function sheetsOf(table) {
  const sheets = new Map();
  for (const s of table.sheets || []) sheets.set(s.file, {first: !!s.first, onRequest: !!s.on_request});
  for (const s of Object.values(table.sprites || {}))
    if (!sheets.has(s.sheet)) sheets.set(s.sheet, {first: false, onRequest: false});
  return sheets;
}

// The file of a sheet at a scale, as the game names it.
export function atScale(file, scale, scales) {
  if (!scales || scales.length === 0) return file;
  const slash = file.lastIndexOf('/');
  return `${file.slice(0, slash + 1)}${scale}x/${file.slice(slash + 1)}`;
}

const webpName = (file) => file.replace(/\.png$/, '.webp');

// Converts with a cache keyed by the source's content and the command, so a
// second build redoes only what changed.
async function convert(cacheDir, source, target, tool, args) {
  const key = crypto.createHash('sha256').update(fs.readFileSync(source))
    .update(JSON.stringify([tool, args])).digest('hex').slice(0, 24);
  const cached = path.join(cacheDir, key + path.extname(target));
  if (!fs.existsSync(cached)) {
    const temp = `${cached}.${process.pid}.tmp${path.extname(target)}`;
    await tool(source, temp, args);
    fs.renameSync(temp, cached);
  }
  fs.mkdirSync(path.dirname(target), {recursive: true});
  fs.copyFileSync(cached, target);
}

const cwebp = (src, out, args) => run('cwebp', ['-quiet', ...args, src, '-o', out]);
async function phoneSound(src, out, args) {
  const wav = `${out}.wav`;
  try {
    await run('sox', [src, '-r', '22050', '-c', '1', wav]);
    await run('oggenc', ['-Q', ...args, wav, '-o', out]);
  } finally {
    fs.rmSync(wav, {force: true});
  }
}

async function limited(jobs, width) {
  const queue = jobs.slice();
  await Promise.all(Array.from({length: width}, async () => {
    while (queue.length) await queue.shift()();
  }));
}

async function stageAssets(assetsDir, packageDir, pageDir, cacheDir) {
  fs.rmSync(packageDir, {recursive: true, force: true});
  fs.rmSync(path.join(pageDir, 'assets'), {recursive: true, force: true});
  fs.mkdirSync(packageDir, {recursive: true});
  fs.mkdirSync(cacheDir, {recursive: true});
  const rest = path.join(pageDir, 'assets');
  const jobs = [];

  const sprites = JSON.parse(fs.readFileSync(path.join(assetsDir, 'sprites.json'), 'utf8'));
  const scales = sprites.scales || [];
  const sheets = sheetsOf(sprites);
  for (const file of sheets.keys()) {
    for (const scale of scales.length ? scales : [null]) {
      const name = scale === null ? file : atScale(file, scale, scales);
      const source = path.join(assetsDir, name);
      if (!fs.existsSync(source)) continue;  // the game names what is missing itself
      const target = path.join(rest, webpName(name));
      const args = /\.png$/.test(name) ? ['-lossless', '-z', '9'] : null;
      jobs.push(() => {
        if (args) return convert(cacheDir, source, target, cwebp, args);
        fs.mkdirSync(path.dirname(target), {recursive: true});
        return fs.promises.copyFile(source, target);
      });
    }
  }
  for (const s of sheets.keys()) {
    const renamed = webpName(s);
    if (renamed === s) continue;
    for (const sheet of sprites.sheets || []) if (sheet.file === s) sheet.file = renamed;
    for (const sprite of Object.values(sprites.sprites || {})) {
      if (sprite.sheet === s) sprite.sheet = renamed;
      // A picture whose frames sit on sheets of their own names each of them.
      if (sprite.frame_sheets) sprite.frame_sheets = sprite.frame_sheets.map((f) => (f === s ? renamed : f));
    }
  }
  fs.writeFileSync(path.join(packageDir, 'sprites.json'), JSON.stringify(sprites));

  const sounds = JSON.parse(fs.readFileSync(path.join(assetsDir, 'sounds.json'), 'utf8'));
  for (const sound of Object.values(sounds.sounds || {})) {
    const source = path.join(assetsDir, sound.file);
    if (!fs.existsSync(source)) continue;
    const tune = (sound.length_ms || 0) > TUNE_SECONDS * 1000;
    jobs.push(() => convert(cacheDir, source, path.join(rest, sound.file), phoneSound,
                            ['-q', tune ? '0' : '3']));
  }
  fs.copyFileSync(path.join(assetsDir, 'sounds.json'), path.join(packageDir, 'sounds.json'));
  for (const name of fs.readdirSync(assetsDir))
    if (name.endsWith('.json') && !fs.existsSync(path.join(packageDir, name)))
      fs.copyFileSync(path.join(assetsDir, name), path.join(packageDir, name));
  await limited(jobs, Math.max(1, Math.min(6, os.availableParallelism?.() ?? 4)));
}

function listFiles(dir, base = dir) {
  return fs.readdirSync(dir, {withFileTypes: true}).flatMap((e) => {
    const full = path.join(dir, e.name);
    return e.isDirectory() ? listFiles(full, base) : [path.relative(base, full)];
  }).sort();
}

// What a first visit needs, cached by the service worker on install: the page,
// its code and data, the icon it shows, and the assets at the smallest scale
// (not those on request).
function neededFiles(pageDir, files) {
  const sprites = JSON.parse(fs.readFileSync(path.join(here, '..', 'assets', 'sprites.json'), 'utf8'));
  const scales = sprites.scales || [];
  const later = new Set();
  for (const [file, {onRequest}] of sheetsOf(sprites))
    for (const scale of scales.length ? scales : [null]) {
      const name = `assets/${webpName(scale === null ? file : atScale(file, scale, scales))}`;
      if (onRequest || (scale !== null && scale !== scales[0])) later.add(name);
    }
  // Of the icons, those the page shows; the larger ones are the installer's, fetched by it.
  const page = fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8');
  const shown = (f) => !f.startsWith('icons/') || page.includes(`"${f}"`);
  return files.filter((f) => f !== 'sw.js' && !later.has(f) && shown(f));
}

// The one version, from CMake's project().
function gameVersion() {
  const cmake = fs.readFileSync(path.join(here, '..', 'CMakeLists.txt'), 'utf8');
  const found = /^project\(quenbalo VERSION ([0-9.]+)/m.exec(cmake);
  if (!found) throw new Error('no project(quenbalo VERSION ...) in CMakeLists.txt');
  return found[1];
}

// The page pointed at the online board at `url` ('' for none). Only a plain
// address is taken, so nothing in it can change how the page reads it.
export function pointAtBoard(html, url) {
  if (url && !/^https?:\/\/[A-Za-z0-9.-]+(:[0-9]+)?(\/[A-Za-z0-9\/_.-]*)?$/.test(url))
    throw new Error('QUENBALO_BOARD_URL must be a plain http(s) address');
  // As the game has it: names and scores cross the network in the clear only on loopback.
  if (/^http:/.test(url) && !/^http:\/\/(localhost|127\.[0-9.]+)([:/]|$)/.test(url))
    throw new Error('QUENBALO_BOARD_URL must use https:// unless it is on this machine');
  const meta = /<meta name="quenbalo-board" content="[^"]*">/;
  if (!meta.test(html)) throw new Error('the page has no place for the board\'s address');
  return html.replace(meta, `<meta name="quenbalo-board" content="${url}">`);
}

// Gives every file but the entry files its content's name, and writes into the
// page and its worker what each of the game's names is called now. The build
// is named by the game's version and all of it, for the worker's cache.
function seal(pageDir) {
  const index = path.join(pageDir, 'index.html');
  if (!fs.readFileSync(index, 'utf8').includes('@BUILD@'))
    throw new Error(`the page in ${pageDir} is sealed already; build it again with scripts/web`);
  // The build writes the game's own names afresh; a file named by its content
  // is an earlier build's.
  for (const f of listFiles(pageDir)) if (isContentNamed(f)) fs.rmSync(path.join(pageDir, f));
  const files = listFiles(pageDir).filter((f) => f !== 'sw.js');
  const names = {};
  const hash = crypto.createHash('sha256');
  for (const f of files) {
    if (f === 'index.html') continue;  // it gets the names written into it
    const bytes = fs.readFileSync(path.join(pageDir, f));
    hash.update(f).update('\0').update(bytes);
    if (entryFile(f)) continue;
    names[f] = contentName(f, bytes);
    fs.renameSync(path.join(pageDir, f), path.join(pageDir, names[f]));
  }
  hash.update(fs.readFileSync(path.join(here, 'page', 'index.html')));
  hash.update(fs.readFileSync(path.join(here, 'sw.js')));
  const board = process.env.QUENBALO_BOARD_URL || '';
  hash.update(board);
  const build = `${gameVersion()}-${hash.digest('hex').slice(0, 16)}`;
  let page = pointAtBoard(fs.readFileSync(index, 'utf8').replaceAll('@BUILD@', build), board);
  // The page's own references to its code and data, then the table for the rest.
  for (const [file, name] of Object.entries(names)) page = page.replaceAll(`"${file}"`, `"${name}"`);
  fs.writeFileSync(index, page.replace('{/* @NAMES@ */}', JSON.stringify(names)));
  const asNamed = (list) => list.map((f) => names[f] || f);
  const sw = fs.readFileSync(path.join(here, 'sw.js'), 'utf8')
    .replace('@BUILD@', build)
    .replace('[/* @FILES@ */]', JSON.stringify(asNamed(neededFiles(pageDir, files)), null, 1))
    .replace('[/* @ALL@ */]', JSON.stringify(asNamed(files), null, 1));
  fs.writeFileSync(path.join(pageDir, 'sw.js'), sw);
  return build;
}

// What compresses: text and code. Pictures and sounds are compressed already.
export const compressible = new Set(['.html', '.js', '.mjs', '.wasm', '.data', '.json', '.webmanifest',
                                     '.css', '.svg']);

// The copies a host picks from by the browser's Accept-Encoding; a copy no
// smaller than the file is left out.
function compress(pageDir) {
  let files = 0;
  for (const f of listFiles(pageDir)) {
    if (!compressible.has(path.extname(f))) continue;
    const full = path.join(pageDir, f);
    const bytes = fs.readFileSync(full);
    const copies = {
      gz: zlib.gzipSync(bytes, {level: 9}),
      br: zlib.brotliCompressSync(bytes, {params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}}),
    };
    for (const [ext, copy] of Object.entries(copies))
      if (copy.length < bytes.length) fs.writeFileSync(`${full}.${ext}`, copy);
    files += 1;
  }
  return files;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [what, ...args] = process.argv.slice(2);
  try {
    if (what === 'assets' && args.length === 4) {
      await stageAssets(...args);
    } else if (what === 'compress' && args.length === 1) {
      console.log(`compressed ${compress(args[0])} file(s)`);
    } else if (what === 'seal' && args.length === 1) {
      console.log(`build ${seal(args[0])}`);
    } else {
      console.error('usage: stage.mjs assets ASSETS PACKAGE PAGE CACHE | seal PAGE | compress PAGE');
      process.exit(2);
    }
  } catch (e) {
    console.error(`stage: ${e.stderr || e.message}`.trim());
    process.exit(1);
  }
}
