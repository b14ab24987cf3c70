// The page's side of the game, run before it starts: where the assets are, the
// save folder kept in the browser's storage, and what the page can read back.
Module['arguments'] = Module['arguments'] || ['--save-dir', '/save'];
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['QUENBALO_ASSETS'] = '/assets';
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
Module['game'] = {room: -1, step: -1, roomStep: -1, frames: 0, firstFrameMs: null, ended: null,
                  stored: 0, mainMs: null};
Module['preMain'] = function () { Module['game'].mainMs = performance.now(); };
Module['onRuntimeInitialized'] = Module['preMain'];
Module['onGameFrame'] = function (room, step, roomStep) {
  var g = Module['game'];
  if (g.frames === 0) {
    g.firstFrameMs = performance.now();
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  }
  g.frames += 1;
  g.room = room;
  g.step = step;
  g.roomStep = roomStep;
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
