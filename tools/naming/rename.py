#!/usr/bin/env python3
"""Renames the game layer's identifiers by the map in names.tsv.

Whole identifiers only, in code and comments of C++ and Python sources; never inside string or
character literals (message names, tags, store keys and log lines keep their text), nor inside a
double-quoted span of a comment. Files listed with kind "file" are moved with `git mv`, and the
#include lines and CMake entries naming them follow. Running it twice changes nothing the second
time; names of the map that the tree no longer has are reported, not treated as errors.

  rename.py [--root DIR] [--map FILE] [--dry-run]   apply (or only list) the renames
  rename.py --check                                  list map names still present; exit 1 if any
  rename.py --glossary docs/glossary.md              write the glossary from the map and the code
"""
import argparse
import os
import re
import subprocess
import sys
from collections import Counter, defaultdict

SCOPE = ["game", "tests/game", "tests/integration", "tests/support", "tests/fuzz", "tests/tools", "bench",
         "fuzz", "tools", "app"]
SKIP = ["tools/naming", "tests/tools/naming"]
CPP_EXT = (".h", ".hpp", ".cpp", ".cc")
PY_EXT = (".py",)
CMAKE_NAMES = ("CMakeLists.txt",)
CMAKE_EXT = (".cmake",)
IDENT = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
NUMBER = re.compile(r"[0-9](?:[0-9a-zA-Z_.']|[eEpP][+-])*")
RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(')
PY_STRING = re.compile(r"(?i)(?:[rbuf]{0,2})('''|\"\"\"|'|\")")


class Row:
    def __init__(self, old, new, kind, meaning):
        self.old, self.new, self.kind, self.meaning = old, new, kind, meaning


def read_map(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#") or line.startswith("old\t"):
                continue
            parts = line.split("\t")
            if len(parts) < 3:
                sys.exit(f"{path}: bad line: {line}")
            rows.append(Row(parts[0], parts[1], parts[2], parts[3] if len(parts) > 3 else ""))
    olds = {r.old for r in rows if r.kind != "file" and r.old != r.new}
    chained = sorted(r.new for r in rows if r.kind != "file" and r.new in olds)
    if chained:  # a second run would rename these again
        sys.exit(f"{path}: new names that are also old names: {' '.join(chained)}")
    return rows


# --- lexing: a source is a list of (kind, text) pieces that join back to the file ---------------

def lex_plain(text, i, out):
    """A number, an identifier or one other character at `i`; returns where the next piece starts."""
    m = NUMBER.match(text, i) if text[i].isdigit() else IDENT.match(text, i)
    if m:
        out.append(("code" if text[i].isdigit() else "ident", m.group()))
        return m.end()
    out.append(("code", text[i]))
    return i + 1


def lex_cpp(text):
    i, n, out = 0, len(text), []
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(("comment", text[i:j]))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(("comment", text[i:j]))
            i = j
        elif (m := RAW_STRING.match(text, i)) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = ")" + m.group(1) + '"'
            j = text.find(end, m.end())
            j = n if j < 0 else j + len(end)
            out.append(("string", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(("string", text[i:j + 1]))
            i = j + 1
        else:
            i = lex_plain(text, i, out)
    return out


def lex_py(text):
    i, n, out = 0, len(text), []
    while i < n:
        c = text[i]
        if c == "#":
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(("comment", text[i:j]))
            i = j
            continue
        m = PY_STRING.match(text, i)
        if m and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")) and (
                m.start(1) == i or text[i:m.start(1)].isalpha()):
            q = m.group(1)
            j = m.end()
            while j < n and not text.startswith(q, j):
                if len(q) == 1 and text[j] == "\n":
                    break
                j += 2 if text[j] == "\\" else 1
            j = min(n, j + len(q))
            out.append(("string", text[i:j]))
            i = j
        else:
            i = lex_plain(text, i, out)
    return out


WORD = re.compile(r"\b[A-Za-z_][A-Za-z_0-9]*\b")
QUOTED = re.compile(r'"[^"\n]*"')


def rename_comment(text, names, counts):
    """Whole words outside double-quoted spans (those quote message names and other texts)."""
    out, last = [], 0
    for q in list(QUOTED.finditer(text)) + [None]:
        end = q.start() if q else len(text)
        out.append(WORD.sub(lambda m: swap(m.group(), names, counts), text[last:end]))
        if q:
            out.append(q.group())
            last = q.end()
    return "".join(out)


def swap(word, names, counts):
    new = names.get(word)
    if new is None:
        return word
    counts[word] += 1
    return new


INCLUDE = re.compile(r'^(\s*#\s*include\s*")([^"]+)(")', re.M)


# Members of these namespaces are named as the texts they hold (store keys, message names) and keep
# their names, also where they share a spelling with something renamed (the store key constant
# SaveEventInfo and the handler SaveEventInfo; the message msg::DispTitle and its handler).
KEPT_SCOPES = ("StoreKey", "msg")
SCOPE_ALIAS = re.compile(r"namespace\s+(\w+)\s*=\s*[\w:]*\b(?:%s)\s*;" % "|".join(KEPT_SCOPES))


class KeptScopes:
    """Follows the tokens of a C++ source: is this identifier a member of a kept namespace?"""

    def __init__(self, text):
        self.scopes = set(KEPT_SCOPES) | set(SCOPE_ALIAS.findall(text))
        self.recent = []  # the last significant tokens
        self.depth = 0  # braces open inside a kept namespace's block
        self.opening = False  # between "namespace StoreKey" and its "{"

    def keeps(self, kind, piece):
        if kind == "code" and piece.isspace():
            return False
        qualified = len(self.recent) >= 2 and self.recent[-1] == "::" and self.recent[-2] in self.scopes
        kept = kind == "ident" and (self.depth > 0 or qualified)
        # "namespace StoreKey {" and "namespace game::msg {"
        if kind == "ident" and piece in KEPT_SCOPES and "namespace" in self.recent:
            self.opening = True
        elif piece == "{" and (self.opening or self.depth > 0):
            self.depth += 1
            self.opening = False
        elif piece == "}" and self.depth > 0:
            self.depth -= 1
        elif piece == ";":
            self.opening = False
        if piece == ":" and self.recent[-1:] == [":"]:
            self.recent[-1] = "::"  # the lexer hands "::" over as two pieces
        else:
            self.recent = (self.recent + [piece])[-3:]
        return kept


def rename_source(text, lexer, names, moved, counts):
    pieces = []
    kept = KeptScopes(text) if lexer is lex_cpp else None
    for kind, piece in lexer(text):
        if kind == "ident" and not (kept and kept.keeps(kind, piece)):
            piece = swap(piece, names, counts)
        elif kind == "code" and kept:
            kept.keeps(kind, piece)
        elif kind == "comment":
            piece = rename_comment(piece, names, counts)
        pieces.append(piece)
    result = "".join(pieces)
    if moved:
        def include(m):
            path = m.group(2)
            for old, new in moved.items():
                if path == old or path.endswith("/" + old):
                    counts[old] += 1
                    return m.group(1) + path[: len(path) - len(old)] + new + m.group(3)
            return m.group(0)
        result = INCLUDE.sub(include, result)
    return result


CODE_SPAN = re.compile(r"`[^`\n]*::[^`\n]*`")


def rename_markdown(text, names, counts):
    """Qualified C++ names in code spans (`UIController::DispTitle`); other text may be a message."""
    return CODE_SPAN.sub(lambda m: rename_comment(m.group(), names, counts), text)


def markdown_files(root):
    for rel in ["README.md"] + sorted("docs/" + n for n in os.listdir(os.path.join(root, "docs"))
                                      if n.endswith(".md") and n != "glossary.md") \
            if os.path.isdir(os.path.join(root, "docs")) else ["README.md"]:
        if os.path.exists(os.path.join(root, rel)):
            yield os.path.join(root, rel)


def rename_cmake(text, moved, counts, cmake_dir, root):
    def entry(m):
        token = m.group(0)
        for old, new in moved.items():
            full = os.path.normpath(os.path.join(cmake_dir, token))
            rel = os.path.relpath(full, root)
            if rel == old or token == old:
                counts[old] += 1
                return token[: len(token) - len(os.path.basename(old))] + os.path.basename(new)
        return token
    return re.sub(r"[A-Za-z0-9_./${}-]+\.(?:cpp|h|cc|hpp)\b", entry, text)


# --- the tree ------------------------------------------------------------------------------------

def sources(root):
    for top in SCOPE:
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            rel = os.path.relpath(dirpath, root)
            if any(rel == s or rel.startswith(s + "/") for s in SKIP):
                dirnames[:] = []
                continue
            dirnames.sort()
            for name in sorted(filenames):
                yield os.path.join(dirpath, name)


def kind_of(path):
    name = os.path.basename(path)
    if name.endswith(CPP_EXT):
        return "cpp"
    if name.endswith(PY_EXT):
        return "py"
    if name in CMAKE_NAMES or name.endswith(CMAKE_EXT):
        return "cmake"
    return None


def code_sources(root):
    """(path, "cpp" or "py", text) of every C++ and Python source in scope."""
    for path in sources(root):
        kind = kind_of(path)
        if kind in ("cpp", "py"):
            with open(path, encoding="utf-8") as f:
                yield path, kind, f.read()


def cmake_files(root):
    for top in SCOPE + ["."]:
        base = os.path.join(root, top)
        if top == ".":
            p = os.path.join(root, "CMakeLists.txt")
            if os.path.exists(p):
                yield p
            continue
        for dirpath, _, filenames in os.walk(base):
            for name in filenames:
                if name in CMAKE_NAMES or name.endswith(CMAKE_EXT):
                    yield os.path.join(dirpath, name)


def move_files(root, file_rows, dry_run, report):
    moved = {}
    for r in file_rows:
        old, new = os.path.join(root, r.old), os.path.join(root, r.new)
        if os.path.exists(old) and not os.path.exists(new):
            report.append(f"move {r.old} -> {r.new}")
            if not dry_run:
                if subprocess.run(["git", "mv", r.old, r.new], cwd=root).returncode != 0:
                    os.makedirs(os.path.dirname(new), exist_ok=True)
                    os.rename(old, new)
            moved[r.old] = r.new
        elif os.path.exists(new):
            moved[r.old] = r.new  # moved before: includes may still name the old path
    return moved


def apply(root, rows, dry_run):
    names = {r.old: r.new for r in rows if r.kind != "file" and r.old != r.new}
    file_rows = [r for r in rows if r.kind == "file"]
    report, counts = [], Counter()
    moved = move_files(root, file_rows, dry_run, report)
    lexers = {"cpp": lex_cpp, "py": lex_py}
    edits = [(p, lambda t, k=k: rename_source(t, lexers[k], names, moved if k == "cpp" else {}, counts))
             for p, k, _ in code_sources(root)]
    edits += [(p, lambda t, p=p: rename_cmake(t, moved, counts, os.path.dirname(p), root)) for p in cmake_files(root)]
    edits += [(p, lambda t: rename_markdown(t, names, counts)) for p in markdown_files(root)]
    changed = 0
    for path, edit in edits:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        before = Counter(counts)
        result = edit(text)
        if result != text:
            changed += 1
            report.append(f"edit {os.path.relpath(path, root)}: " +
                          ", ".join(f"{k}->{names.get(k, moved.get(k))} x{v}" for k, v in sorted((counts - before).items())))
            if not dry_run:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(result)
    for line in report:
        print(line)
    missing = sorted(r.old for r in rows if r.old != r.new and counts[r.old] == 0 and r.kind != "file"
                     and r.old not in moved)
    moves = sum(line.startswith("move ") for line in report)
    print(f"{'would change' if dry_run else 'changed'} {changed} files, "
          f"{sum(counts.values())} replacements, {moves} files moved")
    if missing:
        shown = " ".join(missing[:40]) + (" ..." if len(missing) > 40 else "")
        print(f"{len(missing)} names of the map not found in the tree (already renamed or gone): {shown}")
    return 0


def check(root, rows):
    names = {r.old for r in rows if r.kind != "file" and r.old != r.new}
    found = defaultdict(set)
    for path, kind, text in code_sources(root):
        kept = KeptScopes(text) if kind == "cpp" else None
        for k, piece in (lex_cpp if kind == "cpp" else lex_py)(text):
            if kept and kept.keeps(k, piece):
                continue
            if k == "ident" and piece in names:
                found[piece].add(os.path.relpath(path, root))
            elif k == "comment":
                stripped = QUOTED.sub("", piece)
                for w in WORD.findall(stripped):
                    if w in names:
                        found[w].add(os.path.relpath(path, root))
    for r in rows:
        if r.kind == "file" and os.path.exists(os.path.join(root, r.old)):
            found[r.old].add("(file still there)")
    for name in sorted(found):
        print(f"{name}: {', '.join(sorted(found[name]))}")
    print(f"{len(found)} names of the map still present")
    return 1 if found else 0


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    ap.add_argument("--map", default=os.path.join(here, "names.tsv"))
    ap.add_argument("--dry-run", action="store_true")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--glossary", metavar="FILE")
    args = ap.parse_args()
    rows = read_map(args.map)
    if args.glossary:
        sys.path.insert(0, here)
        import glossary
        sys.exit(glossary.write(args.root, rows, args.glossary))
    sys.exit(check(args.root, rows) if args.check else apply(args.root, rows, args.dry_run))
