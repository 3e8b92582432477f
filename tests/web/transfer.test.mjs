// Carrying a game between browsers: the browser is asked once to keep the saved game once the
// player has something to lose, and its answer is kept; a code copied in one browser and typed
// into the page's field in another loads the same game there.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { SITE, command, startGame, withPhone } from './browser.mjs';

const KEY = 'ghostroom-store:/data/ghostroom.db';
const START = '/Canvas/TitleUIObj/TitleButtonObj/StartButton';
const CONTINUE = '/Canvas/TitleUIObj/TitleButtonObj/LoadButton';
const UI = '/Canvas/UILayer';

async function ask(page, line) {
  const answer = await command(page, line);
  assert.ok(!answer.error, `${line} -> ${answer.error}`);
  return answer;
}

async function newGame(page) {
  await ask(page, `tap-node ${START}`);
  await ask(page, 'wait 3');
}

/// Progress as the room's controller makes it: `GetItem 1`, `SaveEventInfo 2`.
async function progress(page, request) {
  const answer = await ask(page, `send GameController ${request}`);
  assert.equal(answer.delivered, true, `${request} reached the game`);
}

/// navigator.storage.persist() answering `kept`, counting its calls in window.persistCalls.
function stubPersist(page, kept) {
  return page.addInitScript((answer) => {
    window.persistCalls = 0;
    navigator.storage.persist = () => {
      window.persistCalls += 1;
      return Promise.resolve(answer);
    };
  }, kept);
}

const storedValues = async (page) => JSON.parse(await page.evaluate((key) => localStorage.getItem(key), KEY)).values;

for (const kept of [true, false]) {
  test(`the browser is asked once to keep the saved game, and "${kept}" is kept`, () => withPhone(SITE, async (phone, url) => {
    const { page } = phone;
    await stubPersist(page, kept);
    await startGame(page, url, { script: '-' });
    await newGame(page);
    assert.equal(await page.evaluate(() => window.persistCalls), 0, 'a new game has nothing to lose yet');

    await progress(page, 'GetItem 1');
    await ask(page, 'frame 2');
    assert.equal(await page.evaluate(() => window.persistCalls), 1, 'the first item found asks');
    assert.deepEqual((await storedValues(page)).StorageKept, ['i', kept ? 1 : 0], 'the answer is saved');
    await progress(page, 'SaveEventInfo 1');
    await progress(page, 'GetItem 2');
    await ask(page, 'frame 2');
    assert.equal(await page.evaluate(() => window.persistCalls), 1, 'asked only once');

    await page.reload();
    await page.waitForFunction(() => window.ghostroomReady === true);
    await ask(page, `tap-node ${CONTINUE}`);
    await ask(page, 'wait 3');
    await progress(page, 'GetItem 3');
    await ask(page, 'frame 2');
    assert.equal(await page.evaluate(() => window.persistCalls), 0, 'never asked again once answered');
    assert.equal((await ask(page, 'store')).store.StorageKept, kept ? 1 : 0);
    assert.deepEqual(phone.problems, []);
  }));
}

async function openTransfer(page, button) {
  await ask(page, 'send UIController DispMenuBoard');
  await ask(page, 'wait 0.5');
  await ask(page, `tap-node ${UI}/MenuBoard/TransferButton`);
  await ask(page, 'wait 0.5');
  await ask(page, `tap-node ${UI}/TransferBoard/${button}`);
  await ask(page, 'wait 0.5');
}

/// What a code carries of the game's state; an item chosen or shown large counts as found.
const progressOf = (state) => ({
  events: state.eventInfo,
  items: state.itemInfo.map((s) => (s === 2 || s === 4 ? 1 : s)),
  bar: state.itemTBL,
});

test('a code copied in one browser loads the same game in another', () => withPhone(SITE, async (first, firstUrl) => {
  const { page } = first;
  await first.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: new URL(firstUrl).origin });
  await startGame(page, firstUrl, { script: '-' });
  await newGame(page);
  await progress(page, 'GetItem 1');
  await progress(page, 'SaveEventInfo 1');
  await ask(page, 'wait 1');
  const played = progressOf((await ask(page, 'state')).state);

  await openTransfer(page, 'GetCodeButton');
  await ask(page, `tap-node ${UI}/TransferCodeBoard/CopyButton`);
  await ask(page, 'frame 2');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.match(copied, /^([2-9A-HJKMNP-TV-Y]{4}-){6}[2-9A-HJKMNP-TV-Y]{4}$/, 'the code is on the clipboard');
  const { node: shown } = await ask(page, `node ${UI}/TransferCodeBoard/Paper/Code`);
  assert.equal(shown.text.replace('\n', '-'), copied, 'the code copied is the code shown');
  assert.equal((await ask(page, `node ${UI}/TransferCodeBoard/Copied`)).node.active, true, 'the board says it copied');

  await withPhone(SITE, async (second, secondUrl) => {
    const other = second.page;
    await startGame(other, secondUrl, { script: '-' });
    await newGame(other);
    await openTransfer(other, 'EnterCodeButton');
    const field = other.locator('#ghostroom-entry');
    assert.equal(await field.count(), 1, 'the page lays its field over the game\'s');

    await field.fill('not a code!');
    await ask(other, 'frame 2');
    await ask(other, `tap-node ${UI}/EnterCodeBoard/LoadButton`);
    await ask(other, 'wait 0.5');
    assert.equal((await ask(other, `node ${UI}/EnterCodeBoard/Messages/NotACode`)).node.active, true);

    await field.fill(copied.toLowerCase().replaceAll('-', ' '));
    await ask(other, 'frame 2');
    assert.equal(await field.inputValue(), copied, 'the page\'s field shows what the game keeps');
    await ask(other, `tap-node ${UI}/EnterCodeBoard/LoadButton`);
    await ask(other, 'wait 1');
    assert.deepEqual(progressOf((await ask(other, 'state')).state), played, 'the same game');
    assert.equal(await other.locator('#ghostroom-entry').count(), 0, 'the field is gone with the board');

    await other.reload();
    await other.waitForFunction(() => window.ghostroomReady === true);
    assert.equal((await ask(other, 'store')).store.EventInfo, (await ask(page, 'store')).store.EventInfo,
      'the code\'s game is saved');
    assert.deepEqual(second.problems, []);
  });
  assert.deepEqual(first.problems, []);
}));
