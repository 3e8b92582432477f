"""The naming tool renames identifiers and comments, never texts, and can be run again."""
import contextlib
import io
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "..", "tools", "naming"))
sys.path.insert(0, TOOL_DIR)
import rename  # noqa: E402

NAMES = {"SaveEventInfo": "saveEventInfo", "DispTitle": "showTitle", "SHIKAKE3": "kBookshelfLock", "m_OnButton": "tapBusy_", "HOUKI": "kBroom"}


def rename_cpp(text):
    return rename.rename_source(text, rename.lex_cpp, NAMES, {}, rename.Counter())


def rename_py(text):
    return rename.rename_source(text, rename.lex_py, NAMES, {}, rename.Counter())


class SourceTextTest(unittest.TestCase):
    CPP_CASES = [
        ("code", "void DispTitle();", "void showTitle();"),
        ("handler string kept", 't.on("DispTitle", &T::DispTitle);', 't.on("DispTitle", &T::showTitle);'),
        ("raw string kept", 'auto s = R"x(DispTitle "HOUKI")x"; HOUKI;', 'auto s = R"x(DispTitle "HOUKI")x"; kBroom;'),
        ("escaped quote", 'f("a\\"DispTitle"); DispTitle();', 'f("a\\"DispTitle"); showTitle();'),
        ("char literal", "char c = 'x'; m_OnButton = c;", "char c = 'x'; tapBusy_ = c;"),
        ("line comment", "// DispTitle opens it", "// showTitle opens it"),
        ("quoted message in comment", '// sends "DispTitle" after DispTitle', '// sends "DispTitle" after showTitle'),
        ("block comment", "/* SHIKAKE3 */ x", "/* kBookshelfLock */ x"),
        ("whole words only", "DispTitleFromMenu(); xHOUKI; HOUKI2;", "DispTitleFromMenu(); xHOUKI; HOUKI2;"),
        ("store key members keep their names",
         'namespace StoreKey {\nconstexpr auto SaveEventInfo = "SaveEventInfo";\nconstexpr std::array a = {1};\n}\n'
         "void SaveEventInfo();",
         'namespace StoreKey {\nconstexpr auto SaveEventInfo = "SaveEventInfo";\nconstexpr std::array a = {1};\n}\n'
         "void saveEventInfo();"),
        ("qualified store keys kept, also through an alias",
         "namespace Key = Const::StoreKey;\nf(Key::SaveEventInfo, Const::StoreKey::SaveEventInfo, G::SaveEventInfo);",
         "namespace Key = Const::StoreKey;\nf(Key::SaveEventInfo, Const::StoreKey::SaveEventInfo, G::saveEventInfo);"),
        ("message constants keep their names, declared and used",
         'namespace game::msg {\nconstexpr std::string_view DispTitle = "DispTitle";\n}\n'
         "send(msg::DispTitle); DispTitle();",
         'namespace game::msg {\nconstexpr std::string_view DispTitle = "DispTitle";\n}\n'
         "send(msg::DispTitle); showTitle();"),
        ("digit separator and suffix", "int n = 1'000u + HOUKI;", "int n = 1'000u + kBroom;"),
    ]
    PY_CASES = [
        ("code and comment", "x = HOUKI  # HOUKI here", "x = kBroom  # kBroom here"),
        ("strings kept", "a = 'HOUKI' + \"DispTitle\" + f\"{HOUKI}\"", "a = 'HOUKI' + \"DispTitle\" + f\"{HOUKI}\""),
        ("triple-quoted kept", '"""HOUKI\nDispTitle"""\nHOUKI', '"""HOUKI\nDispTitle"""\nkBroom'),
    ]

    def test_cpp(self):
        for name, before, after in self.CPP_CASES:
            with self.subTest(name):
                self.assertEqual(rename_cpp(before), after)
                self.assertEqual(rename_cpp(after), after)  # a second run changes nothing

    def test_python(self):
        for name, before, after in self.PY_CASES:
            with self.subTest(name):
                self.assertEqual(rename_py(before), after)


class TreeTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        self.write("game/ui/TitleObake1.h", "class TitleObake1 { void DispObake(); };\n")
        self.write("game/ui/TitleObake1.cpp", '#include "game/ui/TitleObake1.h"\n'
                   'void TitleObake1::DispObake() { log("DispObake"); }\n')
        self.write("game/CMakeLists.txt", "add_library(game ui/TitleObake1.cpp ui/Other.cpp)\n")
        self.write("tools/x.py", "TitleObake1 = 'TitleObake1'\n")
        self.write("game/Keys.h", "namespace StoreKey {\nconstexpr auto DispObake = 1;\n}\n")
        self.write("docs/notes.md", "`TitleObake1::DispObake` answers `send Title DispObake`\n")
        self.map = self.write("names.tsv", "# rule\nold\tnew\tkind\tmeaning\n"
                              "TitleObake1\tTitleGhost1\tclass\ttitle ghost 1\n"
                              "DispObake\tshowGhost\tfunction\ta ghost appears\n"
                              "GoneName\tnewName\tfunction\tno longer in the tree\n"
                              "game/ui/TitleObake1.h\tgame/ui/TitleGhost1.h\tfile\t\n"
                              "game/ui/TitleObake1.cpp\tgame/ui/TitleGhost1.cpp\tfile\t\n")
        subprocess.run(["git", "init", "-q", self.root], check=True)
        subprocess.run(["git", "-C", self.root, "add", "."], check=True)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def read(self, rel):
        with open(os.path.join(self.root, rel), encoding="utf-8") as f:
            return f.read()

    def run_tool(self, *args):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            rows = rename.read_map(self.map)
            if "--check" in args:
                code = rename.check(self.root, rows)
            else:
                code = rename.apply(self.root, rows, "--dry-run" in args)
        return code, out.getvalue()

    def test_dry_run_lists_and_changes_nothing(self):
        code, out = self.run_tool("--dry-run")
        self.assertEqual(code, 0)
        self.assertIn("move game/ui/TitleObake1.h -> game/ui/TitleGhost1.h", out)
        self.assertIn("TitleObake1->TitleGhost1", out)
        self.assertTrue(os.path.exists(os.path.join(self.root, "game/ui/TitleObake1.h")))
        self.assertIn("TitleObake1.cpp", self.read("game/CMakeLists.txt"))

    def test_apply_moves_files_and_follows_includes_and_cmake_then_is_idempotent(self):
        code, out = self.run_tool()
        self.assertEqual(code, 0)
        self.assertFalse(os.path.exists(os.path.join(self.root, "game/ui/TitleObake1.h")))
        self.assertEqual(self.read("game/ui/TitleGhost1.cpp"), '#include "game/ui/TitleGhost1.h"\n'
                         'void TitleGhost1::showGhost() { log("DispObake"); }\n')
        self.assertEqual(self.read("game/CMakeLists.txt"), "add_library(game ui/TitleGhost1.cpp ui/Other.cpp)\n")
        self.assertEqual(self.read("tools/x.py"), "TitleGhost1 = 'TitleObake1'\n")
        self.assertEqual(self.read("docs/notes.md"), "`TitleGhost1::showGhost` answers `send Title DispObake`\n")
        self.assertIn("GoneName", out)  # reported as missing, not an error
        code, out = self.run_tool()
        self.assertIn("changed 0 files, 0 replacements, 0 files moved", out)
        self.assertEqual(self.run_tool("--check")[0], 0)

    def test_check_reports_names_still_present(self):
        code, out = self.run_tool("--check")
        self.assertEqual(code, 1)
        self.assertIn("DispObake: game/ui/TitleObake1.cpp", out)
        self.assertIn("game/ui/TitleObake1.h: (file still there)", out)

    def test_a_new_name_that_is_also_an_old_name_is_refused(self):
        self.write("names.tsv", "a\tb\tfunction\t\nb\tc\tfunction\t\n")
        with self.assertRaises(SystemExit) as raised:
            rename.read_map(self.map)
        self.assertIn("new names that are also old names: b", str(raised.exception))


if __name__ == "__main__":
    unittest.main()
