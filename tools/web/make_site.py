#!/usr/bin/env python3
"""Packs the game for the browser.

pack:     the data files (scenes, templates, texts) for the page's file system, and
          web-files.json: every picture with its size, every sound with its length, the fonts.
assemble: the site: the page, the game's script and wasm, pictures, sounds, fonts (the CJK
          collections split into one face per language, as browsers read single fonts), the
          app manifest and the service worker with the list of files to keep offline, and
          sizes.json with the raw and compressed sizes of the parts.
"""
import argparse
import gzip
import hashlib
import json
import re
import shutil
import struct
import sys
from pathlib import Path

CJK_SUFFIXES = ('.ttc', '.otc')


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


def cjk_face_file(collection, lang):
    stem = Path(collection).stem
    return 'fonts/web/%s-%s.otf' % (stem, lang)


def web_fonts(assets):
    fonts = json.loads((assets / 'fonts.json').read_text())
    out = {}
    for family, faces in fonts.get('families', {}).items():
        entry = {}
        for script in ('latin', 'arabic'):
            if faces.get(script):
                entry[script] = 'fonts/' + faces[script]
        cjk = faces.get('cjk')
        if cjk:
            entry['cjk'] = {lang: cjk_face_file(cjk['file'], lang) for lang in cjk.get('faces', {})}
        out[family] = entry
    return out


def pack(args):
    assets, out = Path(args.assets), Path(args.out) / 'assets'
    if out.exists():
        shutil.rmtree(out)
    for source in assets.rglob('*.json'):
        if source.relative_to(assets).parts[0] == 'sounds':
            continue  # the recipes the sounds were made from
        target = out / source.relative_to(assets)
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, target)
    pictures = {}
    for source in sorted((assets / 'pictures').rglob('*')):
        if source.suffix not in ('.svg', '.png'):
            continue
        name = str(source.relative_to(assets / 'pictures').with_suffix(''))
        if name in pictures and source.suffix == '.png':
            continue  # an SVG of the same name wins, as on the desktop
        size = svg_size(source.read_text()) if source.suffix == '.svg' else png_size(source.read_bytes())
        pictures[name] = [str(source.relative_to(assets)), size[0], size[1]]
    sounds = {}
    for source in sorted((assets / 'sounds').glob('*.wav')):
        length = wav_length(source.read_bytes())
        if length is not None:
            sounds[source.stem] = round(length, 6)
    files = {'pictures': pictures, 'sounds': sounds, 'fonts': web_fonts(assets)}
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


def copy_tree(source, target, suffixes):
    for path in source.rglob('*'):
        if path.is_file() and path.suffix in suffixes:
            out = target / path.relative_to(source)
            out.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, out)


def sizes(site, files):
    raw = sum((site / f).stat().st_size for f in files)
    packed = sum(len(gzip.compress((site / f).read_bytes(), 9)) for f in files)
    return {'files': len(files), 'bytes': raw, 'gzipBytes': packed}


def assemble(args):
    assets, build, web, site = Path(args.assets), Path(args.build), Path(args.web), Path(args.out)
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in ('ghostroom.js', 'ghostroom.wasm', 'ghostroom.data'):
        shutil.copyfile(build / name, site / name)
    copy_tree(assets / 'pictures', site / 'assets' / 'pictures', ('.svg', '.png'))
    copy_tree(assets / 'sounds', site / 'assets' / 'sounds', ('.wav',))
    copy_tree(assets / 'fonts', site / 'assets' / 'fonts', ('.ttf', '.otf'))
    split_collections(assets, site)
    shutil.copyfile(assets / 'pictures' / 'app' / 'icon.svg', site / 'icon.svg')
    for name in ('index.html', 'manifest.webmanifest'):
        shutil.copyfile(web / name, site / name)

    every = sorted(str(p.relative_to(site)) for p in site.rglob('*') if p.is_file())
    # Kept for offline play at install: all but the faces of languages the player may never
    # pick, which are kept once they were used.
    offline = ['./'] + [f for f in every if '/fonts/web/' not in f]
    digest = hashlib.sha256()
    for f in every:
        digest.update(f.encode())
        digest.update((site / f).read_bytes())
    worker = (web / 'sw.js').read_text()
    worker = worker.replace('__VERSION__', args.version + '-' + digest.hexdigest()[:12])
    worker = worker.replace('__OFFLINE_FILES__', json.dumps(offline, indent=1))
    (site / 'sw.js').write_text(worker)

    engine = ['index.html', 'ghostroom.js', 'ghostroom.wasm', 'ghostroom.data']
    report = {'engine': sizes(site, engine), 'site': sizes(site, every + ['sw.js']),
              'wasm': sizes(site, ['ghostroom.wasm']), 'script': sizes(site, ['ghostroom.js']),
              'data': sizes(site, ['ghostroom.data'])}
    (site / 'sizes.json').write_text(json.dumps(report, indent=1))
    print('site: %d files, %.2f MB; page, script, wasm and data %.2f MB (%.2f MB compressed)' % (
        len(every), report['site']['bytes'] / 1e6, report['engine']['bytes'] / 1e6,
        report['engine']['gzipBytes'] / 1e6))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    sub = parser.add_subparsers(dest='step', required=True)
    p = sub.add_parser('pack')
    p.add_argument('--assets', required=True)
    p.add_argument('--out', required=True)
    a = sub.add_parser('assemble')
    for option in ('--assets', '--build', '--web', '--out', '--version'):
        a.add_argument(option, required=True)
    args = parser.parse_args()
    pack(args) if args.step == 'pack' else assemble(args)
    return 0


if __name__ == '__main__':
    sys.exit(main())
