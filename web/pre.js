// The page's side of the game, run before it starts: where the assets are, the
// save folder kept in the browser's storage, and what the page can read back.
Module['arguments'] = Module['arguments'] || ['--save-dir', '/save'];
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['QUENBALO_ASSETS'] = '/assets';
  // The developer's switches of the README work from the address too:
  // index.html?QUENBALO_WARP=30:2 opens the diner.
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (key === 'QUENBALO_WARP') ENV[key] = value;
  });
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  // The game starts only once the stored progress is back in the folder.
  addRunDependency('quenbalo-save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('quenbalo: stored progress could not be read: ' + err);
    removeRunDependency('quenbalo-save');
  });

  // Every save is a temporary file renamed over the old one, so the rename is the
  // moment to copy the folder into the browser's storage. One copy at a time; a
  // rename during a copy asks for one more after it.
  var copying = false, again = false;
  function persist() {
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (err) {
      copying = false;
      if (err) console.warn('quenbalo: progress could not be stored: ' + err);
      else Module['game']['stored'] += 1;
      if (again) { again = false; persist(); }
    });
  }
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (String(to).indexOf('/save/') === 0) persist();
  };
});

// What the game tells the page after each frame it draws (see browser_page.cpp).
Module['game'] = {room: -1, step: -1, roomStep: -1, taps: 0, frames: 0, firstFrameMs: null, ended: null,
                  stored: 0, mainMs: null};
Module['preMain'] = function () {
  Module['game'].mainMs = performance.now();
  decodePictures();
};
Module['onRuntimeInitialized'] = Module['preMain'];
Module['onGameFrame'] = function (room, step, roomStep, taps) {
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
};
Module['onGameEnded'] = function (code) {
  Module['game'].ended = code;
  if (Module['onEnded']) Module['onEnded'](code);
};
// The save file as stored, for the browser test (null before the first save).
Module['readSaveFile'] = function () {
  try {
    return FS.readFile('/save/quenbalo.ini', {encoding: 'utf8'});
  } catch (e) {
    return null;
  }
};

// The sprite sheets decode on the browser's own threads from the moment the
// data is in, while the game opens its window. IMG_Load takes a picture from
// preloadedImages (its pixels are handed over once, then let go); the game
// waits for a file still in decodingImages, and a file the browser could not
// decode is left to the game's own decoder.
Module['decodingImages'] = new Set();
function decodePictures() {
  if (typeof createImageBitmap !== 'function' || typeof OffscreenCanvas !== 'function') return;
  var dir = '/assets/sprites/1x', decoding = Module['decodingImages'];
  FS.readdir(dir).filter(function (n) { return /\.png$/.test(n); }).forEach(function (name) {
    var file = dir + '/' + name;
    decoding.add(file);
    var blob = new Blob([FS.readFile(file)], {type: 'image/png'});
    createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'})
      .then(function (bitmap) {
        var w = bitmap.width, h = bitmap.height;
        Module['preloadedImages'][file] = {width: w, height: h, getContext: function () {
          return {getImageData: function () {
            delete Module['preloadedImages'][file];
            var canvas = new OffscreenCanvas(w, h);
            var ctx = canvas.getContext('2d', {willReadFrequently: true});
            ctx.drawImage(bitmap, 0, 0);
            bitmap.close();
            return ctx.getImageData(0, 0, w, h);
          }};
        }};
      }, function () {})
      .then(function () { decoding.delete(file); });
  });
}
