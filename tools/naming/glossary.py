"""Writes docs/glossary.md: every stored name, number, message and component with its meaning and
its name in the code, from names.tsv and the sources (before or after the renames)."""
import os
import re

STORE_KEYS = {
    "VersionNo": ("the highest version of the program that has run on the device", "versionNo"),
    "SoundOn": ("the sound switch (Const::Sound)", "soundOn"),
    "MusicVolume": ("the music volume, 0 to 1", "musicVolume"),
    "EffectVolume": ("the sound-effect volume, 0 to 1", "effectVolume"),
    "SaveGameOn": ("whether a game has been started and can be continued (Const::SaveGame)", "saveGameOn"),
    "EventInfo": ("the event flags as a digit string (Const::Event positions)", "eventInfo"),
    "HintInfo": ("the hint flags as a digit string (Const::Hint positions)", "hintInfo"),
    "ItemInfo": ("the item states as a digit string (Const::Item positions, Const::ItemInfo values)", "itemInfo"),
    "Item": ("Item1 .. Item6: the item number in each item-bar slot, 99 for an empty slot", "itemTBL"),
    "Language": ("the chosen display language (Const::Language)", "language"),
    "PanelWallNo": ("the wall position the player faces, 1 to 5", "panelWallNo"),
    "SaveEventInfo": ("debug snapshot of EventInfo", None),
    "SaveHintInfo": ("debug snapshot of HintInfo", None),
    "SaveItemInfo": ("debug snapshot of ItemInfo", None),
    "SaveItem": ("SaveItem1 .. SaveItem6: debug snapshots of Item1 .. Item6", None),
    "TamagoStatus": ("which of the four eggs are broken (Const::TamagoStatusBreak)", "tamagoStatus"),
    "MinamiCurtainOpen": ("the state of the south curtain (Const::Curtain)", "minamiCurtainOpen"),
    "NishiCurtainOpen": ("the state of the west curtain (Const::Curtain)", "nishiCurtainOpen"),
    "CandleStatus": ("which of the three candles burn (Const::CandleFire)", "candleStatus"),
    "SaveTamagoStatus": ("debug snapshot of TamagoStatus", None),
    "SaveMinamiCurtainOpen": ("debug snapshot of MinamiCurtainOpen", None),
    "SaveNishiCurtainOpen": ("debug snapshot of NishiCurtainOpen", None),
    "SaveCandleStatus": ("debug snapshot of CandleStatus", None),
    "AlbumPhoto": ("AlbumPhoto1 .. AlbumPhoto8: the photo album's ring of slots, each a photo's PNG as base64", None),
    "AlbumNewest": ("the album slot, 1 to 8, that holds the newest photo", None),
    "HapticsOn": ("the haptics switch (Const::Haptics); absent: on for a device held in the hand", "hapticsOn"),
    "StorageKept": ("the browser's answer to keeping the saved game (Const::StorageKept); absent until it answered", None),
}

NAMESPACE_OF_KIND = {"event": "Event", "item": "Item", "item state": "ItemInfo", "language": "Language"}


def read(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8") as f:
        return f.read()


def find(root, top, suffix):
    for dirpath, _, files in os.walk(os.path.join(root, top)):
        for name in sorted(files):
            if name.endswith(suffix):
                yield os.path.join(dirpath, name)


def store_keys(root, names):
    text = read(root, "game/core/Const.h")
    block = text[text.find("namespace StoreKey"):text.find("}  // namespace StoreKey")]
    lines = ["## Stored names", "",
             "The keys of the saved game, exactly as stored. The `Const::StoreKey` members are named as their keys.", "",
             "| key | meaning | game state field |", "|---|---|---|"]
    for m in re.finditer(r"\b([A-Za-z]+)\s*=\s*(\{[^}]*\}|\"[^\"]*\")", block):
        member, value = m.groups()
        keys = ", ".join(re.findall(r'"([^"]+)"', value))
        meaning, field = STORE_KEYS.get(member, ("", None))
        code = f"`{names.get(field, field)}`" if field else ""
        lines.append(f"| {keys} | {meaning} | {code} |")
    return lines


def numbers(rows):
    out = []
    events, items, hints = [], [], []
    for r in rows:
        m = re.match(r"event (\d+): (.*?)(?:; hint \d+: .*)?$", r.meaning)
        if r.kind == "enumerator" and m:
            n = int(m.group(1))
            events.append((n, r.old, r.new, m.group(2)))
            if "; hint" in r.meaning:
                hints.append((n, r.old, r.new, "the clue of: " + m.group(2)))
        m = re.match(r"item (\d+): (.*)", r.meaning)
        if r.kind == "enumerator" and m:
            items.append((int(m.group(1)), r.old, r.new, m.group(2)))
        if r.old == "NO_USE":
            hints.append((0, r.old, r.new, "no hint"))
    for title, ns, table in (("Events", "Event", events), ("Items", "Item", items), ("Hints", "Hint", hints)):
        out += [f"## {title}", "", f"| number | old name | code name | meaning |", "|---|---|---|---|"]
        for n, old, new, meaning in sorted(table):
            out.append(f"| {n} | `{old}` | `Const::{ns}::{new}` | {meaning} |")
        out.append("")
    return out


def spoken(name):
    """showAnswerBoard -> show answer board."""
    return " ".join(w.lower() if not w.isupper() else w for w in re.findall(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+", name))


REGISTRATION = re.compile(r'\.on\("([^"]+)",\s*&(\w+)::(\w+)\)')


def messages(root, rows):
    """Every registered handler, from its registration in the code."""
    names = {r.old: r.new for r in rows}
    meaning = {r.old: r.meaning for r in rows if not r.meaning.startswith("handler")}
    meaning.update({r.new: r.meaning for r in rows if not r.meaning.startswith("handler")})
    seen = {}
    for path in list(find(root, "game", ".h")) + list(find(root, "game", ".cpp")):
        text = open(path, encoding="utf-8").read()
        aliases = dict(re.findall(r"using\s+(\w+)\s*=\s*(\w+);", text))
        for message, cls, fn in REGISTRATION.findall(text):
            cls = aliases.get(cls, cls)
            if cls == "T":  # a handler table shared by a family of components
                cls = os.path.basename(path).rsplit(".", 1)[0] + "*"
            code = names.get(fn, fn)
            seen.setdefault((message, code), set()).add(names.get(cls, cls))
    out = ["## Messages and handlers", "",
           "Registered, sent and written in scene data under the message name; the member that runs is the code name.",
           "", "| message | code name | registered by | meaning |", "|---|---|---|---|"]
    for (message, code), owners in sorted(seen.items()):
        out.append(f"| \"{message}\" | `{code}` | {', '.join(sorted(owners))} | {meaning.get(code) or spoken(code)} |")
    out.append("")
    return out


def components(root, names):
    out = ["## Components", "",
           "The type name is what scene data and scripts use; the class is the C++ name.", "",
           "| type name | class | what it is |", "|---|---|---|"]
    found = []
    for path in find(root, "game", ".h"):
        text = open(path, encoding="utf-8").read()
        first = re.match(r"//\s*(.*)", text)
        for m in re.finditer(r"class\s+(\w+)[^{;]*\{[^}]*?kTypeName\s*=\s*\"([^\"]+)\"", text, re.S):
            cls, typ = m.groups()
            found.append((typ, names.get(cls, cls), first.group(1) if first else ""))
    for typ, cls, what in sorted(set(found)):
        out.append(f"| {typ} | `{cls}` | {what} |")
    out.append("")
    return out


def state_and_constants(rows):
    out = ["## Other renamed names", "",
           "| first name | code name | kind | meaning |", "|---|---|---|---|"]
    for r in sorted(rows, key=lambda r: (r.kind, r.old.lower())):
        numbered = re.match(r"(event|item) \d+:", r.meaning)
        if r.kind in ("class", "constant", "file") or (r.kind == "enumerator" and not numbered) or (
                r.kind == "field" and not r.new.endswith("_")):
            out.append(f"| `{r.old}` | `{r.new}` | {r.kind} | {r.meaning} |")
    out.append("")
    return out


def write(root, rows, target):
    names = {r.old: r.new for r in rows}
    lines = ["# Glossary", "",
             "Generated by `tools/naming/rename.py --glossary docs/glossary.md` from `tools/naming/names.tsv`",
             "and the sources; edit those, not this file.", ""]
    lines += store_keys(root, names) + [""]
    lines += numbers(rows)
    lines += messages(root, rows)
    lines += components(root, names)
    lines += state_and_constants(rows)
    path = target if os.path.isabs(target) else os.path.join(root, target)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines).rstrip() + "\n")
    print(f"wrote {os.path.relpath(path, root)}")
    return 0
