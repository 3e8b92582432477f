// What a phone downloads before the title shows: every request of the page (not the service
// worker's background copy of the site) until the title is drawn, with its size on the wire
// (gzip, as the loopback server sends it) and on disk. Prints a table and the totals as JSON.
//   node tests/web/first-load.mjs [build-web/site]
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { SITE, startGame, withPhone } from './browser.mjs';

const site = process.argv[2] || SITE;
const rows = await withPhone(site, async ({ page }, url) => {
  const seen = [];
  page.on('requestfinished', async (request) => {
    const path = new URL(request.url()).pathname;
    if (!request.url().startsWith(url)) return;
    const sizes = await request.sizes();
    seen.push({ path, wire: sizes.responseBodySize, disk: statSync(join(site, path === '/' ? 'index.html' : path)).size });
  });
  await startGame(page, url);
  await page.waitForTimeout(3000);  // the title's pictures and fonts arrive after the game starts
  return seen;
});
rows.sort((a, b) => b.wire - a.wire);
for (const r of rows) console.log(`${String(r.wire).padStart(9)} ${String(r.disk).padStart(9)}  ${r.path}`);
const total = rows.reduce((t, r) => ({ wire: t.wire + r.wire, disk: t.disk + r.disk }), { wire: 0, disk: 0 });
console.log(JSON.stringify({ requests: rows.length, ...total }));
