// A static server for the site on loopback, as a web host would serve it: the right types,
// gzip when the browser accepts it, no caching headers (the service worker keeps the files).
// Used by the browser tests; `node tests/web/serve.mjs build-web/site 8080 [HOST]` serves by hand.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.wav': 'audio/wav', '.ttf': 'font/ttf', '.otf': 'font/otf',
  '.data': 'application/octet-stream',
};
const COMPRESSIBLE = new Set(['.html', '.js', '.wasm', '.json', '.webmanifest', '.svg', '.data', '.ttf', '.otf']);

/// Serves `root` on `host` (loopback unless told); resolves to {url, close}.
export function serve(root, port = 0, host = '127.0.0.1') {
  const base = resolve(root);
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      let file = normalize(join(base, path));
      if (file !== base && !file.startsWith(base + sep)) throw new Error('outside the site');
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      let body = await readFile(file);
      const type = extname(file);
      const headers = { 'Content-Type': TYPES[type] || 'application/octet-stream' };
      if (COMPRESSIBLE.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        body = gzipSync(body, { level: 9 });
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  return new Promise((done) => server.listen(port, host, () => done({
    url: `http://${host === '0.0.0.0' ? '127.0.0.1' : host}:${server.address().port}/`,
    close: () => new Promise((closed) => server.close(closed)),
  })));
}

if (process.argv[1] && import.meta.url.endsWith(process.argv[1].split(sep).pop())) {
  const [root = 'build-web/site', port = '8080', host = '127.0.0.1'] = process.argv.slice(2);
  serve(root, Number(port), host).then(({ url }) => console.log(`serving ${root} at ${url}`));
}
