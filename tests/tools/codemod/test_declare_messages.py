"""The message codemod on a small tree: what it converts, what it leaves, what it reports."""

import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[3] / "tools" / "codemod" / "declare_messages.py"

MESSAGES = """\
#pragma once

#include <string_view>

namespace game::msg {

inline constexpr std::string_view DispTitle = "DispTitle";
inline constexpr std::string_view PlayTapSound = "PlayTapSound";
inline constexpr std::string_view UnlockKey = "UnlockKey";
inline constexpr std::string_view OnAnswerButton = "OnAnserButton";

struct Route {
    std::string_view tag;
    std::string_view message;
};
inline constexpr Route kRoutes[] = {
    {"UIController", DispTitle},
    {"AudioMixerController", PlayTapSound},
    {"", UnlockKey},
    {"", OnAnswerButton},
};

}  // namespace game::msg
"""

SOURCE = """\
#include "game/ui/Board.h"

#include <string>

#include "engine/scene/Engine.h"
#include "game/ui/PressFeedback.h"

namespace game {

void Board::handlers(eng::HandlerTable<Board>& t) { t.on("DispTitle", &Board::DispTitle); }

void Board::OnTap() {
    // scene().sendToTag("UIController", "DispTitle") is what the close button does.
    scene().sendToTag("UIController", "DispTitle");
    scene().sendToTag("UIController",
                      "DispTitle", eng::MessageArg(3));
    if (eng::Object* lock = m_Lock.get()) lock->sendMessage("UnlockKey");
    object().parent()->sendMessage("OnAnserButton");
    playSound(object(), "PlayTapSound");
    scene().sendToTag("UIController", "DispTitel");
    static constexpr std::array<const char*, 2> kTable = {"DispTitle", "PlayTapSound"};
    static constexpr std::array<const char*, 2> kPictures = {"title/logo", "DispTitle"};
}

}  // namespace game
"""

CONVERTED = """\
#include "game/ui/Board.h"

#include <string>

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void Board::handlers(eng::HandlerTable<Board>& t) { t.on("DispTitle", &Board::DispTitle); }

void Board::OnTap() {
    // scene().sendToTag("UIController", "DispTitle") is what the close button does.
    scene().sendToTag("UIController", msg::DispTitle);
    scene().sendToTag("UIController",
                      msg::DispTitle, eng::MessageArg(3));
    if (eng::Object* lock = m_Lock.get()) lock->sendMessage(msg::UnlockKey);
    object().parent()->sendMessage(msg::OnAnswerButton);
    playSound(object(), msg::PlayTapSound);
    scene().sendToTag("UIController", "DispTitel");
    static constexpr std::array<std::string_view, 2> kTable = {msg::DispTitle, msg::PlayTapSound};
    static constexpr std::array<const char*, 2> kPictures = {"title/logo", "DispTitle"};
}

}  // namespace game
"""

HELPER_HEADER = """\
#pragma once

#include "engine/core/Math.h"

namespace game {

/// Sends a sound request to the sound player.
void playSound(eng::Object& from, const char* request);

class Memo {
    virtual const char* openingSound() const { return "PlayTapSound"; }
};

}  // namespace game
"""

HELPER_HEADER_CONVERTED = """\
#pragma once

#include "engine/core/Math.h"
#include "game/core/Messages.h"

namespace game {

/// Sends a sound request to the sound player.
void playSound(eng::Object& from, std::string_view request);

class Memo {
    virtual std::string_view openingSound() const { return msg::PlayTapSound; }
};

}  // namespace game
"""


STARTBUTTON = """\
namespace game {

void afterGhostsFlee(eng::Component& owner, const char* message) {
    eng::Scene& scene = owner.scene();
    std::string request = message;
    owner.after(StartButton::kGhostFlight, [&scene, request] { scene.sendToTag("UIController", request); });
}

}  // namespace game
"""


class Codemod(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        self.write("game/core/Messages.h", MESSAGES)
        self.write("game/ui/Board.cpp", SOURCE)
        self.write("game/ui/PressFeedback.h", HELPER_HEADER)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, rel, text):
        path = self.root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def read(self, rel):
        return (self.root / rel).read_text()

    def run_tool(self, *args):
        return subprocess.run([sys.executable, str(TOOL), "--root", str(self.root), "--no-format", *args],
                              capture_output=True, text=True)

    def test_converts_declared_literals_at_sends_and_leaves_the_rest(self):
        result = self.run_tool()
        self.assertEqual(self.read("game/ui/Board.cpp"), CONVERTED)
        self.assertEqual(self.read("game/ui/PressFeedback.h"), HELPER_HEADER_CONVERTED)
        # The misspelt send stays, reported with its place; that fails the run.
        self.assertIn('game/ui/Board.cpp:20: "DispTitel" is not declared', result.stderr)
        self.assertEqual(result.returncode, 1)

    def test_a_second_run_changes_nothing(self):
        self.run_tool()
        once = {rel: self.read(rel) for rel in ("game/ui/Board.cpp", "game/ui/PressFeedback.h")}
        result = self.run_tool()
        self.assertEqual({rel: self.read(rel) for rel in once}, once)
        self.assertNotIn("converted", result.stdout)

    def test_check_changes_nothing_and_fails_until_every_send_uses_a_constant(self):
        result = self.run_tool("--check")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(self.read("game/ui/Board.cpp"), SOURCE)
        self.assertIn("game/ui/Board.cpp: message names written as literals", result.stderr)
        self.run_tool()
        self.write("game/ui/Board.cpp", self.read("game/ui/Board.cpp").replace('"DispTitel"', "msg::DispTitle"))
        self.assertEqual(self.run_tool("--check").returncode, 0)

    def test_a_helper_body_that_no_longer_reads_as_expected_is_reported(self):
        self.write("game/ui/StartButton.cpp", STARTBUTTON)
        result = self.run_tool()
        self.assertIn("[&scene, message] { scene.sendToTag", self.read("game/ui/StartButton.cpp"))
        self.assertNotIn("StartButton.cpp: the helper body", result.stderr)
        self.write("game/ui/StartButton.cpp", STARTBUTTON.replace("[&scene, request]", "[&scene, request, this]"))
        result = self.run_tool()
        self.assertIn("game/ui/StartButton.cpp: the helper body to rewrite has changed", result.stderr)
        self.assertEqual(result.returncode, 1)

    def test_check_fails_on_a_constant_missing_from_the_routes(self):
        self.write("game/ui/Board.cpp", "")
        self.write("game/ui/PressFeedback.h", "")
        self.write("game/core/Messages.h", MESSAGES.replace('    {"", UnlockKey},\n', ""))
        result = self.run_tool("--check")
        self.assertEqual(result.returncode, 1)
        self.assertIn("msg::UnlockKey is missing from kRoutes", result.stderr)


if __name__ == "__main__":
    unittest.main()
