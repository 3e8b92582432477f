// The page's loop on a phone, in a real session (the page's own frames): while the title's
// ghosts move it runs every animation frame; in the room, once nothing moves, it sleeps until
// input or the game's next timer (the cat on the shelf blinks every few seconds), so the
// phone's processor rests.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { SITE, command, startGame, withPhone } from './browser.mjs';

const RATIO = 3;
const START = '/Canvas/TitleUIObj/TitleButtonObj/StartButton';

/// How many times a second the game's loop runs, over `seconds`.
async function loopRate(page, seconds) {
  const before = await page.evaluate(() => Module._ghostroom_frames_run());
  await page.waitForTimeout(seconds * 1000);
  return ((await page.evaluate(() => Module._ghostroom_frames_run())) - before) / seconds;
}

test('the loop runs while the title moves and sleeps in the still room', () => withPhone(SITE, async (phone, url) => {
  const { page } = phone;
  await startGame(page, url, { script: '-' });
  const { where: start } = await command(page, `where ${START}`);
  await startGame(page, url);
  await page.waitForTimeout(1500);
  const moving = await loopRate(page, 2);
  assert.ok(moving >= 30, `the title's ghosts move: ${moving} runs a second`);

  await page.touchscreen.tap(start.x / RATIO, start.y / RATIO);
  await page.waitForTimeout(5000);  // the room opens and its pictures arrive
  // Longer than the cat's longest gap between blinks.
  const still = await loopRate(page, 7);
  assert.ok(still <= 3, `nothing moves in the room: ${still} runs a second`);
  assert.ok(still > 0, `the loop still wakes for the cat's blinks: ${still} runs a second`);
  assert.deepEqual(phone.problems, [], 'no errors in the console');
}));
