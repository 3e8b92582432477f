// Where a returning visit's time goes. The site is installed first (served on loopback at full
// speed, not measured), then one visit at 4x CPU with nothing from the network is recorded:
//   node tests/web/returning-visit.mjs [SITE] [--cpu RATE] [--profile]
// prints the time to the complete title, then the page's longest pieces of work in order, timed
// from the recording's start just before the navigation (DevTools' trace: script, frames,
// commits), or with --profile the functions that took the most time (DevTools' sampling
// profiler; wasm functions have names in a build linked with --profiling-funcs).
import { parseArgs } from 'node:util';
import { SITE, withPhone } from './browser.mjs';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { cpu: { type: 'string', default: '4' }, profile: { type: 'boolean', default: false } },
});
const longestMs = 20;

async function install(page, url) {
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForFunction(() => typeof Module === 'object' && Module.wholeFrameAt, null, { timeout: 60000 });
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return !!(registration && registration.active && registration.active.state === 'activated');
  }, null, { timeout: 5 * 60 * 1000, polling: 500 });
}

async function visit(page, url) {
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForFunction(() => typeof Module === 'object' && Module.wholeFrameAt, null, { timeout: 60000, polling: 50 });
  return page.evaluate(() => Module.wholeFrameAt);
}

/// The trace's complete events on the page's main thread longer than `longestMs`, in order.
async function traced(cdp, page, url) {
  const events = [];
  cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
  const complete = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
  await cdp.send('Tracing.start', { categories: 'devtools.timeline,disabled-by-default-devtools.timeline,v8,v8.wasm', transferMode: 'ReportEvents' });
  const titleMs = await visit(page, url);
  await cdp.send('Tracing.end');
  await complete;
  const start = Math.min(...events.filter((e) => e.name === 'TracingStartedInBrowser').map((e) => e.ts));
  const main = new Set(events.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain').map((e) => e.tid));
  const rows = events.filter((e) => e.ph === 'X' && main.has(e.tid) && e.dur > longestMs * 1000 && e.name !== 'RunTask')
    .sort((a, b) => a.ts - b.ts)
    .map((e) => `${((e.ts - start) / 1000).toFixed(0).padStart(6)} ms ${(e.dur / 1000).toFixed(1).padStart(7)} ms  ${e.name}`);
  return { titleMs, rows };
}

/// The sampling profile's functions by the time spent in them and below them.
async function profiled(cdp, page, url) {
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
  await cdp.send('Profiler.start');
  const titleMs = await visit(page, url);
  const { profile } = await cdp.send('Profiler.stop');
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parentOf = new Map();
  for (const n of profile.nodes) for (const child of n.children || []) parentOf.set(child, n.id);
  const nameOf = (n) => n.callFrame.functionName || `(${n.callFrame.url.split('/').pop()}:${n.callFrame.lineNumber})`;
  const total = new Map();
  profile.samples.forEach((id, i) => {
    const ms = (profile.timeDeltas[i + 1] || 0) / 1000;
    const seen = new Set();
    for (let at = id; at !== undefined; at = parentOf.get(at)) seen.add(nameOf(byId.get(at)));
    for (const name of seen) total.set(name, (total.get(name) || 0) + ms);
  });
  const rows = [...total.entries()].sort((a, b) => b[1] - a[1]).slice(0, 50)
    .map(([name, ms]) => `${ms.toFixed(1).padStart(8)} ms  ${name.slice(0, 140)}`);
  return { titleMs, rows };
}

const site = positionals[0] || SITE;
await withPhone(site, async ({ context, page }, url) => {
  await install(page, url);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(values.cpu) });
  const { titleMs, rows } = values.profile ? await profiled(cdp, page, url) : await traced(cdp, page, url);
  console.log(`complete title ${Math.round(titleMs)} ms after the navigation`);
  for (const row of rows) console.log(row);
});
