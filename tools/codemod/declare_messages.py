#!/usr/bin/env python3
"""Rewrites the game's message sends from string literals to the names of game/core/Messages.h.

    tools/codemod/declare_messages.py [--root DIR] [--check]

Where a message name is written in game/ (a send such as `scene().sendToTag("UIController",
"DispTitle")`, `obj->sendMessage("UnlockKey")`, the game's helpers that send for their caller,
a function returning a message name, a table of message names), a literal that Messages.h
declares becomes its constant (`msg::DispTitle`) and the file gets the include. Helpers that
take or return a message as `const char*` are retyped to `std::string_view`. Running it again
changes nothing; literals it cannot convert (names Messages.h does not declare) are reported
and make it exit 1. The lines it changed are formatted with clang-format (the repository's
.clang-format) unless --no-format.

--check changes nothing and fails (exit 1) when a message name is still written as a literal,
or when a constant of Messages.h is missing from its table of routes.
"""

import argparse
import difflib
import pathlib
import re
import shutil
import subprocess
import sys

MESSAGES_HEADER = "game/core/Messages.h"
TOOL_NAME = "tools/codemod/declare_messages.py"
INCLUDE_LINE = '#include "game/core/Messages.h"'

# Calls whose argument at this index (from 0) is a message name.
MESSAGE_ARGUMENT = {
    "sendToTag": 1,
    "sendToAllWithTag": 1,
    "sendMessage": 0,
    "playSound": 1,
    "afterGhostsFlee": 1,
    "openAndClose": 0,
    "openInstead": 1,
    "forwardToItemBar": 0,
}
# Functions that return a message name for their caller to send.
MESSAGE_RETURNING = ["openingSound"]
# The engine's sends already take std::string_view; the game's helpers are retyped.
RETYPED_HELPERS = ["playSound", "afterGhostsFlee", "openAndClose", "forwardToItemBar"]
# Bodies of helpers that copied their `const char*` message into a std::string, which a
# std::string_view cannot initialise implicitly: the constants live for the whole run, so the
# view itself is kept.
BODY_REWRITES = [
    (
        "game/ui/StartButton.cpp",
        "    std::string request = message;\n"
        "    owner.after(StartButton::kGhostFlight, [&scene, request] { scene.sendToTag(\"UIController\", request); });\n",
        "    owner.after(StartButton::kGhostFlight, [&scene, message] { scene.sendToTag(\"UIController\", message); });\n",
    ),
]

CONSTANT = re.compile(r'inline\s+constexpr\s+std::string_view\s+(\w+)\s*=\s*"([^"\\]*)"\s*;')
ROUTE = re.compile(r'\{\s*"[^"\\]*"\s*,\s*(\w+)\s*\}')
LITERAL = re.compile(r'^"((?:[^"\\]|\\.)*)"$')


def read_declared(root):
    """Message name -> constant name, and the constants listed in the routes table."""
    text = (root / MESSAGES_HEADER).read_text()
    declared = {}
    for name, value in CONSTANT.findall(text):
        declared[value] = name
    routes_at = text.find("kRoutes")
    routed = set(ROUTE.findall(text[routes_at:])) if routes_at >= 0 else set()
    return declared, routed


def code_mask(text):
    """For each character: True when it is code (not inside a comment or a literal)."""
    mask = [True] * len(text)
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif text[i] in "\"'":
            end = i + 1
            while end < n and text[end] != text[i]:
                end += 2 if text[end] == "\\" else 1
            end += 1
            # The quotes of a literal count as code, so a call's arguments can be found.
            for k in range(i + 1, min(end - 1, n)):
                mask[k] = False
            i = end
            continue
        else:
            i += 1
            continue
        for k in range(i, end):
            mask[k] = False
        i = end
    return mask


def split_arguments(text, mask, open_at):
    """The top-level arguments of the call whose '(' is at open_at, as (start, end) spans."""
    depth, start, spans = 0, open_at + 1, []
    for i in range(open_at, len(text)):
        if not mask[i]:
            continue
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                spans.append((start, i))
                return spans
        elif c == "," and depth == 1:
            spans.append((start, i))
            start = i + 1
    return None


class Rewriter:
    def __init__(self, root, declared):
        self.root = root
        self.declared = declared
        self.unconverted = []  # (file, line, literal)
        self.unapplied = []  # files whose helper body no longer reads as BODY_REWRITES expects

    def report(self, rel, text, at, literal):
        self.unconverted.append((rel, text.count("\n", 0, at) + 1, literal))

    def constant_for(self, literal, prefix):
        name = self.declared.get(literal)
        return f"{prefix}{name}" if name else None

    def convert_literal_spans(self, rel, text, spans, prefix):
        """Replaces each span holding only a declared literal; reports the undeclared ones."""
        edits = []
        for start, end in spans:
            arg = text[start:end].strip()
            m = LITERAL.match(arg)
            if not m:
                continue
            constant = self.constant_for(m.group(1), prefix)
            if constant is None:
                self.report(rel, text, start, m.group(1))
                continue
            lead = len(text[start:end]) - len(text[start:end].lstrip())
            edits.append((start + lead, start + lead + len(arg), constant))
        return edits

    def call_edits(self, rel, text, mask, prefix):
        edits = []
        pattern = re.compile(r"\b(" + "|".join(MESSAGE_ARGUMENT) + r")\s*\(")
        for m in pattern.finditer(text):
            if not mask[m.start()]:
                continue
            spans = split_arguments(text, mask, m.end() - 1)
            index = MESSAGE_ARGUMENT[m.group(1)]
            if spans and len(spans) > index:
                edits += self.convert_literal_spans(rel, text, [spans[index]], prefix)
        return edits

    def return_edits(self, rel, text, mask, prefix):
        edits = []
        for name in MESSAGE_RETURNING:
            for m in re.finditer(r"\b" + name + r"\s*\(\s*\)[^{;]*\{\s*return\s+(\"[^\"]*\")\s*;", text):
                if mask[m.start()]:
                    edits += self.convert_literal_spans(rel, text, [(m.start(1), m.end(1))], prefix)
        return edits

    def table_edits(self, rel, text, mask, prefix):
        """A std::array of message names only: its literals become constants."""
        edits = []
        for m in re.finditer(r"std::array<(?:const char\s*\*|std::string_view),\s*\d+>\s+\w+\s*=\s*\{([^}]*)\}", text):
            if not mask[m.start()]:
                continue
            items = [(m.start(1) + i.start(), m.start(1) + i.end()) for i in re.finditer(r"[^,]+", m.group(1))]
            literals = [LITERAL.match(text[s:e].strip()) for s, e in items]
            if literals and all(literals) and all(l.group(1) in self.declared for l in literals):
                edits += self.convert_literal_spans(rel, text, items, prefix)
        return edits

    def retype(self, text):
        for helper in RETYPED_HELPERS:
            index = MESSAGE_ARGUMENT[helper]
            pattern = re.compile(r"\b" + helper + r"\s*\(")
            mask = code_mask(text)
            for m in reversed(list(pattern.finditer(text))):
                if not mask[m.start()]:
                    continue
                spans = split_arguments(text, mask, m.end() - 1)
                if not spans or len(spans) <= index:
                    continue
                start, end = spans[index]
                param = re.match(r"(\s*)const char\s*\*\s*(\w+)(\s*)$", text[start:end])
                if param:
                    text = (text[:start] + f"{param.group(1)}std::string_view {param.group(2)}{param.group(3)}"
                            + text[end:])
        for name in MESSAGE_RETURNING:
            text = re.sub(r"\bconst char\s*\*(\s+" + name + r"\s*\()", r"std::string_view\1", text)
        return re.sub(r"std::array<const char\s*\*(,\s*\d+>\s+\w+\s*=\s*\{\s*msg::)", r"std::array<std::string_view\1",
                      text)

    def rewrite(self, path):
        rel = path.relative_to(self.root).as_posix()
        original = path.read_text()
        text = original
        for file, old, new in BODY_REWRITES:
            if file != rel:
                continue
            if old not in text and new not in text:
                self.unapplied.append(rel)
            text = text.replace(old, new)
        prefix = "msg::" if re.search(r"\bnamespace game\b", text) else "game::msg::"
        mask = code_mask(text)
        edits = self.call_edits(rel, text, mask, prefix)
        edits += self.return_edits(rel, text, mask, prefix)
        edits += self.table_edits(rel, text, mask, prefix)
        for start, end, replacement in sorted(set(edits), reverse=True):
            text = text[:start] + replacement + text[end:]
        text = self.retype(text)
        if "msg::" in text:
            text = add_include(text, INCLUDE_LINE, '#include "')
        elif "std::string_view" in text and "std::string_view" not in original:
            text = add_include(text, "#include <string_view>", "#include <")
        return rel, original, text


def add_include(text, include, kind):
    """Adds `include` in order into the last group of includes of its kind ("<" or '"')."""
    if include in text:
        return text
    lines = text.split("\n")
    same_kind = [i for i, line in enumerate(lines) if line.startswith(kind)]
    if not same_kind:
        anchor = [i for i, line in enumerate(lines) if line.startswith("#include") or line.startswith("#pragma once")]
        if anchor:
            lines[anchor[-1] + 1:anchor[-1] + 1] = ["", include]
        else:
            lines[0:0] = [include, ""]
        return "\n".join(lines)
    # A source file's own header stays first: it is its own group.
    group = [same_kind[-1]]
    while group[0] - 1 in same_kind:
        group.insert(0, group[0] - 1)
    at = next((i for i in group if lines[i] > include), group[-1] + 1)
    lines.insert(at, include)
    return "\n".join(lines)


def lines_changed(original, text):
    """The 1-based line ranges of `text` that differ from `original`."""
    matcher = difflib.SequenceMatcher(None, original.split("\n"), text.split("\n"), autojunk=False)
    return [(j1 + 1, max(j1 + 1, j2)) for op, _, _, j1, j2 in matcher.get_opcodes() if op != "equal"]


def game_sources(root):
    header = root / MESSAGES_HEADER
    for path in sorted((root / "game").rglob("*")):
        if path.suffix in (".cpp", ".h") and path != header:
            yield path


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    parser.add_argument("--check", action="store_true", help="change nothing; fail on literal message names")
    parser.add_argument("--no-format", action="store_true", help="do not run clang-format on the changed files")
    args = parser.parse_args()
    root = args.root.resolve()
    declared, routed = read_declared(root)
    rewriter = Rewriter(root, declared)
    to_convert = []
    changed_lines = {}
    for path in game_sources(root):
        rel, original, text = rewriter.rewrite(path)
        if text == original:
            continue
        to_convert.append(rel)
        changed_lines[rel] = lines_changed(original, text)
        if not args.check:
            path.write_text(text)
    for rel, line, literal in rewriter.unconverted:
        print(f'{rel}:{line}: "{literal}" is not declared in {MESSAGES_HEADER}', file=sys.stderr)
    for rel in rewriter.unapplied:
        print(f"{rel}: the helper body to rewrite has changed: see BODY_REWRITES in {TOOL_NAME}", file=sys.stderr)
    unrouted = sorted(set(declared.values()) - routed)
    for name in unrouted:
        print(f"{MESSAGES_HEADER}: msg::{name} is missing from kRoutes", file=sys.stderr)
    if args.check:
        for rel in to_convert:
            print(f"{rel}: message names written as literals (run {TOOL_NAME})", file=sys.stderr)
        return 1 if to_convert or rewriter.unconverted or rewriter.unapplied or unrouted else 0
    for rel in to_convert:
        print(f"converted {rel}")
    clang_format = shutil.which("clang-format")
    if clang_format and not args.no_format:
        # Only the lines changed, so a converted file differs from the old one at its sends.
        for rel in to_convert:
            ranges = [f"--lines={first}:{last}" for first, last in changed_lines[rel]]
            subprocess.run([clang_format, "-i", *ranges, rel], cwd=root, check=True)
    return 1 if rewriter.unconverted or rewriter.unapplied or unrouted else 0


if __name__ == "__main__":
    sys.exit(main())
