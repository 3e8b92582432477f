// The saved game in the browser's storage: what the page finds there decides what the game
// does, and a save it could not read is never written over.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { SITE, command, startGame, withPhone } from './browser.mjs';

const KEY = 'ghostroom-store:/data/ghostroom.db';
const START = '/Canvas/TitleUIObj/TitleButtonObj/StartButton';

/// Every entry of the page's local storage whose key starts with the store's.
const storeEntries = (page) => page.evaluate((key) => Object.fromEntries(
  Object.keys(localStorage).filter((k) => k.startsWith(key)).map((k) => [k, localStorage.getItem(k)])), KEY);

async function newGame(page) {
  assert.deepEqual(await command(page, `tap-node ${START}`), { ok: true });
  await command(page, 'wait 3');
}

const cases = [
  {
    name: 'a damaged entry is kept aside and a new save starts',
    before: (key) => localStorage.setItem(key, 'not a store {'),
    error: /damaged.*kept it as/,
    check: (entries) => {
      const aside = Object.keys(entries).filter((k) => k.startsWith(KEY + '.broken-'));
      assert.equal(aside.length, 1, 'one entry kept aside');
      assert.equal(entries[aside[0]], 'not a store {', 'kept as it was');
      assert.equal(JSON.parse(entries[KEY]).values.SaveGameOn[1], 1, 'the new game is saved');
    },
  },
  {
    name: 'a save of a newer version is left alone and the game runs in memory',
    before: (key) => localStorage.setItem(key, JSON.stringify({ format: 99, values: { SaveGameOn: ['i', 1] } })),
    error: /newer version.*running in memory/,
    check: (entries) => {
      assert.deepEqual(Object.keys(entries), [KEY]);
      assert.equal(JSON.parse(entries[KEY]).format, 99, 'not written over');
    },
  },
  {
    name: 'a full storage fails the save, which is reported, and play goes on',
    before: () => {
      const chunk = 'x'.repeat(256 * 1024);
      try {
        for (let i = 0; ; i++) localStorage.setItem('filler-' + i, chunk);
      } catch (e) { /* full */ }
      try {
        for (let i = 0; ; i++) localStorage.setItem('small-' + i, 'x'.repeat(64));
      } catch (e) { /* full to the last bytes */ }
    },
    error: /saving .* failed: QuotaExceededError/,
    check: (entries) => assert.deepEqual(entries, {}, 'nothing half written'),
  },
];

for (const c of cases) {
  test(c.name, () => withPhone(SITE, async (phone, url) => {
    const { page } = phone;
    await page.goto(url + 'manifest.webmanifest');  // the site's origin, before the game runs
    await page.evaluate(c.before, KEY);
    await startGame(page, url, { script: '-' });
    await newGame(page);
    const { state } = await command(page, 'state');
    assert.equal(state.saveGameOn, 1, 'the game plays');
    const errors = phone.problems.join('\n');
    assert.match(errors, c.error);
    c.check(await storeEntries(page));
  }));
}

test('every step is in the storage when the save returns, so a reload loses none', () => withPhone(SITE, async (phone, url) => {
  const { page } = phone;
  await startGame(page, url, { script: '-' });
  await newGame(page);
  for (let value = 1; value <= 20; value++) {
    assert.deepEqual(await command(page, `store-set Probe int ${value}`), { ok: true });
    const stored = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), KEY));
    assert.deepEqual(stored.values.Probe, ['i', value], 'written through before the command answered');
  }
  await page.reload();
  await page.waitForFunction(() => window.ghostroomReady === true);
  assert.equal((await command(page, 'store')).store.Probe, 20);
  assert.deepEqual(phone.problems, []);
}));
