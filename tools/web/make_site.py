#!/usr/bin/env python3
"""Packs the game for the browser.

pack:     the data files (scenes, templates, texts) for the page's file system; the sounds
          encoded as MP3 (each between copies of its own other end, so a loop's seam is encoded
          as it is heard); and web-files.json: every picture with its size, every sound with its
          length and where it lies in its MP3, the fonts.
assemble: the site: the page (which asks for the title's pictures and fonts at once, the SVGs
          among them in one file), the game's script (minified) and wasm, pictures, sounds,
          fonts (the CJK collections split into one face per language, as browsers read single
          fonts), the app manifest and the service worker with the list of files to keep
          offline, a brotli and a gzip file beside each file that compresses, and sizes.json
          with the raw and compressed sizes of the parts.
The demonstration scene is for the desktop: nothing of it goes into the site.
"""
import argparse
import gzip
import hashlib
import json
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import brotli

CJK_SUFFIXES = ('.ttc', '.otc')
# Samples of a sound's other end encoded before and after it: the encoder's frames around the
# seam of a loop then hold the music as it plays across it, not silence.
SEAM_SAMPLES = 4096
# What an MP3 decoder puts before the first encoded sample, besides the encoder's own delay.
MP3_DECODER_DELAY = 529
ENCODER = ['lame', '--quiet', '--noreplaygain', '-V', '5']
COMPRESSIBLE = ('.html', '.js', '.wasm', '.json', '.webmanifest', '.svg', '.data', '.otf')  # WOFF2 is brotli inside
TITLE_OBJECTS = 'Title'  # the scene's top objects whose names start so make up the title
TITLE_BUNDLE = 'title-pictures.json'
# Data files the browser's game never reads: the fonts of the native text renderer (the page's
# come from web-files.json) and the plates' free areas, which only the tests check labels against.
NOT_READ_IN_THE_BROWSER = ('fonts.json', 'pictures/plates.json')


def is_demo(relative):
    """The demonstration scene's own files (a path under the assets folder)."""
    parts = Path(relative).parts
    return (parts[:2] == ('scenes', 'demo.json') or parts[:2] == ('pictures', 'demo')
            or (parts[0] == 'sounds' and parts[-1].startswith('demo_')))


def svg_size(text):
    tag = text[text.find('<svg'):]
    tag = tag[:tag.find('>')]
    box = re.search(r'viewBox="([^"]*)"', tag)
    if box:
        parts = [float(p) for p in re.split(r'[\s,]+', box.group(1).strip()) if p]
        if len(parts) == 4 and parts[2] > 0 and parts[3] > 0:
            return parts[2], parts[3]

    def number(name):
        found = re.search(r'\s' + name + r'="([0-9.]+)', tag)
        return float(found.group(1)) if found else 0.0
    return number('width'), number('height')


def png_size(data):
    if data[:8] != b'\x89PNG\r\n\x1a\n' or len(data) < 24:
        return 0.0, 0.0
    w, h = struct.unpack('>II', data[16:24])
    return float(w), float(h)


def wav_length(data):
    if data[:4] != b'RIFF' or data[8:12] != b'WAVE':
        return None
    at, rate, size = 12, None, None
    while at + 8 <= len(data) and (rate is None or size is None):
        chunk, length = data[at:at + 4], struct.unpack('<I', data[at + 4:at + 8])[0]
        body = at + 8
        if chunk == b'fmt ':
            rate = struct.unpack('<I', data[body + 8:body + 12])[0]
        elif chunk == b'data':
            size = min(length, len(data) - body)
        at = body + length + (length & 1)
    return size / rate if rate and size is not None else None


def lame_priming(data):
    """Samples a decoder outputs before the sound in an MP3 that LAME wrote: its encoder delay
    (from the LAME tag of the first frame) and the decoder's own; with the stream's sample rate."""
    at = 0
    if data[:3] == b'ID3':
        at = 10 + ((data[6] << 21) | (data[7] << 14) | (data[8] << 7) | data[9])
    header = struct.unpack('>I', data[at:at + 4])[0]
    if header >> 21 != 0x7ff:
        raise ValueError('no MP3 frame')
    mpeg1 = (header >> 19) & 3 == 3
    rates = {3: (44100, 48000, 32000), 2: (22050, 24000, 16000), 0: (11025, 12000, 8000)}
    rate = rates[(header >> 19) & 3][(header >> 10) & 3]
    mono = (header >> 6) & 3 == 3
    side = (17 if mono else 32) if mpeg1 else (9 if mono else 17)
    tag = at + 4 + side
    if data[tag:tag + 4] not in (b'Xing', b'Info'):
        raise ValueError('no LAME tag')
    flags = struct.unpack('>I', data[tag + 4:tag + 8])[0]
    lame = tag + 8 + 4 * bool(flags & 1) + 4 * bool(flags & 2) + 100 * bool(flags & 4) + 4 * bool(flags & 8)
    if data[lame:lame + 4] != b'LAME':
        raise ValueError('no LAME tag')
    delay = (data[lame + 21] << 4) | (data[lame + 22] >> 4)
    return delay + MP3_DECODER_DELAY, rate


def encode_sound(source, target):
    """Encodes the WAV `source` as the MP3 `target`, with SEAM_SAMPLES of its other end on each
    side; answers where the sound lies in the decoded stream."""
    with wave.open(str(source)) as w:
        params, pcm = w.getparams(), w.readframes(w.getnframes())
    frame = params.sampwidth * params.nchannels
    count = len(pcm) // frame
    seam = min(SEAM_SAMPLES, count)
    with tempfile.TemporaryDirectory() as scratch:
        wrapped = Path(scratch) / 'wrapped.wav'
        with wave.open(str(wrapped), 'wb') as w:
            w.setparams(params)
            w.writeframes(pcm[(count - seam) * frame:] + pcm + pcm[:seam * frame])
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(ENCODER + [str(wrapped), str(target)], check=True)
    priming, rate = lame_priming(target.read_bytes())
    if rate != params.framerate:
        raise ValueError('%s: the encoder changed the sample rate' % source)
    return {'file': 'sounds/' + target.name, 'rate': rate, 'priming': priming, 'start': seam, 'samples': count}


def cjk_face_file(collection, lang):
    stem = Path(collection).stem
    return 'fonts/web/%s-%s.otf' % (stem, lang)


def web_font_name(name):
    """The site's name of a single font file: a TrueType face is served as WOFF2."""
    return str(Path(name).with_suffix('.woff2')) if name.endswith('.ttf') else name


def write_web_fonts(source, target):
    """The TrueType faces as WOFF2 (its glyph transforms make them an eighth smaller than the
    brotli copy of the TTF), the others as they are."""
    from fontTools.ttLib import TTFont
    for path in source.iterdir():
        if path.suffix == '.ttf':
            target.mkdir(parents=True, exist_ok=True)
            font = TTFont(str(path))
            font.flavor = 'woff2'
            font.save(str(target / web_font_name(path.name)))
        elif path.suffix == '.otf':
            target.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, target / path.name)


def web_fonts(assets):
    fonts = json.loads((assets / 'fonts.json').read_text())
    out = {}
    for family, faces in fonts.get('families', {}).items():
        entry = {}
        for script in ('latin', 'arabic'):
            if faces.get(script):
                entry[script] = 'fonts/' + web_font_name(faces[script])
        cjk = faces.get('cjk')
        if cjk:
            entry['cjk'] = {lang: cjk_face_file(cjk['file'], lang) for lang in cjk.get('faces', {})}
        out[family] = entry
    return out


def minified_json(data):
    """The same document without the indentation, which the game never reads: the page's file
    system and the game's parser see a third fewer bytes. A file that is not JSON stays as it is,
    for the game to report as it would."""
    try:
        document = json.loads(data)
    except ValueError:
        return data
    return json.dumps(document, ensure_ascii=False, separators=(',', ':')).encode()


def pack(args):
    assets, out = Path(args.assets), Path(args.out) / 'assets'
    encoded = Path(args.out) / 'sounds'
    for folder in (out, encoded):
        if folder.exists():
            shutil.rmtree(folder)
    for source in assets.rglob('*.json'):
        relative = source.relative_to(assets)
        if relative.parts[0] == 'sounds' or is_demo(relative) or str(relative) in NOT_READ_IN_THE_BROWSER:
            continue  # the recipes the sounds were made from; the demonstration; the tests' data
        target = out / source.relative_to(assets)
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(minified_json(source.read_bytes()))
    pictures = {}
    for source in sorted((assets / 'pictures').rglob('*')):
        if source.suffix not in ('.svg', '.png') or is_demo(source.relative_to(assets)):
            continue
        name = str(source.relative_to(assets / 'pictures').with_suffix(''))
        if name in pictures and source.suffix == '.png':
            continue  # an SVG of the same name wins, as on the desktop
        size = svg_size(source.read_text()) if source.suffix == '.svg' else png_size(source.read_bytes())
        pictures[name] = [str(source.relative_to(assets)), size[0], size[1]]
    sounds, sound_files = {}, {}
    for source in sorted((assets / 'sounds').glob('*.wav')):
        length = wav_length(source.read_bytes())
        if length is None or is_demo(source.relative_to(assets)):
            continue
        sounds[source.stem] = round(length, 6)
        sound_files[source.stem] = encode_sound(source, encoded / (source.stem + '.mp3'))
    files = {'pictures': pictures, 'sounds': sounds, 'soundFiles': sound_files, 'fonts': web_fonts(assets)}
    (out / 'web-files.json').write_text(json.dumps(files, sort_keys=True, separators=(',', ':')))
    (Path(args.out) / 'stamp').write_text('packed\n')


def split_collections(assets, site):
    """One OpenType font per language face of each CJK collection."""
    from fontTools.ttLib import TTCollection
    fonts = json.loads((assets / 'fonts.json').read_text())
    for faces in fonts.get('families', {}).values():
        cjk = faces.get('cjk')
        if not cjk:
            continue
        collection = TTCollection(str(assets / 'fonts' / cjk['file']))
        for lang, index in cjk.get('faces', {}).items():
            target = site / 'assets' / cjk_face_file(cjk['file'], lang)
            target.parent.mkdir(parents=True, exist_ok=True)
            collection.fonts[index].save(str(target))


def copy_tree(source, target, suffixes, assets):
    for path in source.rglob('*'):
        if path.is_file() and path.suffix in suffixes and not is_demo(path.relative_to(assets)):
            out = target / path.relative_to(source)
            out.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, out)


def on_the_wire(site, name, suffix):
    beside = site / (name + suffix)
    return (beside if beside.exists() else site / name).stat().st_size


def sizes(site, files):
    return {'files': len(files), 'bytes': sum((site / f).stat().st_size for f in files),
            'gzipBytes': sum(on_the_wire(site, f, '.gz') for f in files),
            'brotliBytes': sum(on_the_wire(site, f, '.br') for f in files)}


def precompress(site, files):
    """A brotli and a gzip file beside each file of a type that compresses, for hosts that
    serve them as they are."""
    for name in files:
        if not name.endswith(COMPRESSIBLE):
            continue
        data = (site / name).read_bytes()
        (site / (name + '.br')).write_bytes(brotli.compress(data, quality=11))
        (site / (name + '.gz')).write_bytes(gzip.compress(data, 9, mtime=0))


def scene_pictures(node, assets, found):
    """Every picture the scene objects under `node` name, their templates' included."""
    if isinstance(node, list):
        for child in node:
            scene_pictures(child, assets, found)
    elif isinstance(node, dict):
        for key, value in node.items():
            if key == 'picture' and isinstance(value, str):
                found.add(value)
            elif key == 'template' and isinstance(value, str):
                scene_pictures(json.loads((assets / 'templates' / (value + '.json')).read_text()), assets, found)
            else:
                scene_pictures(value, assets, found)
    return found


def title_files(assets, pictures):
    """What the title draws: its pictures (those of one language as {lang} with the languages
    that have one) and the Latin faces of the fonts, for the page to ask for at once."""
    scene = json.loads((assets / 'scenes' / 'main.json').read_text())
    names = set()
    for top in scene.get('objects', []):
        for child in top.get('children', []):
            if child.get('name', '').startswith(TITLE_OBJECTS):
                scene_pictures(child, assets, names)
    plain, localized = [], {}
    for name in sorted(names):
        if '{lang}' not in name:
            if name in pictures:
                plain.append('assets/' + pictures[name][0])
            continue
        stem = name.replace('{lang}', '')
        for known, entry in pictures.items():
            if known.startswith(stem) and name.replace('{lang}', known[len(stem):]) == known:
                localized.setdefault(name, {})[known[len(stem):]] = 'assets/' + entry[0]
    fonts = sorted({faces['latin'] for faces in web_fonts(assets).values() if 'latin' in faces})
    return {'pictures': plain, 'localized': localized, 'fonts': ['assets/' + f for f in fonts]}


def page_with_title_files(page, title):
    return page.replace('__TITLE_FILES__', json.dumps(title, sort_keys=True))


def bundle_title_pictures(site, title):
    """The title's SVG pictures but those of one language, in one file that the page asks for at
    once: over HTTP/1.1 a browser keeps six connections to a host, and twenty small pictures each
    waiting for one of them cost more round trips than their bytes. Written as {file: SVG text}."""
    svgs = [f for f in title['pictures'] if f.endswith('.svg')]
    bundle = {f: (site / f).read_text() for f in svgs}
    (site / TITLE_BUNDLE).write_text(json.dumps(bundle, ensure_ascii=False, sort_keys=True, separators=(',', ':')))
    return dict(title, bundle=TITLE_BUNDLE, bundled=svgs)


def assemble(args):
    assets, build, web, site = Path(args.assets), Path(args.build), Path(args.web), Path(args.out)
    packed = Path(args.packed)
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in ('ghostroom.wasm', 'ghostroom.data'):
        shutil.copyfile(build / name, site / name)
    subprocess.run(['node', str(Path(__file__).with_name('minify_script.cjs')), str(build / 'ghostroom.js'),
                    str(site / 'ghostroom.js')], check=True)
    copy_tree(assets / 'pictures', site / 'assets' / 'pictures', ('.svg', '.png'), assets)
    shutil.copytree(packed / 'sounds', site / 'assets' / 'sounds')
    write_web_fonts(assets / 'fonts', site / 'assets' / 'fonts')
    split_collections(assets, site)
    shutil.copyfile(assets / 'pictures' / 'app' / 'icon.svg', site / 'icon.svg')
    shutil.copyfile(web / 'manifest.webmanifest', site / 'manifest.webmanifest')
    pictures = json.loads((packed / 'assets' / 'web-files.json').read_text())['pictures']
    title = bundle_title_pictures(site, title_files(assets, pictures))
    page = page_with_title_files((web / 'index.html').read_text(), title)
    (site / 'index.html').write_text(page)

    every = sorted(str(p.relative_to(site)) for p in site.rglob('*') if p.is_file())
    # Kept for offline play at install: all but the faces of languages the player may never
    # pick, which are kept once they were used, and the title's pictures in one file, which only
    # a page that the worker does not answer asks for.
    offline = ['./'] + [f for f in every if '/fonts/web/' not in f and f != TITLE_BUNDLE]
    digest = hashlib.sha256()
    for f in every:
        digest.update(f.encode())
        digest.update((site / f).read_bytes())
    worker = (web / 'sw.js').read_text()
    worker = worker.replace('__VERSION__', args.version + '-' + digest.hexdigest()[:12])
    worker = worker.replace('__OFFLINE_FILES__', json.dumps(offline, indent=1))
    (site / 'sw.js').write_text(worker)
    precompress(site, every + ['sw.js'])

    engine = ['index.html', 'ghostroom.js', 'ghostroom.wasm', 'ghostroom.data']
    sounds = [f for f in every if f.startswith('assets/sounds/')]
    report = {'engine': sizes(site, engine), 'site': sizes(site, every + ['sw.js']),
              'wasm': sizes(site, ['ghostroom.wasm']), 'script': sizes(site, ['ghostroom.js']),
              'data': sizes(site, ['ghostroom.data']), 'sounds': sizes(site, sounds)}
    (site / 'sizes.json').write_text(json.dumps(report, indent=1))
    precompress(site, ['sizes.json'])
    mib = 1048576
    print('site: %d files, %.2f MiB (%.2f MiB brotli); page, script, wasm and data %.2f MiB (%.2f MiB brotli)' % (
        len(every), report['site']['bytes'] / mib, report['site']['brotliBytes'] / mib,
        report['engine']['bytes'] / mib, report['engine']['brotliBytes'] / mib))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    sub = parser.add_subparsers(dest='step', required=True)
    p = sub.add_parser('pack')
    p.add_argument('--assets', required=True)
    p.add_argument('--out', required=True)
    a = sub.add_parser('assemble')
    for option in ('--assets', '--packed', '--build', '--web', '--out', '--version'):
        a.add_argument(option, required=True)
    args = parser.parse_args()
    pack(args) if args.step == 'pack' else assemble(args)
    return 0


if __name__ == '__main__':
    sys.exit(main())
