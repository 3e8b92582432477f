#!/usr/bin/env python3
"""Cuts a font, or the faces of a font collection, down to the characters the game's texts use.

Kept always: printable ASCII (digits, codes and the debug tools are set from code) and every
character of every string in the JSON files under the asset folder outside locale/ (literal
texts). A single font also keeps every character of every language's texts. A face of a collection that assets/fonts.json gives to a language ("faces": {"ja": 0})
keeps that language's texts (assets/locale/<code>/); faces after the last one used are dropped,
so the indexes in fonts.json stay valid. Layout features stay, so Arabic joins and regional
CJK forms still work.
"""
import argparse
import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


def strings_of(value, out):
    if isinstance(value, str):
        out.update(value)
    elif isinstance(value, list):
        for v in value:
            strings_of(v, out)
    elif isinstance(value, dict):
        for k, v in value.items():
            strings_of(k, out)
            strings_of(v, out)


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def characters(asset_dir):
    """The characters every font keeps, and those of each language's texts."""
    root = pathlib.Path(asset_dir)
    common = set(chr(c) for c in range(0x20, 0x7F))
    by_language = {}
    for path in sorted(root.rglob("*.json")):
        parts = path.relative_to(root).parts
        if parts[0] == "locale" and len(parts) > 2:
            strings_of(read_json(path), by_language.setdefault(parts[1], set()))
        else:
            strings_of(read_json(path), common)
    return common, by_language


def face_languages(asset_dir, font_file):
    """Face index to language code for a collection named in fonts.json."""
    faces = {}
    fonts = read_json(pathlib.Path(asset_dir) / "fonts.json")
    for family in fonts.get("families", {}).values():
        for entry in family.values():
            if isinstance(entry, dict) and entry.get("file") == font_file:
                for code, index in entry.get("faces", {}).items():
                    faces.setdefault(index, set()).add(code)
    return faces


def unicodes(chars):
    return sorted(ord(c) for c in chars if c not in "\n\r\t")


def subset_face(font, codepoints):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    sub = subset.Subsetter(options=options)
    sub.populate(unicodes=codepoints)
    sub.subset(font)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True, help="the source asset folder")
    parser.add_argument("input")
    parser.add_argument("output")
    args = parser.parse_args()

    common, by_language = characters(args.assets)
    everything = set(common).union(*by_language.values())
    out = pathlib.Path(args.output)
    out.parent.mkdir(parents=True, exist_ok=True)
    tmp = out.with_name(out.name + ".part")
    if args.input.lower().endswith((".ttc", ".otc")):
        collection = TTCollection(args.input)
        faces = face_languages(args.assets, pathlib.Path(args.input).name)
        used = max(faces) + 1 if faces else len(collection.fonts)
        collection.fonts = collection.fonts[:used]
        for index, face in enumerate(collection.fonts):
            if index in faces:
                chars = set(common).union(*(by_language.get(code, set()) for code in faces[index]))
            else:
                chars = everything
            subset_face(face, unicodes(chars))
        collection.save(str(tmp), shareTables=True)
    else:
        font = TTFont(args.input)
        subset_face(font, unicodes(everything))
        font.save(str(tmp))
    tmp.replace(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
