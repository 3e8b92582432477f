// What the page tells the engine about the device, and what the engine asks of the page:
// the browser's language, whether it is held in the hand, opening a link in a new tab, holding
// the data folder for one tab.
mergeInto(LibraryManager.library, {
  // 1 when the page is used with a finger first (a phone's or tablet's browser): its primary
  // pointer is coarse.
  page_is_handheld: function() {
    try {
      return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  // Starts the game (ghostroom_start) once this tab holds the lock `name`, kept until the tab
  // closes. While another tab holds it the page says the game is open elsewhere and the game
  // does not start, so it neither reads nor writes the store; it starts when that tab closes
  // (a reload lets go of the lock a moment after the new page asks). A browser without the Web
  // Locks API (or a page that is not a secure context) starts at once.
  page_lock_data_folder: function(namePtr) {
    var name = UTF8ToString(namePtr);
    var started = false;
    var holdAndStart = function(lock) {
      if (!lock || started) return;
      started = true;
      Module.ccall('ghostroom_start', null, [], []);
      return new Promise(function() {});
    };
    if (!navigator.locks || !navigator.locks.request) return holdAndStart(true);
    navigator.locks.request(name, { ifAvailable: true }, function(lock) {
      if (lock) return holdAndStart(lock);
      out('ghostroom: the game is already open in another tab or window on ' + name);
      if (Module.onGameRefused) Module.onGameRefused();
      navigator.locks.request(name, holdAndStart);
    });
  },

  page_language: function() {
    var code = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
    var size = lengthBytesUTF8(code) + 1;
    var out = _malloc(size);
    stringToUTF8(code, out, size);
    return out;
  },

  page_open_url: function(urlPtr) {
    // With noopener the browser hands back no window, so there is nothing more to check.
    window.open(UTF8ToString(urlPtr), '_blank', 'noopener,noreferrer');
    return 1;
  },
});
