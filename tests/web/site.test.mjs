// What the build puts in the site: beside each file of a type that compresses, a brotli and a gzip copy
// that unpack to the same bytes (hosts serve them as they are); nothing of the demonstration
// scene; the sounds as MP3; and a page that asks for the title's files before the game runs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { SITE } from './browser.mjs';

const COMPRESSIBLE = /\.(html|js|wasm|json|webmanifest|svg|data|ttf|otf)$/;

function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [relative(SITE, path)];
  });
}

const files = filesUnder(SITE);

test('every file of a type that compresses has brotli and gzip copies of the same bytes beside it', () => {
  const packed = files.filter((f) => COMPRESSIBLE.test(f));
  for (const name of ['index.html', 'ghostroom.js', 'ghostroom.wasm', 'ghostroom.data', 'sw.js']) {
    assert.ok(packed.includes(name), `${name} is in the site`);
  }
  for (const name of packed) {
    const original = readFileSync(join(SITE, name));
    for (const [suffix, unpack] of [['.br', brotliDecompressSync], ['.gz', gunzipSync]]) {
      const beside = join(SITE, name + suffix);
      assert.ok(existsSync(beside), `${name}${suffix} is beside ${name}`);
      assert.ok(unpack(readFileSync(beside)).equals(original), `${name}${suffix} unpacks to ${name}`);
    }
  }
});

test('the site holds nothing of the demonstration scene and its sounds are MP3', () => {
  assert.deepEqual(files.filter((f) => /pictures\/demo\/|sounds\/demo_/.test(f)), []);
  assert.ok(!readFileSync(join(SITE, 'ghostroom.js'), 'latin1').includes('scenes/demo.json'), 'no demo scene in the data');
  const sounds = files.filter((f) => f.startsWith('assets/sounds/'));
  assert.ok(sounds.length > 0);
  assert.deepEqual(sounds.filter((f) => !f.endsWith('.mp3')), []);
});

test('the page asks for the wasm, the data and the title pictures and fonts before the game runs', () => {
  const page = readFileSync(join(SITE, 'index.html'), 'utf8');
  const title = JSON.parse(page.match(/var title = (\{.*\});/)[1]);
  for (const file of ['assets/pictures/title/background.svg', 'assets/pictures/title/start_button.svg']) {
    assert.ok(title.pictures.includes(file), `${file} is asked for`);
  }
  assert.equal(title.localized['title/logo_{lang}'].en, 'assets/pictures/title/logo_en.svg');
  assert.ok(title.fonts.length > 0);
  for (const file of [...title.pictures, ...title.fonts]) assert.ok(files.includes(file), `${file} is in the site`);
  assert.ok(page.indexOf("ask('ghostroom.wasm'") < page.indexOf('src="ghostroom.js"'));
  assert.ok(page.indexOf('fetch(title.bundle)') < page.indexOf('src="ghostroom.js"'));
});

test("the title's SVGs are in one file, each as its own file holds it", () => {
  const page = readFileSync(join(SITE, 'index.html'), 'utf8');
  const title = JSON.parse(page.match(/var title = (\{.*\});/)[1]);
  const bundle = JSON.parse(readFileSync(join(SITE, title.bundle), 'utf8'));
  assert.deepEqual(Object.keys(bundle).sort(), title.pictures.filter((f) => f.endsWith('.svg')).sort());
  assert.deepEqual([...title.bundled].sort(), Object.keys(bundle).sort());
  for (const [file, svg] of Object.entries(bundle)) assert.equal(svg, readFileSync(join(SITE, file), 'utf8'), file);
});

test('the data holds the game\'s JSON files without their indentation', () => {
  const data = readFileSync(join(SITE, 'ghostroom.data'), 'utf8');
  const scene = data.indexOf('{"objects":');
  assert.ok(scene >= 0, 'the scene is in the data, minified');
  assert.ok(!data.includes('\n  '), 'no indented lines');
});
