// A static server for the site on loopback, as a web host would serve it: the right types, the
// brotli or gzip file the build wrote beside each file when the browser accepts it (gzip made on
// the spot for a file without one), no caching headers (the service worker keeps the files).
// With a `link`, every response crosses one slow link: each waits the link's latency, then all
// that are under way share its bandwidth, as the requests of one phone on one network do.
// Used by the browser tests; `node tests/web/serve.mjs build-web/site 8080 [HOST]` serves by hand.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.wav': 'audio/wav', '.mp3': 'audio/mpeg', '.ttf': 'font/ttf', '.otf': 'font/otf',
  '.woff2': 'font/woff2', '.data': 'application/octet-stream',
};
const COMPRESSIBLE = new Set(['.html', '.js', '.wasm', '.json', '.webmanifest', '.svg', '.data', '.ttf', '.otf']);
const PRECOMPRESSED = [{ encoding: 'br', suffix: '.br' }, { encoding: 'gzip', suffix: '.gz' }];

/// The body to send for `file` and its encoding: the precompressed file the browser accepts, else
/// gzip made now for a compressible type, else the file as it is.
async function bodyFor(file, acceptEncoding) {
  const accepted = (encoding) => new RegExp(`\\b${encoding}\\b`).test(acceptEncoding);
  for (const { encoding, suffix } of PRECOMPRESSED) {
    if (!accepted(encoding)) continue;
    try {
      return { body: await readFile(file + suffix), encoding };
    } catch {
      // no such file beside it: try the next
    }
  }
  const body = await readFile(file);
  if (COMPRESSIBLE.has(extname(file)) && accepted('gzip')) return { body: gzipSync(body, { level: 9 }), encoding: 'gzip' };
  return { body, encoding: null };
}

/// One link that every response crosses: `latencyMs` before a response's first byte, then
/// `bytesPerSecond` shared evenly among the responses under way.
export function slowLink({ bytesPerSecond, latencyMs }) {
  const tickMs = 10;
  const sending = new Set();
  let timer = null;
  const tick = () => {
    let budget = (bytesPerSecond * tickMs) / 1000;
    while (budget >= 1 && sending.size > 0) {
      const share = Math.max(1, Math.floor(budget / sending.size));
      for (const stream of [...sending]) {
        const piece = Math.min(share, stream.body.length - stream.sent, Math.floor(budget));
        if (piece <= 0) break;
        stream.response.write(stream.body.subarray(stream.sent, stream.sent + piece));
        stream.sent += piece;
        budget -= piece;
        if (stream.sent === stream.body.length) {
          sending.delete(stream);
          stream.response.end();
        }
      }
    }
    if (sending.size === 0) {
      clearInterval(timer);
      timer = null;
    }
  };
  return {
    send(response, status, headers, body) {
      setTimeout(() => {
        response.writeHead(status, headers);
        if (body.length === 0) return response.end();
        sending.add({ response, body, sent: 0 });
        timer ??= setInterval(tick, tickMs);
      }, latencyMs);
    },
  };
}

/// Serves `root` on `host` (loopback unless told), through `link` when one is given, and tells
/// `onSent` of each file sent ({path, bytes, encoding, askedAt, finishedAt}); resolves to {url, close}.
export function serve(root, port = 0, host = '127.0.0.1', link = null, onSent = null) {
  const base = resolve(root);
  const server = createServer(async (request, response) => {
    const askedAt = Date.now();
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      let file = normalize(join(base, path));
      if (file !== base && !file.startsWith(base + sep)) throw new Error('outside the site');
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      const { body, encoding } = await bodyFor(file, request.headers['accept-encoding'] || '');
      const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Content-Length': body.length };
      if (encoding) {
        headers['Content-Encoding'] = encoding;
        headers.Vary = 'Accept-Encoding';
      }
      if (onSent) response.on('finish', () => onSent({ path, bytes: body.length, encoding, askedAt, finishedAt: Date.now() }));
      if (link) return link.send(response, 200, headers, body);
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  return new Promise((done) => server.listen(port, host, () => done({
    url: `http://${host === '0.0.0.0' ? '127.0.0.1' : host}:${server.address().port}/`,
    close: () => new Promise((closed) => {
      server.closeAllConnections();
      server.close(closed);
    }),
  })));
}

if (process.argv[1] && import.meta.url.endsWith(process.argv[1].split(sep).pop())) {
  const [root = 'build-web/site', port = '8080', host = '127.0.0.1'] = process.argv.slice(2);
  serve(root, Number(port), host).then(({ url }) => console.log(`serving ${root} at ${url}`));
}
