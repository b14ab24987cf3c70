// The page's requests to another host (the online board), by the browser's fetch: the game
// asks on its one thread and hears the answer later on it (src/platform/page_request.cpp).
mergeInto(LibraryManager.library, {
  $pageRequests: {next: 1, open: {}},

  // Sends a GET, or a POST of JSON when `body` is not null; `done(arg, status, text)` hears
  // the answer, status 0 when the host was not reached (offline, refused by CORS, timed out).
  // Returns the request's handle for quenbalo_page_request_drop.
  quenbalo_page_request__deps: ['$pageRequests', '$callUserCallback', 'malloc', 'free'],
  quenbalo_page_request: function (url, body, timeoutMs, done, arg) {
    var handle = pageRequests.next++;
    var controller = typeof AbortController === 'function' ? new AbortController() : null;
    var init = {method: body ? 'POST' : 'GET', mode: 'cors', credentials: 'omit', cache: 'no-store'};
    if (body) {
      init.body = UTF8ToString(body);
      init.headers = {'Content-Type': 'application/json'};
    }
    if (controller) init.signal = controller.signal;
    // A host that never answers does not hold the requests after it.
    var timer = setTimeout(function () { if (controller) controller.abort(); }, timeoutMs);
    pageRequests.open[handle] = {controller: controller, timer: timer};
    var answer = function (status, text) {
      if (!pageRequests.open[handle]) return;  // dropped: nobody waits for it any more
      clearTimeout(timer);
      delete pageRequests.open[handle];
      callUserCallback(function () {
        var size = lengthBytesUTF8(text) + 1;
        var at = _malloc(size);
        stringToUTF8(text, at, size);
        try {
          {{{ makeDynCall('viii', 'done') }}}(arg, status, at);
        } finally {
          _free(at);
        }
      });
    };
    fetch(UTF8ToString(url), init).then(function (response) {
      return response.text().then(function (text) { answer(response.status, text); });
    }).catch(function () { answer(0, ''); });
    return handle;
  },

  quenbalo_page_request_drop__deps: ['$pageRequests'],
  quenbalo_page_request_drop: function (handle) {
    var open = pageRequests.open[handle];
    if (!open) return;
    delete pageRequests.open[handle];
    clearTimeout(open.timer);
    if (open.controller) open.controller.abort();
  },

  // Calls `then(arg)` each time the browser is back online; returns a handle for
  // quenbalo_page_online_drop.
  quenbalo_page_online__deps: ['$pageRequests', '$callUserCallback'],
  quenbalo_page_online: function (then, arg) {
    var handle = pageRequests.next++;
    var listener = function () {
      callUserCallback(function () { {{{ makeDynCall('vi', 'then') }}}(arg); });
    };
    pageRequests.open[handle] = {listener: listener};
    window.addEventListener('online', listener);
    return handle;
  },

  quenbalo_page_online_drop__deps: ['$pageRequests'],
  quenbalo_page_online_drop: function (handle) {
    var open = pageRequests.open[handle];
    if (!open) return;
    delete pageRequests.open[handle];
    window.removeEventListener('online', open.listener);
  },

  // What the board link has done, for the page around the game (and its test) to read in
  // window.quenbalo.game.board.
  quenbalo_page_tell_board: function (sent, waiting, unsent, passes) {
    var game = Module['game'];
    if (game) game.board = {sent: sent, waiting: waiting, unsent: unsent, passes: passes};
  },
});
