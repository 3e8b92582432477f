// Opening the site in Debian's Chromium as a phone would: a touch screen of the given size,
// the outside addresses of the game (switch file, banner) answered on the spot, since tests run
// without the internet, and every console error and page error collected.
import { chromium } from 'playwright-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { serve } from './serve.mjs';

export const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

/// A PNG of w x h pixels of one colour (the studio banner stand-in).
export function png(w, h, rgb = [90, 40, 110]) {
  const row = Buffer.concat([Buffer.from([0]), Buffer.from(Array.from({ length: w }, () => rgb).flat())]);
  return pngWithImageData(w, h, deflateSync(Buffer.concat(Array.from({ length: h }, () => row))));
}

/// A PNG of a w x h RGB header, well-formed chunks and `imageData` as its one IDAT chunk.
export function pngWithImageData(w, h, imageData) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type), data]);
    const out = Buffer.alloc(body.length + 8);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc(body), body.length + 4);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(w, 0);
  header.writeUInt32BE(h, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', imageData), chunk('IEND', Buffer.alloc(0))]);
}

/// What the game's server would answer: the line switch on, the studio banner.
export const OUTSIDE = {
  'LineControll.txt': { type: 'text/plain', body: '1' },
  'halvo_banner.png': { type: 'image/png', body: png(640, 100) },
};

/// The screen of `width` x `height` output pixels as CSS pixels and a device pixel ratio.
export function phoneOf(width, height) {
  for (const ratio of [3, 2]) {
    if (width % ratio === 0 && height % ratio === 0) return { width: width / ratio, height: height / ratio, ratio };
  }
  return { width, height, ratio: 1 };
}

/// A browser context kept in `profileDir` (its storage survives a restart, as a phone's does).
export async function openPhone({ profileDir, width = 390, height = 844, ratio = 3 }) {
  const context = await chromium.launchPersistentContext(profileDir, {
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--autoplay-policy=no-user-gesture-required'],
    viewport: { width, height },
    deviceScaleFactor: ratio,
    isMobile: true,
    hasTouch: true,
    serviceWorkers: 'allow',
  });
  const problems = [];
  const page = context.pages()[0] || (await context.newPage());
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await context.route((url) => !['127.0.0.1', 'localhost'].includes(url.hostname), (route) => {
    const name = new URL(route.request().url()).pathname.split('/').pop();
    const answer = OUTSIDE[name];
    if (!answer) return route.fulfill({ status: 404, body: '', headers: { 'Access-Control-Allow-Origin': '*' } });
    return route.fulfill({ status: 200, body: answer.body,
      headers: { 'Content-Type': answer.type, 'Access-Control-Allow-Origin': '*' } });
  });
  return { context, page, problems };
}

/// Opens the game at `url` with `options` as its command line and waits until it runs.
export async function startGame(page, url, options = {}) {
  const query = new URLSearchParams(options).toString().replace(/=(&|$)/g, '$1');
  await page.goto(url + (query ? `?${query}` : ''));
  await page.waitForFunction(() => window.ghostroomReady === true, null, { timeout: 60000 });
}

/// Runs one automation command in the page and returns its answer (parsed JSON). Requests the
/// game made and pictures the browser decodes finish first: the network is on loopback, and a
/// script should see their answers at once, as the headless game's canned network gives them,
/// not at some frame of the browser's choosing.
export async function command(page, line) {
  const answer = await page.evaluate(async (l) => {
    for (let tries = 0; Module.requestsInFlight() + Module.picturesDecoding() > 0 && tries < 2000; tries++) {
      await new Promise((settled) => setTimeout(settled, 5));
    }
    return Module.ccall('ghostroom_command', 'string', ['string'], [l]);
  }, line);
  return JSON.parse(answer);
}

/// Serves `site`, opens a phone on a fresh profile, runs `play(phone, url)`, and cleans up.
export async function withPhone(site, play, screen = { width: 390, height: 844, ratio: 3 }) {
  const profileDir = mkdtempSync(join(tmpdir(), 'ghostroom-phone-'));
  const server = await serve(site);
  const phone = await openPhone({ profileDir, ...screen });
  try {
    return await play(phone, server.url);
  } finally {
    await phone.context.close();
    await server.close();
    rmSync(profileDir, { recursive: true, force: true });
  }
}

/// The site the tests play: GHOSTROOM_SITE, or the web preset's.
export const SITE = process.env.GHOSTROOM_SITE || new URL('../../build-web/site', import.meta.url).pathname;
