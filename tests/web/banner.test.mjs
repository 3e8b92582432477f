// The studio banner on the title, downloaded and decoded by the browser in the background: a
// good picture replaces the scene's own, one the browser cannot decode leaves the scene's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { OUTSIDE, SITE, command, png, pngWithImageData, startGame, withPhone } from './browser.mjs';

const BANNER = '/Canvas/TitleUIObj/HalvoBannerButton';
// A zlib header, then bytes that inflate to nothing: the chunks are sound, the pixels are not.
const GARBAGE = Buffer.concat([Buffer.from([0x78, 0x9c]), Buffer.alloc(64, 0xff)]);

const CASES = [
  { name: 'a valid banner is shown as downloaded, at its own size', body: png(320, 50),
    picture: '<downloaded>', size: [320, 50], label: false, logged: [] },
  { name: 'a banner whose image data is garbage leaves the scene picture', body: pngWithImageData(320, 50, GARBAGE),
    picture: 'links/halvo_banner', size: [704, 110], label: true,
    logged: [/downloaded picture does not decode: escape\/halvo_banner\.png#\d+/, /Studio banner: picture does not decode/] },
];

for (const c of CASES) {
  test(c.name, () => {
    OUTSIDE['halvo_banner.png'] = { type: 'image/png', body: c.body };
    return withPhone(SITE, async ({ page }, url) => {
      await startGame(page, url, { script: '-' });
      // Each command waits for the download and the decoding; the frames of the next take the answers.
      for (let i = 0; i < 4; i++) assert.deepEqual(await command(page, 'wait 0.25'), { ok: true });
      const { node } = await command(page, `node ${BANNER}`);
      assert.equal(node.picture, c.picture);
      assert.deepEqual(node.size, c.size);
      assert.equal((await command(page, `node ${BANNER}/Label`)).node.activeSelf, c.label);
      const log = (await command(page, 'log')).log.map((l) => l.text).join('\n');
      for (const line of c.logged) assert.match(log, line);
      if (!c.logged.length) assert.doesNotMatch(log, /Studio banner|does not decode/);
    });
  });
}
