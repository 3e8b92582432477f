// The site on a phone (390 x 844 CSS pixels, three device pixels each, touch): a new game, a
// turn and the broom picked up with real touches, then a reload; continuing finds the broom in
// the item bar. The page runs for real (its own frames) at first; after that it is opened for
// automation, which lets the test read the game and step its time, while taps stay touches.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { SITE, command, startGame, withPhone } from './browser.mjs';

const RATIO = 3;
const START = '/Canvas/TitleUIObj/TitleButtonObj/StartButton';
const CONTINUE = '/Canvas/TitleUIObj/TitleButtonObj/LoadButton';
const TURN_RIGHT = '/Canvas/Game/PanelWallCanvas/MoveButtons/RightButton';
const BROOM = '/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall2/Screens/Screen200/Broom';
const BROOM_ITEM = 'items/houki';

async function ask(page, line) {
  const answer = await command(page, line);
  assert.ok(!answer.error, `${line} -> ${answer.error}`);
  return answer;
}

/// A finger on the object at `path`, where the game draws it.
async function touch(page, path, seconds = 0.6) {
  const { where } = await ask(page, `where ${path}`);
  assert.ok(where.shown, `${path} is not shown`);
  await page.touchscreen.tap(where.x / RATIO, where.y / RATIO);
  await ask(page, `wait ${seconds}`);
}

async function slotPictures(page) {
  const pictures = [];
  for (let slot = 1; slot <= 6; slot++) {
    const { node } = await ask(page, `node /Canvas/Game/ItemObj/Slot${slot}/Item`);
    pictures.push(node.active ? node.picture : null);
  }
  return pictures;
}

test('a phone plays, reloads and continues with the broom in the bar', () => withPhone(SITE, async (phone, url) => {
  const { page } = phone;
  // Where the start button is on this phone, then a real session: the page's own frames.
  await startGame(page, url, { script: '-' });
  const { where: start } = await ask(page, `where ${START}`);
  await startGame(page, url);
  assert.deepEqual(await page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio]), [390, 844, 3]);
  assert.deepEqual(await page.evaluate(() => [canvas.width, canvas.height]), [1170, 2532],
    'the canvas is drawn in device pixels');
  await page.waitForTimeout(1500);
  await page.touchscreen.tap(start.x / RATIO, start.y / RATIO);
  await page.waitForTimeout(4000);
  const heard = await page.evaluate(() => Module.audioState());
  assert.equal(heard.context, 'running', 'the first touch started the sound');
  assert.ok(heard.sounding >= 1, 'the room\'s music plays');

  // The same phone opened for automation: the new game was saved by the real session.
  await startGame(page, url, { script: '-' });
  const saved = (await ask(page, 'store')).store;
  assert.equal(saved.SaveGameOn, 1, 'the touch on the title started a game that was saved');
  await touch(page, CONTINUE, 3);
  await touch(page, TURN_RIGHT);
  assert.equal((await ask(page, 'state')).state.panelWallNo, 2, 'turned to the second wall');
  await touch(page, BROOM, 0.5);
  const { tags: boards } = await ask(page, 'tags ZoomItemBoard');
  assert.equal(boards.length, 1, 'picking up shows the item board');
  await touch(page, `${boards[0]}/CloseButton`);
  assert.ok((await slotPictures(page)).includes(BROOM_ITEM), 'the broom is in the bar');

  // A reload is a new start of the game: what was saved is all there is.
  await page.reload();
  await page.waitForFunction(() => window.ghostroomReady === true);
  await touch(page, CONTINUE, 3);
  assert.ok((await slotPictures(page)).includes(BROOM_ITEM), 'the broom is still in the bar after the reload');
  assert.deepEqual(phone.problems, [], 'no errors in the console');
}));
