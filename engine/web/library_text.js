// Text in the browser: the game's font families as CSS font faces (each loaded the first time
// a text needs it), and the layout the native text engine does: paragraphs, wrapping at spaces
// and between CJK characters, one baseline grid per text, shrinking to fit, alignment in the
// box. The browser shapes each line (Arabic joining, bidi runs, CJK) with our fonts.
mergeInto(LibraryManager.library, {
  $GRFonts: {
    families: {},   // family -> {latin, arabic, cjk: {lang: face name}}
    failed: {},     // css font + text whose faces did not load: drawn with what there is
    ranges: {
      latin: 'U+0000-05FF, U+1D00-1FFF, U+2000-2BFF, U+FB00-FB4F',
      arabic: 'U+0600-06FF, U+0750-077F, U+08A0-08FF, U+FB50-FDFF, U+FE70-FEFF, U+200C-200F',
      cjk: 'U+1100-11FF, U+2E80-33FF, U+3400-4DBF, U+4E00-9FFF, U+A960-A97F, U+AC00-D7FF, ' +
           'U+F900-FAFF, U+FE30-FE4F, U+FF00-FFEF, U+20000-2FA1F'
    },

    add: function(name, file, range) {
      var face = new FontFace(name, 'url("assets/' + file + '")', {unicodeRange: range, display: 'block'});
      document.fonts.add(face);
    },

    // Registers the families of fonts.json (as the site packs them); nothing loads yet.
    register: function(description) {
      Object.keys(description).forEach(function(family) {
        var d = description[family];
        var names = {latin: family + '-latin', arabic: family + '-arabic', cjk: {}};
        if (d.latin) GRFonts.add(names.latin, d.latin, GRFonts.ranges.latin);
        if (d.arabic) GRFonts.add(names.arabic, d.arabic, GRFonts.ranges.arabic);
        Object.keys(d.cjk || {}).forEach(function(lang) {
          names.cjk[lang] = family + '-cjk-' + lang;
          GRFonts.add(names.cjk[lang], d.cjk[lang], GRFonts.ranges.cjk);
        });
        GRFonts.families[family] = names;
      });
    },

    // Face names in fallback order: the language's CJK face first among the CJK ones;
    // other languages draw CJK characters with the Japanese face.
    faceNames: function(family, lang) {
      var names = GRFonts.families[family] || GRFonts.families['sans'];
      if (!names) return ['sans-serif'];
      var list = [names.latin, names.arabic];
      var cjk = names.cjk[lang] || names.cjk['ja'];
      if (cjk) list.push(cjk);
      return list;
    },

    css: function(family, lang, sizePx) {
      return sizePx.toFixed(2) + 'px ' + GRFonts.faceNames(family, lang).map(function(f) {
        return '"' + f + '"';
      }).join(', ') + ', sans-serif';
    },

    // True when the faces `text` needs are loaded; else starts loading them.
    ready: function(family, lang, text) {
      var font = GRFonts.css(family, lang, 32);
      var key = font + '|' + text;
      if (GRFonts.failed[key] || document.fonts.check(font, text)) return true;
      document.fonts.load(font, text).then(function() {
        GRCanvas.loaded();
      }, function() {
        GRFonts.failed[key] = true;
        GRCanvas.loaded();
      });
      return false;
    },
  },

  $GRText__deps: ['$GRFonts'],
  $GRText: {
    rtl: {ar: 1, fa: 1, he: 1, ur: 1},

    isCjk: function(code) {
      return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
             (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
             (code >= 0x1100 && code <= 0x11FF) || code >= 0x20000;
    },

    // Characters that may not start a line (closing punctuation of CJK and Latin text).
    noLineStart: '、。，．：；？！）」』】〕〉》”’ー…・,.:;?!)]}%',

    paragraphs: function(text) {
      return text.replace(/\t/g, ' ').split(/\r\n|\r|\n|\u2028|\u2029/);
    },

    // Pieces between break opportunities: a word with its trailing spaces, or one CJK
    // character with the punctuation that must stay with it.
    pieces: function(paragraph) {
      var out = [];
      var current = '';
      var chars = Array.from(paragraph);
      for (var i = 0; i < chars.length; i++) {
        var ch = chars[i];
        var code = ch.codePointAt(0);
        var next = chars[i + 1];
        if (GRText.isCjk(code)) {
          if (current && !/\s$/.test(current) && !GRText.noLineStart.includes(ch)) {
            out.push(current);
            current = '';
          }
          current += ch;
          if (next === undefined || !GRText.noLineStart.includes(next)) {
            out.push(current);
            current = '';
          }
        } else if (ch === ' ') {
          current += ch;
          if (next !== ' ') {
            out.push(current);
            current = '';
          }
        } else {
          current += ch;
        }
      }
      if (current) out.push(current);
      return out;
    },

    measurer: function(family, lang, sizePx) {
      if (!GRText.scratch) GRText.scratch = document.createElement('canvas').getContext('2d');
      var ctx = GRText.scratch;
      ctx.font = GRFonts.css(family, lang, sizePx);
      ctx.direction = GRText.rtl[lang] ? 'rtl' : 'ltr';
      return ctx;
    },

    width: function(ctx, s) {
      return ctx.measureText(s.replace(/\s+$/, '')).width;
    },

    // Lines of one paragraph; sets tooWide when a piece alone is wider than the box.
    breakParagraph: function(ctx, paragraph, wrap, boxW, state) {
      if (!wrap) return [paragraph];
      var lines = [];
      var line = '';
      GRText.pieces(paragraph).forEach(function(piece) {
        if (line && GRText.width(ctx, line + piece) > boxW) {
          lines.push(line);
          line = piece.replace(/^\s+/, '');
        } else {
          line += piece;
        }
        if (GRText.width(ctx, piece) > boxW) state.tooWide = true;
      });
      lines.push(line);
      return lines;
    },

    layoutAt: function(ctx, text, style, sizePx, boxW, boxH) {
      ctx.font = GRFonts.css(style.family, style.lang, sizePx);
      ctx.direction = GRText.rtl[style.lang] ? 'rtl' : 'ltr';
      var state = {tooWide: false};
      var lines = [];
      if (text.length) {
        GRText.paragraphs(text).forEach(function(p) {
          lines = lines.concat(GRText.breakParagraph(ctx, p, style.wrap, boxW, state));
        });
      }
      var m = ctx.measureText('Hg');
      var ascent = m.fontBoundingBoxAscent || sizePx * 0.8;
      var descent = m.fontBoundingBoxDescent || sizePx * 0.2;
      var advance = Math.max(1, Math.round((ascent + descent) * style.lineSpacing));
      var widths = lines.map(function(l) { return GRText.width(ctx, l); });
      var height = lines.length ? (lines.length - 1) * advance + ascent + descent : 0;
      var tooWide = state.tooWide || widths.some(function(w) { return w > boxW; });
      return {
        size: sizePx, font: ctx.font, lines: lines, widths: widths, ascent: ascent, advance: advance,
        height: height, overflow: tooWide || height > boxH
      };
    },

    // As the native engine: the given size if it fits, else the largest whole size down to
    // the smallest allowed that does, else the smallest.
    layout: function(ctx, text, style, boxW, boxH) {
      var size = Math.max(1, Math.round(style.size));
      var first = GRText.layoutAt(ctx, text, style, size, boxW, boxH);
      if (!style.bestFit || !first.overflow) return first;
      var low = Math.min(size, Math.max(1, Math.round(style.minSize))), high = size - 1, best = null;
      while (low <= high) {
        var mid = (low + high) >> 1;
        var attempt = GRText.layoutAt(ctx, text, style, mid, boxW, boxH);
        if (attempt.overflow) {
          high = mid - 1;
        } else {
          best = attempt;
          low = mid + 1;
        }
      }
      return best || GRText.layoutAt(ctx, text, style, Math.min(size, Math.max(1, Math.round(style.minSize))),
                                     boxW, boxH);
    },

    start: function(free, align) {
      return align === 0 ? 0 : align === 1 ? Math.floor(free / 2) : free;
    },

    draw: function(ctx, layout, style, boxW, boxH) {
      ctx.font = layout.font;
      ctx.direction = GRText.rtl[style.lang] ? 'rtl' : 'ltr';
      ctx.textAlign = 'left';
      ctx.textBaseline = 'alphabetic';
      ctx.fillStyle = '#fff';
      var baseline = GRText.start(boxH - layout.height, style.vAlign) + layout.ascent;
      layout.lines.forEach(function(line, i) {
        var x = GRText.start(boxW - layout.widths[i], style.hAlign);
        ctx.fillText(line.replace(/\s+$/, ''), x, baseline);
        baseline += layout.advance;
      });
    },
  },

  // The engine breaks the lines by its own rules; the page tells it how wide a piece is and how
  // tall the font's lines are, at a size, in the family and language's faces.
  gr_text_ready__deps: ['$GRFonts'],
  gr_text_ready: function(textPtr, familyPtr, langPtr) {
    return GRFonts.ready(UTF8ToString(familyPtr), UTF8ToString(langPtr), UTF8ToString(textPtr)) ? 1 : 0;
  },

  gr_measure_text__deps: ['$GRFonts', '$GRText'],
  gr_measure_text: function(textPtr, familyPtr, langPtr, sizePx) {
    var ctx = GRText.measurer(UTF8ToString(familyPtr), UTF8ToString(langPtr), sizePx);
    return ctx.measureText(UTF8ToString(textPtr)).width;
  },

  gr_font_box__deps: ['$GRFonts', '$GRText'],
  gr_font_box: function(familyPtr, langPtr, sizePx, out) {
    var ctx = GRText.measurer(UTF8ToString(familyPtr), UTF8ToString(langPtr), sizePx);
    var m = ctx.measureText('Hg');
    HEAPF32[out >> 2] = m.fontBoundingBoxAscent || sizePx * 0.8;
    HEAPF32[(out >> 2) + 1] = m.fontBoundingBoxDescent || sizePx * 0.2;
  },

  gr_register_fonts__deps: ['$GRFonts'],
  gr_register_fonts: function(jsonPtr) {
    GRFonts.register(JSON.parse(UTF8ToString(jsonPtr)));
  },
});
