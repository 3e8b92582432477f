// The browser's drawing backend: the page's canvas. Pictures are the game's SVG files, which
// the browser loads and rasterises; text is laid out here and shaped by the browser with the
// game's fonts. Every texture is an off-screen canvas, named to the engine by a number.
mergeInto(LibraryManager.library, {
  // The automation page asks it, so a script sees a downloaded picture once the page decoded it.
  $GRCanvas__postset: 'GRCanvas.init(); Module["picturesDecoding"] = function() { return GRCanvas.decoding; };',
  $GRCanvas: {
    canvas: null,
    ctx: null,
    textures: [null],   // id -> canvas (or the bitmap of a downloaded picture)
    decoding: 0,        // downloaded pictures the browser is decoding
    freeIds: [],
    pictures: {},       // file -> {state: 'loading'|'ready'|'failed', image}
    tinted: null,       // "id:rgb" -> canvas (a Map), most recently used last
    fonts: null,        // family -> {latin, arabic, cjk: {lang: face}}
    redraw: false,      // something finished loading since the last frame
    generation: 0,      // times the canvas was resized (which clears it)
    rasterBudgetMs: 0,  // a frame's time for rasterising pictures; 0: no limit
    rasterMs: 0,        // spent by this frame
    putOff: false,      // this frame left pictures to later ones
    clipped: false,
    frameMissed: false,  // this frame asked for a picture or a text that was still loading
    framePictures: 0,    // pictures this frame drew
    wholeFrameAt: null,  // when the first frame with every picture and text it asked for was drawn

    init: function() {
      GRCanvas.tinted = new Map();
      GRCanvas.canvas = document.getElementById('canvas');
      GRCanvas.ctx = GRCanvas.canvas.getContext('2d', {alpha: false, desynchronized: true});
    },

    // Matches the canvas to its size on the page in device pixels; true when it changed.
    fit: function() {
      var c = GRCanvas.canvas;
      var ratio = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(c.clientWidth * ratio));
      var h = Math.max(1, Math.round(c.clientHeight * ratio));
      if (c.width === w && c.height === h) return false;
      c.width = w;
      c.height = h;
      GRCanvas.generation++;
      return true;
    },

    store: function(canvas) {
      var id = GRCanvas.freeIds.length ? GRCanvas.freeIds.pop() : GRCanvas.textures.length;
      GRCanvas.textures[id] = canvas;
      return id;
    },

    surface: function(w, h) {
      var c = document.createElement('canvas');
      c.width = Math.max(1, w);
      c.height = Math.max(1, h);
      return c;
    },

    // The page may have started loading a picture before the game ran (window.earlyPictures).
    loadPicture: function(file) {
      var entry = {state: 'loading', image: null};
      GRCanvas.pictures[file] = entry;
      var url = 'assets/' + file;
      var early = window.earlyPictures && window.earlyPictures[url];
      var image = early ? early.image : new Image();
      var ready = function() {
        entry.state = 'ready';
        entry.image = image;
        GRCanvas.loaded();
      };
      var failed = function() {
        entry.state = 'failed';
        GRCanvas.loaded();
      };
      if (early && early.state !== 'loading') return early.state === 'ready' ? ready() : failed();
      image.onload = ready;
      image.onerror = failed;
      if (!early) {
        image.decoding = 'async';
        image.src = url;
      }
    },

    // Something finished loading: the next frame draws, and the loop wakes if it sleeps.
    loaded: function() {
      GRCanvas.redraw = true;
      _ghostroom_wake();
    },

    tint: function(id, r, g, b) {
      var key = id + ':' + r + ',' + g + ',' + b;
      var cached = GRCanvas.tinted.get(key);
      if (cached) {
        GRCanvas.tinted.delete(key);
        GRCanvas.tinted.set(key, cached);
        return cached;
      }
      var source = GRCanvas.textures[id];
      var out = GRCanvas.surface(source.width, source.height);
      var ctx = out.getContext('2d');
      ctx.drawImage(source, 0, 0);
      ctx.globalCompositeOperation = 'multiply';
      ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
      ctx.fillRect(0, 0, out.width, out.height);
      ctx.globalCompositeOperation = 'destination-in';
      ctx.drawImage(source, 0, 0);
      GRCanvas.tinted.set(key, out);
      while (GRCanvas.tinted.size > 256) GRCanvas.tinted.delete(GRCanvas.tinted.keys().next().value);
      return out;
    },

    dropTints: function(id) {
      var prefix = id + ':';
      GRCanvas.tinted.forEach(function(value, key) {
        if (key.startsWith(prefix)) GRCanvas.tinted.delete(key);
      });
    },
  },

  gr_begin_frame__deps: ['$GRCanvas'],
  // The canvas keeps the last frame: the engine draws again only where this one differs.
  gr_begin_frame: function() {
    GRCanvas.fit();
    var ctx = GRCanvas.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    if (GRCanvas.clipped) ctx.restore();
    GRCanvas.clipped = false;
    ctx.globalAlpha = 1;
    GRCanvas.frameMissed = false;
    GRCanvas.framePictures = 0;
    GRCanvas.rasterMs = 0;
    GRCanvas.putOff = false;
  },

  gr_output_generation__deps: ['$GRCanvas'],
  gr_output_generation: function() {
    GRCanvas.fit();
    return GRCanvas.generation;
  },

  gr_pictures_put_off__deps: ['$GRCanvas'],
  gr_pictures_put_off: function() {
    return GRCanvas.putOff ? 1 : 0;
  },

  gr_set_raster_budget__deps: ['$GRCanvas'],
  gr_set_raster_budget: function(ms) {
    GRCanvas.rasterBudgetMs = ms;
  },

  gr_picture_failed__deps: ['$GRCanvas'],
  gr_picture_failed: function(filePtr) {
    var entry = GRCanvas.pictures[UTF8ToString(filePtr)];
    return entry && entry.state === 'failed' ? 1 : 0;
  },

  // Whether the picture file has arrived (rasterising it costs no wait for the network).
  gr_picture_ready__deps: ['$GRCanvas'],
  gr_picture_ready: function(filePtr) {
    var entry = GRCanvas.pictures[UTF8ToString(filePtr)];
    return entry && entry.state === 'ready' ? 1 : 0;
  },

  // The first frame that drew pictures and missed none tells the page (Module.onWholeFrame):
  // the screen is complete, and the page may start what would compete with its loading.
  gr_end_frame__deps: ['$GRCanvas'],
  gr_end_frame: function() {
    if (GRCanvas.wholeFrameAt !== null || GRCanvas.frameMissed || GRCanvas.putOff || GRCanvas.framePictures === 0)
      return;
    GRCanvas.wholeFrameAt = performance.now();
    Module['wholeFrameAt'] = GRCanvas.wholeFrameAt;
    if (Module['onWholeFrame']) Module['onWholeFrame']();
  },

  gr_output_size__deps: ['$GRCanvas'],
  gr_output_size: function(w, h) {
    GRCanvas.fit();
    HEAP32[w >> 2] = GRCanvas.canvas.width;
    HEAP32[h >> 2] = GRCanvas.canvas.height;
  },

  gr_take_redraw__deps: ['$GRCanvas'],
  gr_take_redraw: function() {
    var wanted = GRCanvas.redraw || GRCanvas.fit();
    GRCanvas.redraw = false;
    return wanted ? 1 : 0;
  },

  gr_set_clip__deps: ['$GRCanvas'],
  gr_set_clip: function(on, x, y, w, h) {
    var ctx = GRCanvas.ctx;
    if (GRCanvas.clipped) ctx.restore();
    GRCanvas.clipped = !!on;
    if (!on) return;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  },

  gr_fill_rect__deps: ['$GRCanvas'],
  gr_fill_rect: function(x, y, w, h, r, g, b, a) {
    var ctx = GRCanvas.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) +
                    ',' + a + ')';
    ctx.fillRect(x, y, w, h);
  },

  // The picture file (under assets/) rasterised at w x h: its texture id, 0 while it loads,
  // -1 when it cannot load, -2 when this frame's time for rasterising is spent (the frame has
  // rasterised one picture at least).
  gr_picture__deps: ['$GRCanvas'],
  gr_picture: function(filePtr, w, h) {
    var file = UTF8ToString(filePtr);
    var entry = GRCanvas.pictures[file];
    if (!entry) {
      GRCanvas.loadPicture(file);
      GRCanvas.frameMissed = true;
      return 0;
    }
    if (entry.state === 'loading') {
      GRCanvas.frameMissed = true;
      return 0;
    }
    if (entry.state === 'failed') return -1;
    if (GRCanvas.rasterBudgetMs > 0 && GRCanvas.rasterMs > 0 && GRCanvas.rasterMs >= GRCanvas.rasterBudgetMs) {
      GRCanvas.putOff = true;
      return -2;
    }
    var started = performance.now();
    var c = GRCanvas.surface(w, h);
    c.getContext('2d').drawImage(entry.image, 0, 0, c.width, c.height);
    GRCanvas.rasterMs += Math.max(performance.now() - started, 0.01);
    return GRCanvas.store(c);
  },

  // Starts loading a picture so it is ready when it is first drawn.
  gr_prefetch_picture__deps: ['$GRCanvas'],
  gr_prefetch_picture: function(filePtr) {
    var file = UTF8ToString(filePtr);
    if (!GRCanvas.pictures[file]) GRCanvas.loadPicture(file);
  },

  // A texture of w x h RGBA pixels (a downloaded banner, decoded by the engine).
  gr_texture_from_rgba__deps: ['$GRCanvas'],
  gr_texture_from_rgba: function(rgba, w, h) {
    var c = GRCanvas.surface(w, h);
    var pixels = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + w * h * 4)), w, h);
    c.getContext('2d').putImageData(pixels, 0, 0);
    return GRCanvas.store(c);
  },

  // Decodes the PNG bytes in the background (the browser's decoder, off the main thread) and
  // answers ghostroom_picture_decoded(ticket, texture id), the id 0 when they do not decode.
  gr_decode_png__deps: ['$GRCanvas'],
  gr_decode_png: function(bytes, length, ticket) {
    var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: 'image/png'});
    var answer = function(id) {
      GRCanvas.decoding--;
      GRCanvas.loaded();
      _ghostroom_picture_decoded(ticket, id);
    };
    GRCanvas.decoding++;
    createImageBitmap(blob).then(function(bitmap) { answer(GRCanvas.store(bitmap)); },
                                 function() { answer(0); });
  },

  // Text laid out in a w x h box, white on transparent: id, or 0 while its fonts load.
  // Writes the size used, the line count and whether it overflowed to info[0..2].
  gr_text__deps: ['$GRCanvas', '$GRFonts', '$GRText'],
  gr_text: function(textPtr, familyPtr, langPtr, sizePx, hAlign, vAlign, wrap, lineSpacing, bestFit, minSizePx,
                    w, h, info) {
    var text = UTF8ToString(textPtr);
    var family = UTF8ToString(familyPtr);
    var lang = UTF8ToString(langPtr);
    if (!GRFonts.ready(family, lang, text)) {
      GRCanvas.frameMissed = true;
      return 0;
    }
    var c = GRCanvas.surface(w, h);
    var ctx = c.getContext('2d');
    var layout = GRText.layout(ctx, text, {
      family: family, lang: lang, size: sizePx, wrap: !!wrap, lineSpacing: lineSpacing,
      bestFit: !!bestFit, minSize: minSizePx
    }, w, h);
    GRText.draw(ctx, layout, {hAlign: hAlign, vAlign: vAlign, lang: lang}, w, h);
    HEAPF32[info >> 2] = layout.size;
    HEAPF32[(info >> 2) + 1] = layout.lines.length;
    HEAPF32[(info >> 2) + 2] = layout.overflow ? 1 : 0;
    return GRCanvas.store(c);
  },

  gr_texture_size__deps: ['$GRCanvas'],
  gr_texture_size: function(id, w, h) {
    var c = GRCanvas.textures[id];
    HEAP32[w >> 2] = c ? c.width : 0;
    HEAP32[h >> 2] = c ? c.height : 0;
  },

  gr_release__deps: ['$GRCanvas'],
  gr_release: function(id) {
    if (id <= 0 || !GRCanvas.textures[id]) return;
    var texture = GRCanvas.textures[id];
    if (texture.close) texture.close();  // hands the pixels back at once
    else texture.width = 0;
    GRCanvas.textures[id] = null;
    GRCanvas.dropTints(id);
    GRCanvas.freeIds.push(id);
  },

  // Draws texture `id` onto the parallelogram with corners p0 (top-left), p1 (top-right) and
  // p3 (bottom-left), multiplied by the colour.
  gr_draw__deps: ['$GRCanvas'],
  gr_draw: function(id, x0, y0, x1, y1, x3, y3, r, g, b, a) {
    var source = GRCanvas.textures[id];
    if (!source || a <= 0) return;
    GRCanvas.framePictures++;
    var w = source.width, h = source.height;
    var ri = Math.round(r * 255), gi = Math.round(g * 255), bi = Math.round(b * 255);
    if (ri !== 255 || gi !== 255 || bi !== 255) source = GRCanvas.tint(id, ri, gi, bi);
    var ctx = GRCanvas.ctx;
    var a = (x1 - x0) / w, b = (y1 - y0) / w, c = (x3 - x0) / h, d = (y3 - y0) / h;
    // A picture is rasterised at the size it is drawn: drawn upright at that size (within a
    // hundredth) it goes on whole pixels, which the canvas copies instead of resampling it.
    if (b === 0 && c === 0 && Math.abs(a - 1) < 0.01 && Math.abs(d - 1) < 0.01)
      ctx.setTransform(1, 0, 0, 1, Math.round(x0), Math.round(y0));
    else
      ctx.setTransform(a, b, c, d, x0, y0);
    ctx.globalAlpha = Math.min(1, a);
    ctx.drawImage(source, 0, 0);
    ctx.globalAlpha = 1;
  },

  // The part x, y, w, h of the canvas scaled to outW x outH (the browser's smoothing averages
  // what it shrinks), each channel kept to `bits` bits (spread over 0..255), as PNG bytes in
  // memory the engine frees, their length at *length; 0 when the page cannot encode it.
  gr_capture_png__deps: ['$GRCanvas', 'malloc'],
  gr_capture_png: function(x, y, w, h, outW, outH, bits, length) {
    var c = GRCanvas.surface(outW, outH);
    try {
      var ctx = c.getContext('2d', {alpha: false});
      ctx.imageSmoothingEnabled = true;
      ctx.imageSmoothingQuality = 'high';
      ctx.drawImage(GRCanvas.canvas, x, y, w, h, 0, 0, outW, outH);
      if (bits < 8) {
        var image = ctx.getImageData(0, 0, outW, outH), px = image.data, top = (1 << bits) - 1;
        for (var p = 0; p < px.length; p++)
          if ((p & 3) !== 3) px[p] = Math.round(Math.round(px[p] * top / 255) * 255 / top);
        ctx.putImageData(image, 0, 0);
      }
      var url = c.toDataURL('image/png');
      var bytes = atob(url.substring(url.indexOf(',') + 1));
      var out = _malloc(bytes.length);
      for (var i = 0; i < bytes.length; i++) HEAPU8[out + i] = bytes.charCodeAt(i);
      HEAP32[length >> 2] = bytes.length;
      return out;
    } catch (e) {
      return 0;
    } finally {
      c.width = 0;
    }
  },

  gr_read_pixel__deps: ['$GRCanvas'],
  gr_read_pixel: function(x, y, out) {
    var data = GRCanvas.ctx.getImageData(x, y, 1, 1).data;
    for (var i = 0; i < 4; i++) HEAPU8[out + i] = data[i];
  },
});
