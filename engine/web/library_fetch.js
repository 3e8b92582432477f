// HTTP GET through the page's fetch, with the limits of the native client: a time limit for
// the whole request, a cap on the body (read as it arrives, so a huge body is never held),
// redirects followed by the browser but refused when they change the scheme, host or port.
mergeInto(LibraryManager.library, {
  // The automation page asks it, so a script sees answers as soon as the network gave them.
  $GRFetch__postset: 'Module["requestsInFlight"] = function() { return Object.keys(GRFetch.running).length; };',
  $GRFetch: {
    next: 1,
    running: {},  // id -> AbortController

    // Scheme, host and port of an http(s) address (the port filled in when implied), or null.
    origin: function(url) {
      try {
        var u = new URL(url, window.location.href);
        if (u.protocol !== 'http:' && u.protocol !== 'https:') return null;
        return {scheme: u.protocol, host: u.hostname, port: u.port || (u.protocol === 'https:' ? '443' : '80')};
      } catch (e) {
        return null;
      }
    },

    redirectRefusal: function(from, to) {
      if (!to) return 'redirect outside http';
      if (to.host !== from.host) return 'redirect to another host';
      if (to.scheme !== from.scheme) return 'redirect to another scheme';
      if (to.port !== from.port) return 'redirect to another port';
      return null;
    },

    finish: function(id, status, error, bytes) {
      if (!(id in GRFetch.running)) return;
      delete GRFetch.running[id];
      var errorPtr = 0, body = 0, length = bytes ? bytes.length : 0;
      if (error) {
        var size = lengthBytesUTF8(error) + 1;
        errorPtr = _malloc(size);
        stringToUTF8(error, errorPtr, size);
      }
      if (length) {
        body = _malloc(length);
        HEAPU8.set(bytes, body);
      }
      _ghostroom_http_finished(id, status, errorPtr, body, length);
      _ghostroom_wake();
      if (errorPtr) _free(errorPtr);
      if (body) _free(body);
    },

    readCapped: function(response, cap) {
      var declared = Number(response.headers.get('Content-Length'));
      if (cap && declared > cap) return Promise.reject(new Error('too large'));
      if (!response.body) {
        return response.arrayBuffer().then(function(buffer) {
          if (cap && buffer.byteLength > cap) throw new Error('too large');
          return new Uint8Array(buffer);
        });
      }
      var reader = response.body.getReader();
      var chunks = [], total = 0;
      var pump = function() {
        return reader.read().then(function(part) {
          if (part.done) {
            var out = new Uint8Array(total), at = 0;
            chunks.forEach(function(c) { out.set(c, at); at += c.length; });
            return out;
          }
          total += part.value.length;
          if (cap && total > cap) {
            reader.cancel();
            throw new Error('too large');
          }
          chunks.push(part.value);
          return pump();
        });
      };
      return pump();
    },
  },

  http_fetch__deps: ['$GRFetch', 'malloc', 'free'],
  http_fetch: function(urlPtr, connectTimeoutMs, totalTimeoutMs, maxBodyBytes) {
    var id = GRFetch.next++;
    var url = UTF8ToString(urlPtr);
    var controller = new AbortController();
    GRFetch.running[id] = controller;
    var origin = GRFetch.origin(url);
    if (!origin) {
      setTimeout(function() { GRFetch.finish(id, 0, 'not an http(s) address', null); }, 0);
      return id;
    }
    var timedOut = false;
    var timer = setTimeout(function() {
      timedOut = true;
      controller.abort();
    }, totalTimeoutMs);
    var status = 0;
    fetch(url, {signal: controller.signal, credentials: 'omit', cache: 'no-store', redirect: 'follow'})
      .then(function(response) {
        status = response.status;
        var refusal = response.redirected && GRFetch.redirectRefusal(origin, GRFetch.origin(response.url));
        if (refusal) throw new Error(refusal);
        return GRFetch.readCapped(response, maxBodyBytes);
      })
      .then(function(bytes) {
        clearTimeout(timer);
        GRFetch.finish(id, status, null, bytes);
      }, function(error) {
        clearTimeout(timer);
        var why = timedOut ? 'timeout' : (error && error.message) || String(error);
        if (why === 'Failed to fetch') why = 'no connection';
        GRFetch.finish(id, status, why, null);
      });
    return id;
  },

  http_cancel__deps: ['$GRFetch'],
  http_cancel: function(id) {
    var controller = GRFetch.running[id];
    delete GRFetch.running[id];
    if (controller) controller.abort();
  },
});
