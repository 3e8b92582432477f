// Debug mode on the real game: skip to checkpoints through the menu, continue, and see the
// room in that state; without --debug none of the tools exist.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

// Both paths are read through activeSelf, which tells whether the item still lies in the room at a
// checkpoint.
const std::string kBroom =
    "/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall2/Screens/Screen200/Broom/ItemImage";
const std::string kWebMemo =
    "/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall3/Screens/Screen300/WebMemo/ItemImage";

/// Opens the skip board from the in-game menu, skips to `n`, and continues from the title.
std::string skipAndContinue(int n) {
    // One answer comes back per command, so the order here fixes the indices the test reads: 7 is
    // the state, 8 the broom, 9 the memo and 10 the first bar slot. A command added before them
    // shifts all four.
    return "send UIController DispGamePlay\n"
           "tap-node /Canvas/Game/MenuObj/MenuButton\n"
           "tap-node /Canvas/UILayer/MenuBoard/GrpDebugButton/TestSkipButton\n"
           "tap-node /Canvas/UILayer/TestSkipBoard/SkipButton" +
           std::to_string(n) +
           "\n"
           "wait 0.2\n"
           "send UIController DispGamePlay\n"
           "wait 0.2\n"
           "state\n"
           "node " +
           kBroom +
           "\n"
           "node " +
           kWebMemo +
           "\n"
           "node /Canvas/Game/ItemObj/Slot1/Item\n";
}

TEST(DebugSkipScript, EachCheckpointContinuesIntoTheRoomInItsState) {
    struct Case {
        int n;
        bool broomThere, memoThere;
        const char* firstSlot;
    };
    // Neighbouring checkpoints pin down single changes: from 13 to 14 the broom goes, from 14 to
    // 15 the memo. An empty firstSlot means the bar is not checked.
    const Case cases[] = {{1, true, true, ""},
                          {13, true, true, "items/crystal_blue"},
                          {14, false, true, "items/crystal_blue"},
                          {15, false, false, "items/crystal_blue"},
                          {24, false, false, "items/crystal_blue"}};
    for (const auto& c : cases) {
        // A fresh folder for each case keeps one checkpoint's save from leaking into the next.
        TempDir dir;
        auto r = runScript(skipAndContinue(c.n), dir.str(), "--debug");
        ASSERT_EQ(r.exitCode, 0) << c.n << r.raw;
        json state = r.answers[7]["state"];
        EXPECT_EQ(state["saveGameOn"], 1) << c.n;
        EXPECT_EQ(state["nowScreenNo"], 100) << c.n;
        EXPECT_EQ(r.answers[8]["node"]["activeSelf"], c.broomThere) << c.n;
        EXPECT_EQ(r.answers[9]["node"]["activeSelf"], c.memoThere) << c.n;
        if (*c.firstSlot) {
            EXPECT_EQ(r.answers[10]["node"]["picture"], c.firstSlot) << c.n;
        }
    }
}

TEST(DebugSkipScript, WithoutDebugModeTheToolsAreNotThere) {
    TempDir dir;
    // The lookup of the overlay is meant to fail, so this run keeps going and its exit code is not
    // checked.
    auto normal = runScript("tags DebugSheet\nnode /Canvas/DebugUI\n", dir.str(), "--keep-going");
    EXPECT_TRUE(normal.answers[1].contains("error"));  // no overlay
    auto menu = runScript(
        "send UIController DispGamePlay\ntap-node /Canvas/Game/MenuObj/MenuButton\n"
        "node /Canvas/UILayer/MenuBoard/GrpDebugButton\n"
        "node /Canvas/UILayer/MenuBoard/SpecialThanksButton\n",
        dir.str());
    ASSERT_EQ(menu.exitCode, 0) << menu.raw;
    // The skip button's node still exists without debug mode, so the lookup succeeds and only
    // activeSelf shows that it is hidden.
    EXPECT_EQ(menu.answers[2]["node"]["activeSelf"], false);
    EXPECT_EQ(menu.answers[3]["node"]["activeSelf"], true);
    auto debug =
        runScript("frame 40\nnode /Canvas/DebugUI/DebugUICanvas/DebugFPSText\n", dir.str(), "--debug");
    ASSERT_EQ(debug.exitCode, 0) << debug.raw;
    // The exact text needs steady frames of a sixtieth of a second, whatever the machine's real
    // speed.
    EXPECT_EQ(debug.answers[1]["node"]["text"], "60.00");
}

}  // namespace
