// The page's side of the game, run before it starts: where the assets are, the
// save folder kept in the browser's storage, and what the page can read back.
// The online board the page shares with, when its host names one (index.html).
Module['arguments'] = Module['arguments'] ||
  ['--save-dir', '/save'].concat(Module['board'] ? ['--board', Module['board']] : []);
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['QUENBALO_ASSETS'] = '/assets';
  // The developer's switches of the README work from the address too:
  // index.html?QUENBALO_WARP=30:2 opens the diner.
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (key === 'QUENBALO_WARP' || key === 'QUENBALO_ART_SCALE') ENV[key] = value;
  });
  // The first frame's pictures (the page's first paint has them in the
  // browser's cache) come while the save is read, once the data file's own step
  // before the start (run after this one) has put the tables in the folder. The
  // rest is fetched once the game starts: sooner, it would keep this thread
  // from the save.
  Promise.resolve().then(function () { sheetFiles(undefined, true).forEach(want); });
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  // The game starts only once this tab owns the save and the stored progress is
  // back in the folder: two tabs writing one save would undo each other's days.
  addRunDependency('quenbalo-save');
  whenSaveOwned(function () { readStored(0); });

  // A read that fails (the browser lost its storage's connection) is tried
  // again. Storage that stays unreadable, or is not offered at all, is never
  // written: a copy of the folder would replace what could not be seen with
  // defaults. The folder is then one the game cannot write, so it plays
  // without saving and shows its tag, as over any folder it cannot write.
  function readStored(tries) {
    FS.syncfs(true, function (err) {
      if (err && tries < READ_AGAIN_MS.length) {
        setTimeout(function () { readStored(tries + 1); }, READ_AGAIN_MS[tries]);
        return;
      }
      Module['game'].storedRead = !err;
      if (err) {
        console.warn('quenbalo: stored progress could not be read (' + (tries + 1) +
                     ' tries): ' + err + '; this visit plays without saving');
        FS.chmod('/save', 0o555);
      }
      removeRunDependency('quenbalo-save');
    });
  }

  // Every save is a temporary file renamed over the old one, so the rename is the
  // moment to copy the folder into the browser's storage. One copy at a time; a
  // rename during a copy asks for one more after it.
  var copying = false, again = false;
  function persist() {
    if (!Module['game'].storedRead) return;
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) console.warn('quenbalo: progress could not be stored: ' + err);
      else Module['game']['stored'] += 1;
      if (again) { again = false; persist(); }
    });
  }
  // The copy starts in a task of its own: it walks the whole folder, and the
  // step that saved (a room's first, often) is long enough on a phone.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (String(to).indexOf('/save/') === 0) setTimeout(persist, 0);
  };
});

// Waits before each new try of a failed read of the stored progress: about a
// second in all, as a browser without storage at all holds the start that long.
var READ_AGAIN_MS = [50, 200, 800];

// The audio context takes long to make, all of it on this thread, until the
// browser's audio side is up (the page asked it to start, index.html). Made in
// a task of its own once that is answered, it is quick and ready when the game
// asks; should the answer be slow to come, it is made when first needed (a
// sound to decode here, or SDL's audio opening it), as before.
function warmUp() {
  var sdl = Module['SDL2'] = Module['SDL2'] || {};
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!sdl.audioContext && Context) {
    try {
      sdl.audioContext = new Context();
    } catch (e) {}  // the game opens its own, or runs silent
  }
}
(function () {
  var later = function () { setTimeout(warmUp, 0); };
  if (Module['audioSide']) Module['audioSide'].then(later, later);
  else later();
})();

// So does the canvas's WebGL context, which would be most of the game's start.
// A canvas has one: made here, in a task of its own, with the attributes the
// game's renderer asks for (SDL's, through EGL), the renderer gets it back at
// once; a canvas sized later keeps it. Should this one fail, the game's own
// try says why. Making it waits, on this thread, for the browser's GPU side,
// busy for a while with each frame the page has drawn (the first paint): it
// is made a display frame after that one, in a task after the frame's.
function makeContext() {
  try {
    Module['canvas'].getContext('webgl', {alpha: false, depth: true, stencil: false, antialias: false});
  } catch (e) {}
}
requestAnimationFrame(function () {
  requestAnimationFrame(function () { setTimeout(makeContext, 0); });
});

// One tab at a time owns the save: a second waits, says so, and starts once the
// first is closed or its game has ended.
var releaseSave = null;
function ownTheSave(go) {
  var locks = navigator.locks;
  if (!locks) { go(); return; }
  var hold = function () {
    go();
    return new Promise(function (resolve) { releaseSave = resolve; });
  };
  locks.request('quenbalo-save', {ifAvailable: true}, function (lock) {
    if (lock) return hold();
    Module['game'].waitingForTab = true;
    if (Module['onSaveBusy']) Module['onSaveBusy'](true);
    locks.request('quenbalo-save', function () {
      Module['game'].waitingForTab = false;
      if (Module['onSaveBusy']) Module['onSaveBusy'](false);
      return hold();
    });
  });
}
// Asked for at once, while the code compiles: the lock takes a while to come.
var saveOwned = false, onSaveOwned = null;
ownTheSave(function () {
  saveOwned = true;
  if (onSaveOwned) onSaveOwned();
});
function whenSaveOwned(then) {
  if (saveOwned) then();
  else onSaveOwned = then;
}

// A phone held upright shows "Turn your phone sideways to play": the game holds
// meanwhile, as while the page is hidden (see browser_loop.cpp).
var upright = window.matchMedia ? window.matchMedia('(orientation: portrait) and (pointer: coarse)')
                                : null;
Module['holdsGame'] = function () {
  var held = !!(upright && upright.matches);
  Module['game'].held = held;
  return held;
};

// What the game tells the page after each frame it draws (see browser_page.cpp).
// What the page set before the code came stays.
Module['game'] = Object.assign({room: -1, step: -1, roomStep: -1, taps: 0, frames: 0, firstFrameMs: null,
                                ended: null, firstPaintMs: null, stored: 0, storedRead: null, mainMs: null,
                                artScale: 0, waitingForTab: false, error: null, held: false},
                               Module['game'] || {});
if (Module['firstPaintMs'] != null) Module['game'].firstPaintMs = Module['firstPaintMs'];
Module['onRuntimeInitialized'] = function () {
  Module['game'].mainMs = performance.now();
  setTimeout(fetchAssets, 0);  // a task of its own, not one more piece of the game's start
};
Module['onGameFrame'] = function (room, step, roomStep, taps, artScale) {
  var g = Module['game'];
  if (g.frames === 0) {
    g.firstFrameMs = performance.now();
    g.firstRoom = room;
    g.firstStep = step;
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  }
  g.frames += 1;
  g.room = room;
  g.step = step;
  g.roomStep = roomStep;
  g.taps = taps;
  g.artScale = artScale;
};
Module['onGameEnded'] = function (code) {
  if (Module['game'].ended !== null) return;
  Module['game'].ended = code;
  if (releaseSave) releaseSave();
  if (Module['onEnded']) Module['onEnded'](code, Module['game'].error);
};
// The game's own error lines, for the page to show: the console is not where a player looks.
Module['printErr'] = (function (print) {
  return function (text) {
    var line = String(text);
    if (/^quenbalo: /.test(line)) Module['game'].error = line.slice(10);
    print(line);
  };
})(Module['printErr'] || function (text) { console.warn(text); });
// The save file as stored, for the browser test (null before the first save).
Module['readSaveFile'] = function () {
  try {
    return FS.readFile('/save/quenbalo.ini', {encoding: 'utf8'});
  } catch (e) {
    return null;
  }
};

// The data file holds the tables; the pictures and sounds are fetched here (the
// first frame's first), each file into the folder the game reads,
// the pictures decoded on the browser's own threads. IMG_Load takes a decoded
// picture from preloadedImages (its pixels are handed over once, then let go).
// The game asks for a file through pageFileState (browser_page.cpp) and waits,
// in wall-clock time only, while it is on its way; a file it asks for that
// nobody fetched yet (larger art, a sheet loaded again) is fetched then.
var ASSETS = '/assets/';
var PENDING = 0, READY = 1, FAILED = 2;
var files = new Map();  // path in the folder -> PENDING, READY or FAILED
var fetchQueue = [], fetching = 0, FETCHES_AT_ONCE = 4;
var cacheName = 'quenbalo-' + (Module['build'] || 'dev');

function isPicture(file) { return /\.(webp|png)$/.test(file); }
function exists(file) { return FS.analyzePath(file).exists; }

// The tables never change while the page runs: each is read once it is in.
var tables = new Map();
function tableAt(name) {
  if (tables.has(name)) return tables.get(name);
  try {
    var table = JSON.parse(FS.readFile(ASSETS + name, {encoding: 'utf8'}));
    tables.set(name, table);
    return table;
  } catch (e) {
    return null;
  }
}

// The game's own names for a sheet's files at each scale.
function atScale(file, scale, scales) {
  if (!scales || scales.length === 0) return file;
  var slash = file.lastIndexOf('/');
  return file.slice(0, slash + 1) + scale + 'x/' + file.slice(slash + 1);
}

function demoAds() {
  var args = Module['arguments'] || [];
  var i = args.indexOf('--ads');
  return (i >= 0 && args[i + 1] === 'demo') || args.indexOf('--ads=demo') >= 0;
}

// Every sheet at one scale (or only the first frame's), the first frame's
// first, then largest first as the game loads them, on-request sheets only
// where the demo ad service runs.
function sheetFiles(scale, firstOnly) {
  var table = tableAt('sprites.json');
  if (!table) return [];
  var seen = new Map();
  (table.sheets || []).forEach(function (s) {
    seen.set(s.file, {area: (s.size ? s.size[0] * s.size[1] : 0), later: !!s.on_request, first: !!s.first});
  });
  Object.keys(table.sprites || {}).forEach(function (k) {
    var sheet = table.sprites[k].sheet;
    if (!seen.has(sheet)) seen.set(sheet, {area: 0, later: false, first: false});
  });
  var scales = table.scales || [];
  if (scale === undefined) scale = scales[0];
  var list = [];
  seen.forEach(function (info, file) {
    if ((!info.later || demoAds()) && (info.first || !firstOnly))
      list.push({file: ASSETS + atScale(file, scale, scales), area: info.area, first: info.first});
  });
  list.sort(function (a, b) { return (b.first - a.first) || (b.area - a.area); });
  return list.map(function (x) { return x.file; });
}

// A sound the mixer decodes whole as it loads: every one but the tunes, which stream.
function isWholeSound(file) {
  var table = tableAt('sounds.json');
  if (!table || !/\.ogg$/.test(file)) return false;
  return Object.keys(table.sounds || {}).some(function (k) {
    var sound = table.sounds[k];
    return ASSETS + sound.file === file && sound.group !== 'music';
  });
}

// Such a sound decodes on the browser's own threads instead, at the audio
// device's rate, and the game gets it as a WAV of 16-bit stereo samples, which
// the mixer takes as they are: no decoding or converting on this thread but
// the samples' copy, done a piece at a time. A sound the browser cannot decode
// stays as it came, for the game's own decoder to name.
var SAMPLES_A_PIECE = 32768;
function decodeSound(file) {
  warmUp();
  var sdl = Module['SDL2'];
  var rate = sdl && sdl.audioContext && sdl.audioContext.sampleRate;
  if (!rate || typeof OfflineAudioContext !== 'function') {
    files.set(file, READY);
    return;
  }
  var bytes = FS.readFile(file);
  new OfflineAudioContext(2, 1, rate).decodeAudioData(bytes.buffer).then(function (audio) {
    var frames = audio.length, channels = [audio.getChannelData(0),
                                           audio.getChannelData(audio.numberOfChannels > 1 ? 1 : 0)];
    var wav = new DataView(new ArrayBuffer(44 + frames * 4));
    var text = function (at, word) {
      for (var i = 0; i < 4; i++) wav.setUint8(at + i, word.charCodeAt(i));
    };
    text(0, 'RIFF'); wav.setUint32(4, 36 + frames * 4, true); text(8, 'WAVE');
    text(12, 'fmt '); wav.setUint32(16, 16, true); wav.setUint16(20, 1, true);
    wav.setUint16(22, 2, true); wav.setUint32(24, rate, true); wav.setUint32(28, rate * 4, true);
    wav.setUint16(32, 4, true); wav.setUint16(34, 16, true);
    text(36, 'data'); wav.setUint32(40, frames * 4, true);
    var samples = new Int16Array(wav.buffer, 44);
    return new Promise(function (resolve) {
      var at = 0;
      (function piece() {
        var end = Math.min(frames, at + SAMPLES_A_PIECE);
        for (; at < end; at++)
          for (var c = 0; c < 2; c++) {
            var v = Math.max(-1, Math.min(1, channels[c][at]));
            samples[at * 2 + c] = Math.round(v < 0 ? v * 32768 : v * 32767);
          }
        if (at < frames) setTimeout(piece, 0);
        else resolve(new Uint8Array(wav.buffer));
      })();
    });
  }).then(function (wav) {
    FS.writeFile(file, wav);
    files.set(file, READY);
  }, function () {
    files.set(file, READY);
  });
}

function soundFiles() {
  var table = tableAt('sounds.json');
  if (!table) return [];
  return Object.keys(table.sounds || {}).map(function (k) { return ASSETS + table.sounds[k].file; });
}

// What this build's page asks the host for: the file under its content's name,
// which no other build's file has.
function addressOf(file) {
  var name = file.slice(1);
  return (Module['named'] && Module['named'][name]) || name;
}

function want(file) {
  if (files.has(file)) return;
  if (exists(file)) {
    if (!isPicture(file)) { files.set(file, READY); return; }
    files.set(file, PENDING);
    decode(file);
    return;
  }
  files.set(file, PENDING);
  fetchQueue.push(file);
  pump();
}

function pump() {
  while (fetching < FETCHES_AT_ONCE && fetchQueue.length) {
    var file = fetchQueue.shift();
    fetching += 1;
    fetchInto(file).then(function () {
      fetching -= 1;
      pump();
    });
  }
}

// Offline, a file the build's cache does not hold cannot come (the larger art of
// a sheet the first visit never showed at that scale): no request that can only fail.
function cannotCome(address) {
  if (navigator.onLine !== false || typeof caches === 'undefined') return Promise.resolve(false);
  return caches.match(new URL(address, location.href).href).then(function (kept) {
    return !kept;
  }, function () {
    return false;
  });
}

function fetchInto(file) {
  var address = addressOf(file);
  return cannotCome(address).then(function (missing) {
    if (missing) throw new Error('offline, and not kept for play offline');
    return fetch(address);
  }).then(function (response) {
    if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
    keepOffline(address, response.clone());
    return response.arrayBuffer();
  }).then(function (bytes) {
    var slash = file.lastIndexOf('/');
    FS.mkdirTree(file.slice(0, slash));
    FS.writeFile(file, new Uint8Array(bytes));
    if (isPicture(file)) decode(file);
    else if (isWholeSound(file)) decodeSound(file);
    else files.set(file, READY);
  }).catch(function (e) {
    files.set(file, FAILED);
    console.warn('quenbalo: cannot fetch ' + address + ': ' + e.message);
  });
}

// A file this page fetched is kept in the build's cache, for play offline
// (web/sw.js serves from there).
function keepOffline(address, response) {
  if (!Module['build'] || typeof caches === 'undefined') return;
  caches.open(cacheName).then(function (cache) {
    return cache.put(new URL(address, location.href).href, response);
  }).catch(function () {});
}

// Pictures decode on threads of the page's own (workers), as far as their
// pixels: this thread only copies the pixels into the game, a band at a time
// (see page_pictures.cpp). Where a worker cannot draw, they decode here.
// A worker's image decoder gives the pixels straight; a worker's canvas may
// read them back from the GPU's side, which then keeps the game's renderer
// waiting (its shaders, its uploads), so the canvas is only the second way.
var DECODER = [
  'function sent(id, width, height, pixels) {',
  '  postMessage({id: id, width: width, height: height, pixels: pixels}, [pixels]);',
  '}',
  'function viaCanvas(job) {',
  '  if (typeof OffscreenCanvas !== "function") { postMessage({id: job.id, unable: true}); return; }',
  '  createImageBitmap(new Blob([job.bytes], {type: job.type}),',
  '                    {premultiplyAlpha: "none", colorSpaceConversion: "none"}).then(function (bitmap) {',
  '    var ctx = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d", {willReadFrequently: true});',
  '    ctx.drawImage(bitmap, 0, 0);',
  '    bitmap.close();',
  '    var image = ctx.getImageData(0, 0, ctx.canvas.width, ctx.canvas.height);',
  '    sent(job.id, image.width, image.height, image.data.buffer);',
  '  }, function (e) { postMessage({id: job.id, error: String(e)}); });',
  '}',
  'function viaDecoder(job) {',
  '  var decoder = new ImageDecoder({data: job.bytes, type: job.type,',
  '                                 premultiplyAlpha: "none", colorSpaceConversion: "none"});',
  '  return decoder.decode().then(function (result) {',
  '    var frame = result.image, format = {format: "RGBA"};',
  '    var pixels = new Uint8Array(frame.allocationSize(format));',
  '    return frame.copyTo(pixels, format).then(function () {',
  '      var width = frame.visibleRect.width, height = frame.visibleRect.height;',
  '      frame.close();',
  '      decoder.close();',
  '      if (pixels.length !== width * height * 4) throw new Error("unexpected layout");',
  '      sent(job.id, width, height, pixels.buffer);',
  '    });',
  '  });',
  '}',
  'onmessage = function (e) {',
  '  var job = e.data;',
  '  if (typeof ImageDecoder !== "function") { viaCanvas(job); return; }',
  '  Promise.resolve(job).then(viaDecoder).catch(function () { viaCanvas(job); });',
  '};'].join('\n');
var DECODERS = 2;
var decoders = null, decoderTurn = 0, decoderJobs = new Map(), nextJob = 0;
var decoded = new Map();  // path in the folder -> {width, height, pixels}

function startDecoders() {
  if (decoders !== null) return decoders.length > 0;
  decoders = [];
  try {
    var url = URL.createObjectURL(new Blob([DECODER], {type: 'text/javascript'}));
    for (var i = 0; i < DECODERS; i++) {
      var worker = new Worker(url);
      worker.onmessage = decodedOffThread;
      worker.onerror = decodeAllHere;  // a host that lets no such worker run
      decoders.push(worker);
    }
  } catch (e) {
    decoders = [];
  }
  return decoders.length > 0;
}

// The workers cannot decode: what they were given decodes here, and the rest after it.
function decodeAllHere() {
  (decoders || []).forEach(function (w) { w.terminate(); });
  decoders = [];
  var waiting = [];
  decoderJobs.forEach(function (job) { waiting.push(job.file); });
  decoderJobs.clear();
  waiting.forEach(decodeHere);
}

function decodedOffThread(e) {
  var job = decoderJobs.get(e.data.id);
  decoderJobs.delete(e.data.id);
  if (!job) return;
  if (e.data.unable) {  // a worker without a canvas: none of them has one
    decodeHere(job.file);
    decodeAllHere();
  } else if (e.data.error) {
    files.set(job.file, FAILED);
    console.warn('quenbalo: the browser cannot decode ' + job.file);
  } else {
    holdPixels(job.file, e.data.width, e.data.height, new Uint8Array(e.data.pixels));
  }
}

// The pixels wait here until the game takes them: whole through IMG_Load
// (preloadedImages), or a band at a time; either way they go once taken.
function holdPixels(file, width, height, pixels) {
  decoded.set(file, {width: width, height: height, pixels: pixels});
  Module['preloadedImages'][file] = {width: width, height: height, getContext: function () {
    return {getImageData: function () {
      var image = {data: pixels};
      Module['pagePictureTaken'](file);
      return image;
    }};
  }};
  files.set(file, READY);
}

// Once the game has the pixels they are let go; asked for again, the picture decodes again.
Module['pagePictureTaken'] = function (file) {
  decoded.delete(file);
  delete Module['preloadedImages'][file];
  files.delete(file);
};
Module['pagePicture'] = function (file) { return decoded.get(file) || null; };

function decode(file) {
  if (typeof createImageBitmap !== 'function') {
    files.set(file, READY);  // the game's own decoder tries
    return;
  }
  var type = /\.webp$/.test(file) ? 'image/webp' : 'image/png';
  if (startDecoders()) {
    var id = nextJob++;
    var bytes = FS.readFile(file);  // a copy, handed over to the worker
    decoderJobs.set(id, {file: file});
    decoders[decoderTurn++ % decoders.length].postMessage({id: id, bytes: bytes, type: type}, [bytes.buffer]);
    return;
  }
  decodeHere(file);
}

function decodeHere(file) {
  if (typeof OffscreenCanvas !== 'function') {
    files.set(file, READY);  // the game's own decoder tries
    return;
  }
  var type = /\.webp$/.test(file) ? 'image/webp' : 'image/png';
  var blob = new Blob([FS.readFile(file)], {type: type});
  createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'})
    .then(function (bitmap) {
      var w = bitmap.width, h = bitmap.height;
      Module['preloadedImages'][file] = {width: w, height: h, getContext: function () {
        return {getImageData: function () {
          delete Module['preloadedImages'][file];
          files.delete(file);  // asked for again, it is decoded again
          var canvas = new OffscreenCanvas(w, h);
          var ctx = canvas.getContext('2d', {willReadFrequently: true});
          ctx.drawImage(bitmap, 0, 0);
          bitmap.close();
          return ctx.getImageData(0, 0, w, h);
        }};
      }};
      files.set(file, READY);
    }, function () {
      files.set(file, FAILED);
      console.warn('quenbalo: the browser cannot decode ' + file);
    });
}

// 0 while a file is on its way, 1 once the game can read it, 2 if it cannot come.
Module['pageFileState'] = function (file) {
  want(file);
  return files.get(file);
};

// A few files a task: asked for all at once, they make one long task on a phone.
var WANTED_A_TASK = 8;
function fetchAssets() {
  var all = sheetFiles().concat(soundFiles());
  (function some(at) {
    all.slice(at, at + WANTED_A_TASK).forEach(want);
    if (at + WANTED_A_TASK < all.length) setTimeout(function () { some(at + WANTED_A_TASK); }, 0);
  })(0);
}
// Once everything at the first scale is in, the page can be kept for play
// offline; the page around the game registers the worker (index.html).
Module['firstScaleIn'] = function () {
  var all = sheetFiles().concat(soundFiles());
  return all.every(function (f) { return files.get(f) === READY || (files.get(f) === undefined && exists(f)); });
};
