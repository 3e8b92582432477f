// How long a phone waits for a complete title, on its first visit and on a visit once the site
// is installed, and what crosses the network before it. The phone is a 390 x 844 screen at 3
// device pixels with its processor slowed 4 times (DevTools' CPU throttling); the site is
// served through one slow link that every request shares, the service worker's too (by default
// the slow 3G of DevTools: 2,000 ms before each answer, 50,000 bytes a second).
// "Complete" is the first frame that drew the title's pictures and texts with none missing.
//   node tests/web/first-load.mjs [SITE] [--latency MS] [--bytes-per-second N] [--cpu RATE]
//                                [--screenshot FILE] [--first-only]
// (--first-only: the first visit alone, without waiting minutes for the install.)
// Prints the requests of the first visit until the title was complete (size on the wire and on
// disk, when each was asked for and done, in seconds from the navigation), then the totals as JSON.
import { statSync } from 'node:fs';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { SITE, openPhone } from './browser.mjs';
import { serve, slowLink } from './serve.mjs';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    latency: { type: 'string', default: '2000' },
    'bytes-per-second': { type: 'string', default: '50000' },
    cpu: { type: 'string', default: '4' },
    screenshot: { type: 'string' },
    'first-only': { type: 'boolean', default: false },
  },
});
const site = positionals[0] || SITE;
const installWaitMs = 15 * 60 * 1000;  // once the first title is complete

function diskSize(path) {
  try {
    return statSync(join(site, path === '/' ? 'index.html' : path)).size;
  } catch {
    return 0;
  }
}

/// Opens the page and answers the milliseconds from the navigation to the first complete frame.
async function visit(page, url) {
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForFunction(() => typeof Module === 'object' && Module.wholeFrameAt, null,
    { timeout: 5 * 60 * 1000, polling: 100 });
  return page.evaluate(() => Module.wholeFrameAt);
}

/// Waits until the service worker is active, which it is once it holds every file it keeps;
/// false when it is not within the wait.
async function installed(page) {
  const until = Date.now() + installWaitMs;
  while (Date.now() < until) {
    const active = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return !!(registration && registration.active && registration.active.state === 'activated');
    });
    if (active) return true;
    await page.waitForTimeout(500);
  }
  return false;
}

const sent = [];
const link = slowLink({ latencyMs: Number(values.latency), bytesPerSecond: Number(values['bytes-per-second']) });
const server = await serve(site, 0, '127.0.0.1', link, (entry) => sent.push(entry));
const profileDir = mkdtempSync(join(tmpdir(), 'ghostroom-first-load-'));
const phone = await openPhone({ profileDir });
let report;
try {
  const { page } = phone;
  const cdp = await phone.context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(values.cpu) });

  const firstStart = Date.now();
  const firstMs = await visit(page, server.url);
  if (values.screenshot) await page.screenshot({ path: values.screenshot });
  const beforeTitle = sent.filter((r) => r.finishedAt <= firstStart + firstMs);
  // When the server got each request and when its last byte left, from the navigation: a file
  // asked for only once another arrived costs a round trip more.
  const at = (ms) => ((ms - firstStart) / 1000).toFixed(2).padStart(6);
  console.log('    bytes      disk enc  asked    done  file');
  for (const r of [...beforeTitle].sort((a, b) => b.bytes - a.bytes)) {
    console.log(`${String(r.bytes).padStart(9)} ${String(diskSize(r.path)).padStart(9)} ${(r.encoding || '').padEnd(4)} ${at(r.askedAt)} ${at(r.finishedAt)}  ${r.path}`);
  }
  const sum = (rows, size) => rows.reduce((total, r) => total + size(r), 0);
  report = {
    link: { latencyMs: Number(values.latency), bytesPerSecond: Number(values['bytes-per-second']) },
    cpuSlowdown: Number(values.cpu),
    firstVisit: { titleMs: Math.round(firstMs), requests: beforeTitle.length, wire: sum(beforeTitle, (r) => r.bytes),
      disk: sum(beforeTitle, (r) => diskSize(r.path)) },
  };
  if (values['first-only']) {
    // the install and the returning visit are not measured
  } else if (await installed(page)) {
    const firstVisitRequests = sent.length;
    report.installed = { afterMs: Date.now() - firstStart, requests: firstVisitRequests,
      wire: sum(sent, (r) => r.bytes) };
    const returnStart = Date.now();
    const returningMs = await visit(page, server.url);
    const returning = sent.slice(firstVisitRequests).filter((r) => r.finishedAt <= returnStart + returningMs);
    report.returningVisit = { titleMs: Math.round(returningMs), requests: returning.length,
      wire: sum(returning, (r) => r.bytes) };
  } else {
    report.installed = { afterMs: null, requests: sent.length, wire: sum(sent, (r) => r.bytes),
      note: `not installed ${installWaitMs / 60000} min after the first title` };
  }
} finally {
  await phone.context.close();
  await server.close();
  rmSync(profileDir, { recursive: true, force: true });
}
console.log(JSON.stringify(report));
