// Web Audio for the game's clips. Browsers let a page make sound only after the player
// touches it, so the audio context starts on the first touch, click or key; music asked for
// before that starts then, short sounds asked for before it are not heard.
mergeInto(LibraryManager.library, {
  $GRAudio__postset: 'GRAudio.init();' +
    // What the page hears, for its tests: the context's state and the voices sounding.
    'Module["audioState"] = function() { return {context: GRAudio.ctx ? GRAudio.ctx.state : "none", ' +
    'sounding: GRAudio.voices.filter(function(v) { return v && v.node; }).length}; };',
  $GRAudio: {
    ctx: null,
    voices: [null],
    freeVoices: [],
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

    bytes: function(clip) {
      if (!GRAudio.files[clip]) {
        GRAudio.files[clip] = fetch('assets/sounds/' + clip + '.wav').then(function(response) {
          if (!response.ok) throw new Error('clip ' + clip + ': ' + response.status);
          return response.arrayBuffer();
        });
      }
      return GRAudio.files[clip];
    },

    buffer: function(clip) {
      if (!GRAudio.buffers[clip]) {
        GRAudio.buffers[clip] = GRAudio.bytes(clip).then(function(data) {
          return GRAudio.ctx.decodeAudioData(data.slice(0));
        });
      }
      return GRAudio.buffers[clip];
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
        if (!request.loop && late > Math.min(0.5, buffer.duration)) return;
        var node = GRAudio.ctx.createBufferSource();
        node.buffer = buffer;
        node.loop = !!request.loop;
        node.connect(voice.gainNode);
        node.start(0, request.loop ? 0 : Math.min(late, buffer.duration));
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
