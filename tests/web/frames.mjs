// Frames and memory on a slow phone: the 390 x 844 phone at 3 device pixels with its processor
// slowed 4 times (DevTools' CPU throttling), the page running on its own animation frames as a
// player's does. The page is opened with "?script=live": its frames run the game in real time,
// touches are the browser's (page.touchscreen at the object's box, which the page's `rect`
// command gives), and commands only look at the game or seed its store.
//   node tests/web/frames.mjs candles [SITE] [--seconds N]   frames drawn a second and the main
//        thread's busy share with the three candles burning (their close view, the stand, the wall)
//   node tests/web/frames.mjs playthrough [SITE] [--tests EXE] [--device NAME]   the longest tasks
//        of the whole scripted playthrough (the native WholeGame test, its taps made touches and
//        its waits real time) and where they happened
//   node tests/web/frames.mjs memory [SITE]   the page process's memory in the room after New Game
//        and a lap round the five walls, and a blank canvas page's for comparison
// --screenshot DIR keeps a picture of each screen measured (candles, memory); --profile DIR a CPU
// profile of each candle view, for DevTools.
// Each takes --cpu RATE (4) and --runs N (1): every run on a fresh profile, then the medians.
// Prints one JSON line per run and one of the medians.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { parseArgs } from 'node:util';
import { SITE, openPhone, startGame, withPhone } from './browser.mjs';
import { serve } from './serve.mjs';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  strict: false,
  options: {
    seconds: { type: 'string', default: '5' },
    cpu: { type: 'string', default: '4' },
    runs: { type: 'string', default: '1' },
    tests: { type: 'string', default: new URL('../../build/ci/tests/integration_tests', import.meta.url).pathname },
    device: { type: 'string', default: 'English_1080x2340' },
    screenshot: { type: 'string' },  // a folder for a picture of each measured screen
    profile: { type: 'string' },  // a folder for a CPU profile of each candle view (DevTools' format)
    // The stand-in for the game binary that the playthrough starts (below), and its options.
    'as-game': { type: 'boolean' },
    site: { type: 'string' },
    report: { type: 'string' },
    'data-dir': { type: 'string' },
    'device-language': { type: 'string' },
  },
});
const [measure, sitePath] = positionals;
// The stand-in takes the game's command line, whose values it mostly ignores.
const site = values['as-game'] ? values.site : sitePath || SITE;
const cpu = Number(values.cpu);
const MiB = 1048576;
const PHONE = { width: 390, height: 844, ratio: 3 };
const WALLS = '/Canvas/Game/PanelWallCanvas';
const WALL4 = `${WALLS}/PanelWalls/PanelWall4/Screens`;
const START = '/Canvas/TitleUIObj/TitleButtonObj/StartButton';

// Watches the page from its first script on: the main thread's tasks over 50 ms (the
// browser's 'longtask' entries) and the game's own animation-frame callbacks, each timed.
const WATCH = `
  window.measured = { tasks: [], frames: [] };
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) measured.tasks.push({ at: e.startTime, ms: e.duration });
  }).observe({ type: 'longtask', buffered: true });
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((t) => {
    const start = performance.now();
    callback(t);
    const ms = performance.now() - start;
    if (ms > 50) measured.frames.push({ at: start, ms });
  });
`;

/// Runs one command in the live page and answers its parsed JSON.
async function ask(page, line) {
  return JSON.parse(await page.evaluate((l) => Module.ccall('ghostroom_command', 'string', ['string'], [l]), line));
}

/// The page's next `count` animation frames.
function frames(page, count) {
  return page.evaluate((n) => new Promise((done) => {
    const step = (left) => (left === 0 ? done() : requestAnimationFrame(() => step(left - 1)));
    step(n);
  }), count);
}

/// Touches an output pixel of the canvas, as a finger does, and lets two frames pass.
async function touch(page, x, y) {
  const at = await page.evaluate(([px, py]) => {
    const box = Module.canvas.getBoundingClientRect();
    return { x: box.left + (px * box.width) / Module.canvas.width, y: box.top + (py * box.height) / Module.canvas.height };
  }, [x, y]);
  await page.touchscreen.tap(at.x, at.y);
  await frames(page, 2);
}

/// Touches the centre of the object at `path`; answers the harness's error when it is not drawn.
async function touchNode(page, path) {
  const answer = await ask(page, `rect ${path}`);
  if (answer.error) return answer;
  const { x, y, w, h, drawn } = answer.rect;
  if (!drawn) return { error: `not shown: ${path}` };
  await touch(page, x + w / 2, y + h / 2);
  return { ok: true };
}

async function play(page, steps) {
  for (const step of steps) {
    const answer = typeof step === 'number' ? await page.waitForTimeout(step * 1000) : await touchNode(page, step);
    if (answer && answer.error) throw new Error(answer.error);
  }
}

async function openLive(page, url, options = {}) {
  await startGame(page, url, { script: 'live', ...options });
  await page.waitForFunction(() => Module.wholeFrameAt, null, { timeout: 120000 });
}

async function throttle(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  await cdp.send('Performance.enable');
  return cdp;
}

async function busyOver(page, cdp, seconds, profileFile) {
  if (profileFile) {
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.start');
  }
  const taskDuration = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const counters = () => page.evaluate(() => ({ drawn: Module._ghostroom_frames_drawn(), run: Module._ghostroom_frames_run() }));
  const [busyBefore, before] = [await taskDuration(), await counters()];
  const started = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const [busyAfter, after] = [await taskDuration(), await counters()];
  const elapsed = (Date.now() - started) / 1000;
  if (profileFile) writeFileSync(profileFile, JSON.stringify((await cdp.send('Profiler.stop')).profile));
  return { fps: round((after.drawn - before.drawn) / elapsed, 1), loopsPerSecond: round((after.run - before.run) / elapsed, 1),
    busyShare: round((busyAfter - busyBefore) / elapsed, 4) };
}

const round = (x, digits = 0) => Number(x.toFixed(digits));

// ---- candles ----

async function candles() {
  return withPhone(site, async ({ page, context, problems }, url) => {
    const cdp = await throttle(context, page);
    await openLive(page, url);
    // The match in the bar, as a player has it at the candles.
    await ask(page, 'store-set ItemInfo string 00000001000000000000');
    await ask(page, 'store-set Item1 int 7');
    await openLive(page, url);
    await ask(page, 'send UIController DispGamePlay');
    await play(page, [1, `${WALLS}/MoveButtons/LeftButton`, 1, '/Canvas/Game/ItemObj/Slot1', `${WALL4}/Screen410/Spot440`, 1,
      `${WALL4}/Screen440/Spot445`, 1, `${WALL4}/Screen445/Candle1`, `${WALL4}/Screen445/Candle3`,
      `${WALL4}/Screen445/Candle2`, 1, `${WALL4}/Screen445/BackButton`, 3]);
    const views = {};
    for (const [view, back] of [['446', `${WALL4}/Screen446/BackButton`], ['440', `${WALL4}/Screen440/BackButton`], ['410', null]]) {
      const flames = (await ask(page, 'tags CandleEffect')).tags.length;  // the stand's; none close up
      if (values.screenshot) await page.screenshot({ path: join(values.screenshot, `candles-${view}.png`) });
      const profileFile = values.profile ? join(values.profile, `candles-${view}.cpuprofile`) : null;
      views[view] = { flames, ...(await busyOver(page, cdp, Number(values.seconds), profileFile)) };
      if (back) await play(page, [back, 3]);
    }
    return { measure: 'candles', cpuSlowdown: cpu, seconds: Number(values.seconds), views, problems };
  }, PHONE);
}

// ---- the playthrough ----

async function playthrough() {
  const reportFile = join(mkdtempSync(join(tmpdir(), 'ghostroom-frames-')), 'report.json');
  const self = new URL(import.meta.url).pathname;
  const run = spawnSync(values.tests, [`--gtest_filter=Devices/WholeGame.*/${values.device}`], {
    env: { ...process.env, GHOSTROOM_GAME: `node '${self}' --as-game --site '${site}' --cpu ${cpu} --report '${reportFile}'` },
    encoding: 'utf8',
    maxBuffer: 64 * MiB,
  });
  const passed = run.status === 0 && /\[  PASSED  \] 1 test/.test(run.stdout);
  let report;
  try {
    report = JSON.parse(readFileSync(reportFile, 'utf8'));
  } catch {
    report = { error: 'the page wrote no report' };
  }
  rmSync(join(reportFile, '..'), { recursive: true, force: true });
  if (!passed) report.testOutput = run.stdout.split('\n').filter((l) => /Failure|FAILED|error|Expected|Which is/.test(l)).slice(0, 20);
  return { measure: 'playthrough', cpuSlowdown: cpu, device: values.device, testPassed: passed, ...report };
}

/// The step of the playthrough a moment `at` of the page falls in: the last command before it
/// (none while the page starts), and the screen the game was on before it and the first time
/// it was asked after it.
function placeOf(timeline, at) {
  const i = timeline.findLastIndex((s) => s.at <= at);
  const before = timeline.slice(0, i + 1).findLast((s) => s.screen !== undefined);
  const after = timeline.slice(i + 1).find((s) => s.screen !== undefined);
  return { after: i < 0 ? 'the page starting' : timeline[i].line, screenBefore: before ? before.screen : null,
    screenAfter: after ? after.screen : null };
}

const longestMs = (entries) => round(Math.max(0, ...entries.map((e) => e.ms)));

function longest(entries, timeline, limit) {
  return [...entries].sort((a, b) => b.ms - a.ms).slice(0, limit)
    .map((e) => ({ ms: round(e.ms), atSecond: round(e.at / 1000, 2), ...placeOf(timeline, e.at) }));
}

/// The tasks over 100 ms by the screen open after them: how many and the longest.
function byScreen(tasks, timeline) {
  const out = {};
  for (const t of tasks.filter((task) => task.ms > 100)) {
    const screen = placeOf(timeline, t.at).screenAfter;
    out[screen] = { count: (out[screen] || { count: 0 }).count + 1, longestMs: Math.max(round(t.ms), (out[screen] || { longestMs: 0 }).longestMs) };
  }
  return out;
}

/// What the page did from the touch on "New Game" until the player's first touch in the room.
function enteringTheRoom(tasks, timeline) {
  const start = timeline.findIndex((s) => s.line === `tap-node ${START}`);
  if (start < 0) return null;
  const next = timeline.slice(start + 1).find((s) => s.line.startsWith('tap-node '));
  const end = next ? next.at : Infinity;
  const during = tasks.filter((t) => t.at >= timeline[start].at && t.at < end);
  return { seconds: round((end - timeline[start].at) / 1000, 1), tasksOver50ms: during.length, longestTaskMs: longestMs(during),
    tasksOver100ms: during.filter((t) => t.ms > 100).map((t) => round(t.ms)) };
}

function summarise(measured, timeline) {
  const starting = measured.tasks.filter((t) => t.at < timeline[0].at);
  const played = measured.tasks.filter((t) => t.at >= timeline[0].at);
  return {
    seconds: round((timeline[timeline.length - 1].at - timeline[0].at) / 1000, 1),
    commands: timeline.length - 1,
    pageStart: { tasksOver50ms: starting.length, longestTaskMs: longestMs(starting) },
    tasksOver50ms: played.length,
    tasksOver100ms: played.filter((t) => t.ms > 100).length,
    longestTaskMs: longestMs(played),
    gameFramesOver100ms: measured.frames.filter((t) => t.at >= timeline[0].at && t.ms > 100).length,
    longestGameFrameMs: longestMs(measured.frames.filter((t) => t.at >= timeline[0].at)),
    enteringTheRoom: enteringTheRoom(measured.tasks, timeline),
    over100msByScreen: byScreen(played, timeline),
    longestTasks: longest(played, timeline, 15),
    longestGameFrames: longest(measured.frames, timeline, 10),
  };
}

// Commands that would run frames of their own next to the page's: a live run has none.
const FRAME_RUNNING = new Set(['type', 'erase', 'screenshot', 'storage-kept']);

/// Stands in for the game binary as tests/web/bridge.mjs does, but on a live page: `tap-node`
/// and `tap` become touches, `wait` and `frame` let real time and animation frames pass.
async function asGame() {
  const server = await serve(site);
  const phone = await openPhone({ profileDir: join(values['data-dir'], 'browser'), ...PHONE });
  const { page } = phone;
  await page.addInitScript(WATCH);
  await throttle(phone.context, page);
  const options = values['device-language'] ? { 'device-language': values['device-language'] } : {};
  await openLive(page, server.url, options);
  const timeline = [];
  const lines = createInterface({ input: process.stdin, terminal: false });
  for await (const line of lines) {
    const [word, ...args] = line.trim().split(/\s+/);
    const step = { line, at: await page.evaluate(() => performance.now()) };
    timeline.push(step);
    let answer;
    if (word === 'tap-node') answer = await touchNode(page, args.join(' '));
    else if (word === 'tap') answer = (await touch(page, Number(args[0]), Number(args[1])), { ok: true });
    else if (word === 'wait') answer = (await page.waitForTimeout(Number(args[0]) * 1000), { ok: true });
    else if (word === 'frame') answer = (await frames(page, Number(args[0] || 1)), { ok: true });
    else if (FRAME_RUNNING.has(word)) answer = { error: `${word} runs frames of its own, which a live run does not` };
    else answer = await ask(page, line);
    if (answer.state) step.screen = answer.state.nowScreenNo;
    process.stdout.write(JSON.stringify(answer) + '\n');
    if (word === 'quit') break;
  }
  timeline.push({ line: 'end', at: await page.evaluate(() => performance.now()) });
  const measured = await page.evaluate(() => measured);
  writeFileSync(values.report, JSON.stringify({ ...summarise(measured, timeline), problems: phone.problems }));
  await phone.context.close();
  await server.close();
}

// ---- memory ----

/// The resident memory of each process of the browser kept in `profileDir` (/proc/PID/status).
function processesOf(profileDir) {
  const all = spawnSync('ps', ['-eo', 'pid=,ppid=,args='], { encoding: 'utf8' }).stdout.split('\n')
    .map((l) => l.trim().match(/^(\d+)\s+(\d+)\s+(.*)$/)).filter(Boolean)
    .map(([, pid, ppid, args]) => ({ pid, ppid, args }));
  const browser = all.find((p) => p.args.includes(`--user-data-dir=${profileDir}`) && !p.args.includes('--type='));
  const ours = new Set([browser.pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of all) if (!ours.has(p.pid) && ours.has(p.ppid)) grew = ours.add(p.pid);
  }
  return all.filter((p) => ours.has(p.pid)).flatMap((p) => {
    let status;
    try {
      status = readFileSync(`/proc/${p.pid}/status`, 'utf8');
    } catch {
      return [];  // ended meanwhile
    }
    const mib = (name) => round(Number((status.match(new RegExp(`${name}:\\s+(\\d+) kB`)) || [0, 0])[1]) / 1024, 1);
    const type = (p.args.match(/--type=([\w-]+)/) || [null, 'browser'])[1];
    return [{ pid: p.pid, type, rssMiB: mib('VmRSS'), peakMiB: mib('VmHWM'), anonMiB: mib('RssAnon'),
      shmemMiB: mib('RssShmem') }];
  });
}

/// The process of the page's main frame, as the browser names it at the start of a trace.
async function pageProcessId(cdp) {
  const events = [];
  const collect = (e) => events.push(...e.value);
  cdp.on('Tracing.dataCollected', collect);
  const complete = new Promise((done) => cdp.once('Tracing.tracingComplete', done));
  await cdp.send('Tracing.start', { categories: 'disabled-by-default-devtools.timeline', transferMode: 'ReportEvents' });
  await cdp.send('Tracing.end');
  await complete;
  cdp.off('Tracing.dataCollected', collect);
  const started = events.find((e) => e.name === 'TracingStartedInBrowser');
  return String(started.args.data.frames.find((f) => !f.parent).processId);
}

async function memoryOf(page, cdp, profileDir) {
  const heap = (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'JSHeapTotalSize').value;
  const wasm = await page.evaluate(() => (typeof Module === 'object' && Module.HEAP8 ? Module.HEAP8.length : 0));
  const pid = await pageProcessId(cdp);
  const all = processesOf(profileDir);
  const renderer = all.find((p) => p.pid === pid);
  return { pageProcessMiB: renderer.rssMiB, pageProcessPeakMiB: renderer.peakMiB, pageProcessAnonMiB: renderer.anonMiB,
    pageProcessShmemMiB: renderer.shmemMiB,
    jsHeapMiB: round(heap / MiB, 1), wasmMemoryMiB: round(wasm / MiB, 1),
    processes: all.map((p) => ({ type: p.type, rssMiB: p.rssMiB, anonMiB: p.anonMiB, ...(p === renderer ? { page: true } : {}) })) };
}

const BLANK = `<!doctype html><meta name="viewport" content="width=device-width, initial-scale=1">
<body style="margin:0;background:#000"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas>
<script>const c = document.getElementById('c'); c.width = innerWidth * devicePixelRatio;
c.height = innerHeight * devicePixelRatio; const g = c.getContext('2d'); g.fillStyle = '#000';
g.fillRect(0, 0, c.width, c.height);</script>`;

async function memory() {
  const profileDir = mkdtempSync(join(tmpdir(), 'ghostroom-memory-'));
  const server = await serve(site);
  const phone = await openPhone({ profileDir, ...PHONE });
  try {
    const { page, context } = phone;
    const cdp = await throttle(context, page);
    await context.route('**/blank-canvas.html', (route) => route.fulfill({ contentType: 'text/html', body: BLANK }));
    await page.goto(`${server.url}blank-canvas.html`);
    await page.waitForTimeout(3000);
    const blank = await memoryOf(page, cdp, profileDir);
    await openLive(page, server.url);
    await play(page, [3, START, 4]);
    const lap = [];
    for (let wall = 0; wall < 5; ++wall) {
      await play(page, [`${WALLS}/MoveButtons/RightButton`, 2]);
      lap.push((await ask(page, 'state')).state.panelWallNo);
    }
    await page.waitForTimeout(3000);
    const room = { lap, ...(await memoryOf(page, cdp, profileDir)) };
    if (values.screenshot) await page.screenshot({ path: join(values.screenshot, 'memory-room.png') });
    return { measure: 'memory', cpuSlowdown: cpu, screen: '1170x2532', room, blankCanvasPage: blank, problems: phone.problems };
  } finally {
    await phone.context.close();
    await server.close();
    rmSync(profileDir, { recursive: true, force: true });
  }
}

// ---- runs and medians ----

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}

/// The medians of every number the runs share, keyed by its path ("views.446.fps").
function medians(reports) {
  const out = {};
  const walk = (value, path) => {
    if (Array.isArray(value)) return;
    if (value && typeof value === 'object') {
      for (const [k, v] of Object.entries(value)) walk(v, path ? `${path}.${k}` : k);
    } else if (typeof value === 'number') {
      const xs = reports.map((r) => path.split('.').reduce((o, k) => (o == null ? o : o[k]), r));
      if (xs.every((x) => typeof x === 'number')) out[path] = round(median(xs), 4);
    }
  };
  walk(reports[0], '');
  return out;
}

const MEASURES = { candles, playthrough, memory };

if (values['as-game']) {
  await asGame();
} else if (!MEASURES[measure]) {
  console.error(`usage: node tests/web/frames.mjs candles|playthrough|memory [SITE] [--runs N] [--cpu RATE]`);
  process.exit(2);
} else {
  const reports = [];
  for (let i = 0; i < Number(values.runs); ++i) {
    reports.push(await MEASURES[measure]());
    console.log(JSON.stringify(reports[reports.length - 1]));
  }
  if (reports.length > 1) console.log(JSON.stringify({ measure, runs: reports.length, medians: medians(reports) }));
}
