// The cross-window lock played through on the real game: open it from the base view of
// wall 2, dial 4 7 5 3, and from then on the window opens as its solved view with the scissors.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const std::string kScreens = "/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall2/Screens";

TEST(WindowLockScript, DialTheCodeAndTheWindowStaysOpen) {
    TempDir dir;
    std::string script =
        "send UIController DispGamePlay\n"
        "wait 0.2\n"
        "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\n"
        "tap-node " +
        kScreens +
        "/Screen200/Spot240\n"
        "wait 0.2\n";
    const int code[] = {4, 7, 5, 3};
    for (int wheel = 0; wheel < 4; ++wheel)
        for (int i = 0; i < code[wheel]; ++i)
            script += "tap-node " + kScreens + "/Screen240/Wheel" + std::to_string(wheel + 1) + "\n";
    script +=
        "state\n"
        "store\n"
        "tap-node " +
        kScreens +
        "/Screen240/BackButton\n"  // an open lock steps back to its solved view
        "wait 0.2\n"
        "node " +
        kScreens +
        "/Screen241\n"
        "tap-node " +
        kScreens +
        "/Screen241/BackButton\n"
        "wait 0.2\n"
        "tap-node " +
        kScreens +
        "/Screen200/Spot240\n"
        "wait 0.2\n"
        "node " +
        kScreens +
        "/Screen241/Scissors/ItemImage\n"
        "tags MoveButton\n";
    auto run = runScript(script, dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.raw;
    ASSERT_EQ(run.answers.size(), 5u + 19u + 11u) << run.raw;
    const json& state = run.answers[24]["state"];
    EXPECT_EQ(state["eventInfo"][11], 1);
    EXPECT_EQ(state["nowScreenNo"], 240);
    EXPECT_EQ(run.answers[25]["store"]["EventInfo"].get<std::string>().substr(11, 1), "1");
    EXPECT_FALSE(run.answers[28].contains("error")) << run.answers[28];
    const json& scissors = run.answers[33]["node"];
    EXPECT_EQ(scissors["active"], true) << scissors;
    bool back = false;
    for (const auto& path : run.answers[34]["tags"]) back |= path == kScreens + "/Screen241/BackButton";
    EXPECT_TRUE(back) << run.answers[34];
}

}  // namespace
