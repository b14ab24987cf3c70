// Replays in and out of the page (src/platform/sdl/page_files.cpp): a kept
// replay as a download, one from the browser's file picker, and a line over
// the canvas when a picked file cannot be watched.
Module['replayFiles'] = (function () {
  // A day is a few KB; the game reads no replay over this either.
  var MOST_BYTES = 16 * 1024 * 1024;
  var SAID_MS = 6000;
  var picked = 0;  // 0 none, 1 in, 2 could not be read

  function two(n) { return (n < 10 ? '0' : '') + n; }

  // The game's own lines are in the page's log already, through its debug log.
  function say(line) {
    var shown = document.getElementById('replay-line');
    if (!shown) {
      shown = document.createElement('div');
      shown.id = 'replay-line';
      shown.setAttribute('role', 'status');
      // The game's plum outline over its cream, along the foot of the screen.
      shown.style.cssText = 'position:absolute;left:0;right:0;bottom:6%;margin:0 auto;' +
        'width:max-content;max-width:86vw;box-sizing:border-box;padding:8px 18px;border:3px solid #2b1d2e;border-radius:999px;' +
        'background:#fff4dc;color:#2b1d2e;font:700 15px/1.3 "DejaVu Sans",Verdana,sans-serif;' +
        'box-shadow:0 4px 0 #2b1d2e;pointer-events:none;text-align:center;display:none';
      document.body.appendChild(shown);
    }
    shown.textContent = line.charAt(0).toUpperCase() + line.slice(1);
    shown.style.display = 'block';
    clearTimeout(say.timer);
    say.timer = setTimeout(function () { shown.style.display = 'none'; }, SAID_MS);
  }

  function download(file, day) {
    var bytes, when;
    try {
      bytes = FS.readFile(file);
      when = new Date(FS.stat(file).mtime);
    } catch (e) {
      say('the replay of day ' + day + ' cannot be saved: it is no longer kept');
      return;
    }
    // quenbalo-day-03-2027-01-03.jsonl: the day, and the date it was played.
    var name = 'quenbalo-day-' + two(day) + '-' + when.getFullYear() + '-' +
               two(when.getMonth() + 1) + '-' + two(when.getDate()) + '.jsonl';
    var url = URL.createObjectURL(new Blob([bytes], {type: 'application/jsonl'}));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }

  function failed(line) {
    console.warn('quenbalo: ' + line);
    say(line);
    picked = 2;
  }

  // One picker for the page's life: a browser that never says the picker was
  // closed (no "cancel" event) leaves nothing behind.
  var input = null, pickInto = '';
  function pick(into) {
    pickInto = into;
    if (!input) {
      input = document.createElement('input');
      input.type = 'file';
      input.accept = '.jsonl,.json,.txt,application/jsonl,application/json,text/plain';
      input.style.display = 'none';
      document.body.appendChild(input);
      input.addEventListener('change', pickedOne);
    }
    input.value = '';
    input.click();
  }

  function pickedOne() {
    var file = input.files && input.files[0];
    var into = pickInto;
    if (!file) return;
    if (file.size > MOST_BYTES) {
      failed(file.name + ' cannot be watched: it is over 16 MB, no replay is that long');
      return;
    }
    file.arrayBuffer().then(function (bytes) {
      var slash = into.lastIndexOf('/');
      FS.mkdirTree(into.slice(0, slash));
      FS.writeFile(into, new Uint8Array(bytes));
      picked = 1;
    }, function (e) {
      failed(file.name + ' cannot be watched: the browser could not read it (' + e.message + ')');
    });
  }

  function take() {
    var state = picked;
    picked = 0;
    return state;
  }

  return {download: download, pick: pick, take: take, say: say};
})();
