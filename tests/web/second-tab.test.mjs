// One saved game, one player: a second tab of the same browser on the game tells the player the
// game is open elsewhere and stays off the saved game; it starts once the first tab is closed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { SITE, command, startGame, withPhone } from './browser.mjs';

const KEY = 'ghostroom-store:/data/ghostroom.db';
const START = '/Canvas/TitleUIObj/TitleButtonObj/StartButton';

const storeEntry = (page) => page.evaluate((key) => localStorage.getItem(key), KEY);

test('a second tab says the game is open elsewhere, leaves the save alone and starts when the first closes',
  () => withPhone(SITE, async (phone, url) => {
    const { page: first, context } = phone;
    await startGame(first, url, { script: '-' });
    assert.deepEqual(await command(first, `tap-node ${START}`), { ok: true });
    await command(first, 'wait 3');
    assert.deepEqual(await command(first, 'store-set Probe int 7'), { ok: true });
    const saved = await storeEntry(first);
    assert.equal(JSON.parse(saved).values.Probe[1], 7);

    const second = await context.newPage();
    await second.goto(url + '?script=-');
    await second.waitForFunction(() => window.ghostroomRefused === true, null, { timeout: 60000 });
    assert.match(await second.textContent('#loading'), /already open in another tab/);
    await second.waitForTimeout(1000);
    assert.notEqual(await second.evaluate(() => window.ghostroomReady), true, 'the game did not start');
    assert.match((await command(second, 'state')).error, /not opened for automation/);
    assert.equal(await storeEntry(second), saved, 'the second tab wrote nothing');

    // The first tab plays on, and its saves still land.
    assert.deepEqual(await command(first, 'store-set Probe int 8'), { ok: true });
    assert.equal(JSON.parse(await storeEntry(second)).values.Probe[1], 8);

    await first.close();
    await second.waitForFunction(() => window.ghostroomReady === true, null, { timeout: 60000 });
    const { store } = await command(second, 'store');
    assert.equal(store.Probe, 8, 'the second tab plays the save the first one left');
  }));
