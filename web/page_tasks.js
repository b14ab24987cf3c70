// The page's start in stages (src/platform/start_stage.cpp): the game's code
// pauses, the browser runs what waits (a paint, a tap, a fetch's answer), and
// the code goes on in a task of its own. A posted message, not a timer: the
// browser holds nested timers back by 4 ms each.
mergeInto(LibraryManager.library, {
  quenbalo_page_next_task__deps: ['$Asyncify', '$Browser', '$callUserCallback'],
  quenbalo_page_next_task: function () {
    if (Browser.mainLoop.func) return;  // started: the loop's frames cannot pause
    Asyncify.handleSleep(function (wakeUp) {
      var channel = new MessageChannel();
      channel.port1.onmessage = function () {
        channel.port1.close();
        callUserCallback(wakeUp);
      };
      channel.port2.postMessage(0);
    });
  },

  // The page keeps the title it was given (index.html). The game's window
  // title would change the tab's in the middle of the start, and the browser
  // would then draw a frame of its own, which keeps its GPU side busy while
  // the renderer's shaders wait for it.
  emscripten_set_window_title: function (title) {},

  // A save's flush returns at once, as it does in a page whose code never
  // pauses: the save reaches the browser's storage after its rename (web/pre.js).
  // Pausing here would pause the page's loop, which cannot pause.
  fd_sync__deps: ['$SYSCALLS', '$FS'],
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    try {
      var stream = SYSCALLS.getStreamFromFD(fd);
      if (stream.stream_ops && stream.stream_ops.fsync) return -stream.stream_ops.fsync(stream);
      return 0;
    } catch (e) {
      if (typeof FS == 'undefined' || !(e instanceof FS.ErrnoError)) throw e;
      return e.errno;
    }
  },
});
