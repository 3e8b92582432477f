// How busy the page's main thread is while the game shows a screen where nothing moves: the
// share of wall time spent in tasks (DevTools' TaskDuration) over a few seconds, on the
// first-load phone (390 x 844 at 3 device pixels, processor slowed 4 times), in the room's first
// view after a touch on the title's "New Game" (the title itself keeps its ghosts moving).
//   node tests/web/idle-loop.mjs [SITE] [--seconds N] [--cpu RATE] [--screenshot FILE]
import { parseArgs } from 'node:util';
import { SITE, startGame, withPhone } from './browser.mjs';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { seconds: { type: 'string', default: '5' }, cpu: { type: 'string', default: '4' },
    screenshot: { type: 'string' } },
});
const site = positionals[0] || SITE;
const seconds = Number(values.seconds);

const report = await withPhone(site, async ({ page, context }, url) => {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(values.cpu) });
  await cdp.send('Performance.enable');
  await startGame(page, url);
  await page.waitForFunction(() => Module.wholeFrameAt, null, { timeout: 60000 });
  await page.waitForTimeout(3000);  // the title's entrance settles
  await page.touchscreen.tap(195, 584);  // "New Game"
  await page.waitForTimeout(8000);  // the room opens and its pictures arrive
  if (values.screenshot) await page.screenshot({ path: values.screenshot });
  const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
  const taskBefore = await metric('TaskDuration');
  await page.waitForTimeout(seconds * 1000);
  const busy = (await metric('TaskDuration')) - taskBefore;
  return { seconds, cpuSlowdown: Number(values.cpu), busyShare: Number((busy / seconds).toFixed(4)) };
});
console.log(JSON.stringify(report));
