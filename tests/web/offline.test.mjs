// Installed to the home screen and played without a network: the service worker keeps every
// file of the site once the first visit installed it, and the page says how to install it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { SITE, command, startGame, withPhone } from './browser.mjs';

test('after one visit the game starts and plays offline', () => withPhone(SITE, async (phone, url) => {
  const { page, context } = phone;
  await startGame(page, url);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    return (await fetch(link.href)).json();
  });
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  assert.ok(manifest.icons.length > 0);
  // Installed: the worker is active and has stored the files it lists.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const stored = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('ghostroom-')));
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  for (const file of ['/ghostroom.wasm', '/ghostroom.data', '/assets/pictures/title/background.svg',
    '/assets/sounds/music_room.mp3', '/assets/fonts/NotoSans-Regular.woff2']) {
    assert.ok(stored.includes(file), `${file} is kept offline`);
  }

  await context.setOffline(true);
  const before = phone.problems.length;
  await startGame(page, url, { script: '-' });
  assert.deepEqual(await command(page, 'tap-node /Canvas/TitleUIObj/TitleButtonObj/StartButton'), { ok: true });
  await command(page, 'wait 3');
  assert.equal((await command(page, 'state')).state.saveGameOn, 1, 'a new game offline');
  await page.waitForTimeout(500);
  const pictureProblems = phone.problems.slice(before).filter((p) => /picture|font|clip/.test(p));
  assert.deepEqual(pictureProblems, [], 'every picture, font and sound came from the worker');
}));
