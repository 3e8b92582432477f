// Wall 3 played through on the real game: the ghost picture opened by the way the six found
// ghosts face, and the walk from the open exit door through the corridor to the way out.
#include <gtest/gtest.h>

#include <string>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const std::string kScreens = "/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall3/Screens";
const std::string kToWall3 =
    "send UIController DispGamePlay\n"
    "wait 0.2\n"
    "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\n"
    "wait 0.5\n"
    "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\n"
    "wait 0.5\n";

/// The first answer that carries `key`, or null.
json first(const testing_support::ScriptResult& run, const std::string& key) {
    for (const auto& a : run.answers)
        if (a.contains(key)) return a[key];
    return nullptr;
}

/// Seeds the saved event flags, then lets the next run load them at start-up.
void seedEvents(const std::string& dir, const std::string& digits) {
    auto seed = runScript("store-set EventInfo string " + digits + "\n", dir);
    ASSERT_EQ(seed.exitCode, 0) << seed.raw;
}

TEST(Wall3Script, SixGhostsFoundThePictureOpensToTheirFacingAndGivesTheHammer) {
    TempDir dir;
    // Events 1, 2, 9, 10, 12 and 13: the six ghosts.
    seedEvents(dir.str(), "011000000110110000000000000000");
    std::string script = kToWall3 + "tap-node " + kScreens + "/Screen300/Spot320\nwait 0.2\n";
    for (const char* side : {"Right", "Left", "Left", "Left", "Right", "Left"})
        script += "tap-node " + kScreens + "/Screen320/" + side + "Button\nwait 0.1\n";
    script += "state\nstore\n";
    script += "tap-node " + kScreens + "/Screen320/Button321\nwait 0.2\n";
    script += "tap-node " + kScreens + "/Screen321/Hammer\nwait 0.5\nstate\n";
    auto run = runScript(script, dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.raw;
    json state = first(run, "state");
    EXPECT_EQ(state["eventInfo"][18], 1);
    EXPECT_EQ(state["nowScreenNo"], 320);
    EXPECT_EQ(first(run, "store")["EventInfo"].get<std::string>().substr(18, 1), "1");
    json last = run.answers.back()["state"];
    EXPECT_EQ(last["nowScreenNo"], 321);
    EXPECT_EQ(last["itemTBL"][0], 9);  // the hammer is in the first slot of the bar
}

TEST(Wall3Script, WithAGhostMissingThePictureHasNoLockToOpen) {
    TempDir dir;
    seedEvents(dir.str(), "011000000110100000000000000000");  // ghost of event 13 not found
    std::string script = kToWall3 + "tap-node " + kScreens + "/Screen300/Spot320\nwait 0.2\n";
    for (const char* side : {"Right", "Left", "Left", "Left", "Right", "Left"})
        script += "tap-node " + kScreens + "/Screen320/" + side + "Button\nwait 0.1\n";
    script += "state\nnode " + kScreens + "/Screen320/Latch\n";
    auto run = runScript(script, dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.raw;
    EXPECT_EQ(first(run, "state")["eventInfo"][18], 0);
    EXPECT_EQ(first(run, "node")["active"], false);
}

TEST(Wall3Script, FromTheOpenDoorThroughTheCorridorToTheWayOut) {
    TempDir dir;
    seedEvents(dir.str(), "100000000000000000000000000000");  // the exit door is unlocked
    std::string script = kToWall3 + "tap-node " + kScreens + "/Screen300/Spot370\nwait 0.2\n" + "tap-node " +
                         kScreens + "/Screen370/Spot371\nwait 0.2\n" + "tap-node " + kScreens +
                         "/Screen372/Spot380\nwait 0.2\n";
    // A wrong first walk, back at the wall, then the sampler's way.
    auto walk = [&](const std::string& doors) {
        int room = 380;
        for (char d : doors) {
            std::string door =
                kScreens + "/Screen" + std::to_string(room++) + (d == 'L' ? "/LeftDoor" : "/RightDoor");
            script += "tap-node " + door + "\nwait 0.1\ntap-node " + door + "\nwait 0.2\n";
        }
    };
    walk("RLLRL");
    script += "wait 1\nstate\n";
    script += "tap-node " + kScreens + "/Screen300/Spot370\nwait 0.2\ntap-node " + kScreens +
              "/Screen370/Spot371\nwait 0.2\ntap-node " + kScreens + "/Screen372/Spot380\nwait 0.2\n";
    walk("RLLRR");
    script += "wait 3\nstate\nnode /Canvas/Clear\nnode /Canvas/Game\n";
    auto run = runScript(script, dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.raw;
    json failed = first(run, "state");
    EXPECT_EQ(failed["nowScreenNo"], 300);
    EXPECT_EQ(failed["eventInfo"][24], 0);
    std::size_t n = run.answers.size();
    json done = run.answers[n - 3]["state"];
    EXPECT_EQ(done["nowScreenNo"], 391);
    EXPECT_EQ(done["eventInfo"][24], 1);
    EXPECT_EQ(run.answers[n - 2]["node"]["active"], true) << run.answers[n - 2];
    EXPECT_EQ(run.answers[n - 1]["node"]["active"], false) << run.answers[n - 1];
}

}  // namespace
