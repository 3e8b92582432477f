// The ghost picture book on the real game: opened over the room, its ghost tapped and freed,
// closed again, and the found ghost still found after a restart.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const std::string kBoard = "/Canvas/Game/RoomLayer/ZoomObakeBookBoard";

TEST(DocumentBoards, TheGhostInThePictureBookIsFoundOnceAndStaysFound) {
    TempDir dir;
    auto first = runScript(
        "send UIController DispGamePlay\n"
        "wait 0.2\n"
        "send UIController DispZoomObakeBookBoard\n"
        "wait 0.2\n"
        // the board hides the turn buttons: they cannot be reached
        "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\n"
        "tap-node " +
            kBoard +
            "/Ghosts/HideObake\n"
            "wait 7\n"
            "node " +
            kBoard +
            "/Ghosts/Obake\n"
            "store\n"
            "tap-node " +
            kBoard +
            "/Ghosts/HideObake\n"
            "tap-node " +
            kBoard +
            "/CloseButton\n"
            "wait 0.5\n"
            "tags ZoomObakeBookBoard\n"
            "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\n"
            "state\n"
            "log\n",
        dir.str(), "--keep-going");
    ASSERT_EQ(first.answers.size(), 16u) << first.raw;
    EXPECT_TRUE(first.answers[4].contains("error"))
        << "a turn arrow answers under the board: " << first.answers[4];
    EXPECT_FALSE(first.answers[5].contains("error")) << first.answers[5];
    json freed = first.answers[7]["node"];
    EXPECT_EQ(freed["activeSelf"], true);
    EXPECT_EQ(freed["position"][0], -800.0);
    EXPECT_EQ(first.answers[8]["store"]["EventInfo"], "010000000000000000000000000000");
    EXPECT_FALSE(first.answers[9].contains("error"));  // still there, now doing nothing
    EXPECT_EQ(first.answers[12]["tags"], json::array());
    EXPECT_FALSE(first.answers[13].contains("error")) << first.answers[13];
    EXPECT_EQ(first.answers[14]["state"]["panelWallNo"], 2);  // the room answers taps again
    for (const auto& line : first.answers.back()["log"]) {
        std::string text = line["text"];
        // The freed ghost's picture comes with the title ghosts.
        if (text.find("pictures/ghosts/") != std::string::npos) continue;
        EXPECT_NE(line["level"], "error") << text;
    }

    auto second = runScript("state\n", dir.str());
    ASSERT_EQ(second.exitCode, 0) << second.raw;
    EXPECT_EQ(second.answers[0]["state"]["eventInfo"][1], 1);
}

}  // namespace
