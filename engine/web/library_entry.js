// Typing, the clipboard and keeping the storage, for the engine's TextEntry and
// StoragePersistence in the browser. A phone opens its keyboard only for a field of the page
// that the player taps, so while a game field takes text the page lays a transparent field of
// its own over it: a tap there opens the keyboard, a long press offers the phone's paste, and
// what it holds is handed to the game, which draws the text itself.
mergeInto(LibraryManager.library, {
  $GREntry: {
    field: null,

    // Hands the game what the page has for it; the loop wakes if it sleeps, so the next frame
    // takes it.
    tell: function(name, types, args) {
      Module.ccall(name, null, types, args);
      _ghostroom_wake();
    },

    // The page's field at the game's field: `x, y, w, h` in canvas pixels.
    place: function(x, y, w, h) {
      var canvas = Module.canvas;
      var box = canvas.getBoundingClientRect();
      var sx = box.width / Math.max(1, canvas.width), sy = box.height / Math.max(1, canvas.height);
      var style = GREntry.field.style;
      style.left = (box.left + x * sx) + 'px';
      style.top = (box.top + y * sy) + 'px';
      style.width = (w * sx) + 'px';
      style.height = (h * sy) + 'px';
    },

    make: function() {
      var field = document.createElement('input');
      field.type = 'text';
      field.id = 'ghostroom-entry';
      field.autocomplete = 'off';
      field.spellcheck = false;
      field.setAttribute('autocapitalize', 'characters');
      field.setAttribute('autocorrect', 'off');
      field.setAttribute('enterkeyhint', 'done');
      field.setAttribute('aria-label', 'code');
      // Invisible but there to be tapped; 16 px keeps phones from zooming in on it.
      field.style.cssText = 'position:fixed;margin:0;padding:0;border:0;outline:none;background:transparent;' +
        'color:transparent;caret-color:transparent;font-size:16px;opacity:0.01;z-index:2;';
      field.addEventListener('input', function() {
        GREntry.tell('ghostroom_entry_changed', ['string'], [field.value]);
      });
      field.addEventListener('keydown', function(e) {
        if (e.key === 'Enter') {
          e.preventDefault();
          GREntry.tell('ghostroom_entry_submitted', [], []);
        }
      });
      document.body.appendChild(field);
      return field;
    },
  },

  page_entry_begin__deps: ['$GREntry'],
  page_entry_begin: function(x, y, w, h, textPtr) {
    var first = !GREntry.field;
    if (first) GREntry.field = GREntry.make();
    GREntry.field.value = UTF8ToString(textPtr);
    GREntry.place(x, y, w, h);
    // Where a keyboard is at hand (a computer) typing goes to the field at once.
    if (first) GREntry.field.focus({ preventScroll: true });
  },

  page_entry_show__deps: ['$GREntry'],
  page_entry_show: function(textPtr) {
    if (!GREntry.field) return;
    var text = UTF8ToString(textPtr);
    if (GREntry.field.value !== text) GREntry.field.value = text;
  },

  page_entry_end__deps: ['$GREntry'],
  page_entry_end: function() {
    if (!GREntry.field) return;
    GREntry.field.blur();
    GREntry.field.remove();
    GREntry.field = null;
  },

  page_clipboard_write__deps: ['$GREntry'],
  page_clipboard_write: function(id, textPtr) {
    var text = UTF8ToString(textPtr);
    var answer = function(ok) { GREntry.tell('ghostroom_clipboard_written', ['number', 'number'], [id, ok ? 1 : 0]); };
    // The asynchronous clipboard, or where a page has none (an address without HTTPS) the old
    // copy command on a selected field.
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(function() { answer(true); }, function() { answer(false); });
      return;
    }
    var copied = false;
    try {
      var area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.style.cssText = 'position:fixed;left:-1000px;top:0;opacity:0;';
      document.body.appendChild(area);
      area.select();
      copied = document.execCommand('copy');
      area.remove();
    } catch (e) {
      copied = false;
    }
    setTimeout(function() { answer(copied); }, 0);
  },

  page_clipboard_read__deps: ['$GREntry'],
  page_clipboard_read: function(id) {
    var answer = function(text) {
      GREntry.tell('ghostroom_clipboard_read', ['number', 'number', 'string'],
                   [id, text === null ? 0 : 1, text === null ? '' : text]);
    };
    if (!navigator.clipboard || !navigator.clipboard.readText) {
      setTimeout(function() { answer(null); }, 0);
      return;
    }
    navigator.clipboard.readText().then(function(text) { answer(String(text)); }, function() { answer(null); });
  },

  page_storage_can_persist: function() {
    return navigator.storage && typeof navigator.storage.persist === 'function' ? 1 : 0;
  },

  page_storage_persist__deps: ['$GREntry'],
  page_storage_persist: function() {
    var answer = function(kept) { GREntry.tell('ghostroom_storage_persisted', ['number'], [kept ? 1 : 0]); };
    navigator.storage.persist().then(function(kept) { answer(kept === true); }, function() { answer(false); });
  },
});
