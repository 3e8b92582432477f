// Web Audio for the game's clips. Browsers let a page make sound only after the player
// touches it, so the audio context starts on the first touch, click or key; music asked for
// before that starts then, short sounds asked for before it are not heard.
// The clips are MP3 files (web-files.json's "soundFiles" says where each sound lies in its
// file): only the sound itself is played, and a loop turns exactly at its ends.
mergeInto(LibraryManager.library, {
  $GRAudio__deps: ['$FS'],
  $GRAudio__postset: 'GRAudio.init();' +
    // What the page hears, for its tests: the context's state and the voices sounding, and a
    // clip played as the game plays it, rendered off-line.
    'Module["audioState"] = function() { return {context: GRAudio.ctx ? GRAudio.ctx.state : "none", ' +
    'sounding: GRAudio.voices.filter(function(v) { return v && v.node; }).length}; };' +
    'Module["renderClip"] = GRAudio.render;',
  $GRAudio: {
    ctx: null,
    voices: [null],
    freeVoices: [],
    soundFiles: null,  // clip -> {file, rate, priming, start, samples}
    files: {},    // clip -> Promise of the file's bytes
    buffers: {},  // clip -> Promise of the decoded AudioBuffer

    init: function() {
      var unlock = function() {
        if (!GRAudio.ctx) {
          var Context = window.AudioContext || window.webkitAudioContext;
          if (!Context) return;
          GRAudio.ctx = new Context();
          GRAudio.voices.forEach(function(v) { if (v) GRAudio.connect(v); });
        }
        if (GRAudio.ctx.state !== 'running') GRAudio.ctx.resume();
        GRAudio.voices.forEach(function(v) {
          if (v && v.waiting) GRAudio.start(v, v.waiting);
        });
      };
      ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function(type) {
        window.addEventListener(type, unlock, {capture: true, passive: true});
      });
    },

    connect: function(voice) {
      voice.gainNode = GRAudio.ctx.createGain();
      voice.gainNode.gain.value = voice.gain;
      voice.gainNode.connect(GRAudio.ctx.destination);
    },

    soundFile: function(clip) {
      if (!GRAudio.soundFiles) {
        try {
          GRAudio.soundFiles = JSON.parse(FS.readFile('/assets/web-files.json', {encoding: 'utf8'})).soundFiles;
        } catch (e) {}
        GRAudio.soundFiles = GRAudio.soundFiles || {};
      }
      return GRAudio.soundFiles[clip];
    },

    bytes: function(clip) {
      if (!GRAudio.files[clip]) {
        var file = GRAudio.soundFile(clip);
        GRAudio.files[clip] = !file ? Promise.reject(new Error('no clip ' + clip)) :
          fetch('assets/' + file.file).then(function(response) {
            if (!response.ok) throw new Error('clip ' + clip + ': ' + response.status);
            return response.arrayBuffer();
          });
      }
      return GRAudio.files[clip];
    },

    decode: function(ctx, clip) {
      return GRAudio.bytes(clip).then(function(data) {
        return ctx.decodeAudioData(data.slice(0));
      });
    },

    buffer: function(clip) {
      if (!GRAudio.buffers[clip]) GRAudio.buffers[clip] = GRAudio.decode(GRAudio.ctx, clip);
      return GRAudio.buffers[clip];
    },

    // Where the sound lies in its decoded buffer, in seconds. A decoder that reads the encoder's
    // tag drops the samples it primed with; one that does not hands them over first.
    region: function(buffer, file) {
      var encoded = file.samples + 2 * file.start;
      var primed = buffer.duration > (encoded + file.priming / 2) / file.rate;
      var from = ((primed ? file.priming : 0) + file.start) / file.rate;
      return {from: from, to: from + file.samples / file.rate};
    },

    // A source node playing `clip`'s sound from `offset` seconds into it, looping when asked.
    source: function(ctx, clip, buffer, loop, offset) {
      var region = GRAudio.region(buffer, GRAudio.soundFile(clip));
      var node = ctx.createBufferSource();
      node.buffer = buffer;
      if (loop) {
        node.loop = true;
        node.loopStart = region.from;
        node.loopEnd = region.to;
        node.start(0, region.from);
      } else {
        node.start(0, region.from + offset, region.to - region.from - offset);
      }
      return node;
    },

    // Renders `clip` as a voice plays it for `seconds` at `rate` samples a second (looping when
    // asked) and answers the first channel's samples in each [from, to) of `windows`.
    render: function(clip, loop, seconds, rate, windows) {
      var ctx = new OfflineAudioContext(1, Math.ceil(seconds * rate), rate);
      return GRAudio.decode(ctx, clip).then(function(buffer) {
        GRAudio.source(ctx, clip, buffer, loop, 0).connect(ctx.destination);
        return ctx.startRendering();
      }).then(function(rendered) {
        var samples = rendered.getChannelData(0);
        return windows.map(function(w) { return Array.from(samples.subarray(w[0], w[1])); });
      });
    },

    halt: function(voice) {
      voice.token++;
      voice.waiting = null;
      if (voice.node) {
        try { voice.node.stop(); } catch (e) {}
        voice.node.disconnect();
        voice.node = null;
      }
    },

    // Starts a request once its clip is decoded; a short sound that arrives late is dropped,
    // so a tap's sound never plays seconds after the tap.
    start: function(voice, request) {
      voice.waiting = null;
      var token = voice.token;
      GRAudio.buffer(request.clip).then(function(buffer) {
        if (token !== voice.token) return;
        var late = (performance.now() - request.at) / 1000;
        var region = GRAudio.region(buffer, GRAudio.soundFile(request.clip));
        if (!request.loop && late > Math.min(0.5, region.to - region.from)) return;
        var node = GRAudio.source(GRAudio.ctx, request.clip, buffer, !!request.loop, request.loop ? 0 : late);
        node.connect(voice.gainNode);
        voice.node = node;
      }, function() {});
    },
  },

  au_create_voice__deps: ['$GRAudio'],
  au_create_voice: function() {
    var voice = {gain: 1, gainNode: null, node: null, token: 0, waiting: null};
    if (GRAudio.ctx) GRAudio.connect(voice);
    var id = GRAudio.freeVoices.length ? GRAudio.freeVoices.pop() : GRAudio.voices.length;
    GRAudio.voices[id] = voice;
    return id;
  },

  au_release_voice__deps: ['$GRAudio'],
  au_release_voice: function(id) {
    var voice = GRAudio.voices[id];
    if (!voice) return;
    GRAudio.halt(voice);
    if (voice.gainNode) voice.gainNode.disconnect();
    GRAudio.voices[id] = null;
    GRAudio.freeVoices.push(id);
  },

  au_play__deps: ['$GRAudio'],
  au_play: function(id, clipPtr, loop, gain) {
    var voice = GRAudio.voices[id];
    if (!voice) return;
    GRAudio.halt(voice);
    voice.gain = gain;
    var request = {clip: UTF8ToString(clipPtr), loop: loop, at: performance.now()};
    GRAudio.bytes(request.clip).catch(function() {});
    if (GRAudio.ctx && GRAudio.ctx.state === 'running') {
      voice.gainNode.gain.value = gain;
      GRAudio.start(voice, request);
    } else if (loop) {
      voice.waiting = request;
    }
  },

  au_stop__deps: ['$GRAudio'],
  au_stop: function(id) {
    var voice = GRAudio.voices[id];
    if (voice) GRAudio.halt(voice);
  },

  au_set_gain__deps: ['$GRAudio'],
  au_set_gain: function(id, gain) {
    var voice = GRAudio.voices[id];
    if (!voice) return;
    voice.gain = gain;
    if (voice.gainNode) voice.gainNode.gain.value = gain;
  },
});
