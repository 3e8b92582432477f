// What the page tells the engine about the device, and what the engine asks of the page:
// the browser's language, opening a link in a new tab.
mergeInto(LibraryManager.library, {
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
