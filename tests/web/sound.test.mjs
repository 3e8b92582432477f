// The site's sounds are MP3 files encoded from the WAVs our synthesizer writes. Played as the
// page plays them (decoded by the browser, rendered off-line), each must be its WAV: starting on
// its first sample, ending on its last, and a loop must turn from its end to its start with
// neither a gap nor a click.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { SITE, startGame, withPhone } from './browser.mjs';

const ASSETS = process.env.GHOSTROOM_ASSETS || new URL('../../build/ci/assets', import.meta.url).pathname;
const SEAM = 2048;  // samples on each side of a seam that are compared

/// The WAV's first channel as numbers in [-1, 1), and its sample rate.
function readWav(path) {
  const data = readFileSync(path);
  let at = 12, rate = 0, channels = 1, samples = null;
  while (at + 8 <= data.length) {
    const id = data.toString('ascii', at, at + 4), size = data.readUInt32LE(at + 4);
    if (id === 'fmt ') {
      channels = data.readUInt16LE(at + 10);
      rate = data.readUInt32LE(at + 12);
    } else if (id === 'data') {
      const count = Math.floor(size / 2 / channels);
      samples = Array.from({ length: count }, (_, i) => data.readInt16LE(at + 8 + i * 2 * channels) / 32768);
    }
    at += 8 + size + (size & 1);
  }
  return { rate, samples };
}

const rms = (values) => Math.sqrt(values.reduce((sum, v) => sum + v * v, 0) / Math.max(1, values.length));
const difference = (a, b) => a.map((v, i) => v - b[i]);
const largestStep = (values) => values.slice(1).reduce((most, v, i) => Math.max(most, Math.abs(v - values[i])), 0);

/// How far `heard` is from `expected`, relative to the loudness of what was expected.
function errorOf(heard, expected) {
  assert.equal(heard.length, expected.length);
  return rms(difference(heard, expected)) / rms(expected);
}

const CASES = [
  { name: 'the room music loops without a gap or a click', clip: 'music_room', loop: true },
  { name: 'the jingle plays whole and ends on its last sample', clip: 'jingle_clear', loop: false },
  { name: 'a short sound plays whole and ends on its last sample', clip: 'sfx_get_item', loop: false },
];

test('the sounds play as our synthesizer wrote them', () => withPhone(SITE, async ({ page }, url) => {
  await startGame(page, url, { script: '-' });
  for (const c of CASES) {
    const wav = readWav(join(ASSETS, 'sounds', `${c.clip}.wav`));
    const n = wav.samples.length;
    const render = (seconds, windows) => page.evaluate(
      ([clip, loop, s, rate, w]) => Module.renderClip(clip, loop, s, rate, w), [c.clip, c.loop, seconds, wav.rate, windows]);
    if (c.loop) {
      const [start, seam] = await render((n + 2 * SEAM) / wav.rate, [[0, SEAM], [n - SEAM, n + SEAM]]);
      const across = [...wav.samples.slice(n - SEAM), ...wav.samples.slice(0, SEAM)];
      assert.ok(errorOf(start, wav.samples.slice(0, SEAM)) < 0.1, `${c.name}: it starts on the first sample`);
      assert.ok(errorOf(seam, across) < 0.1, `${c.name}: the end runs into the start`);
      const turn = seam.slice(SEAM - 16, SEAM + 16);
      assert.ok(largestStep(turn) <= 2 * largestStep(across) + 0.01, `${c.name}: no click at the turn`);
    } else {
      const [whole, after] = await render((n + 2 * SEAM) / wav.rate, [[0, n], [n, n + SEAM]]);
      assert.ok(errorOf(whole, wav.samples) < 0.1, `${c.name}: the sound is its WAV`);
      assert.ok(rms(after) < 0.01 * rms(wav.samples), `${c.name}: nothing sounds after its end`);
    }
  }
}));
