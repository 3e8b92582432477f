// A player's first minutes, headless on the real game: into the room, once around the five
// walls, the broom picked up, and after a restart the broom is still in the bar.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

// Root of the wall panels. The full turn also reads this node itself and expects it back at
// position 0, 0, 0.
const char* kWalls = "/Canvas/Game/PanelWallCanvas/PanelWalls";

TEST(RoomWalk, TurnAroundPickUpTheBroomAndFindItAfterARestart) {
    TempDir dir;
    std::string broom = std::string(kWalls) + "/PanelWall2/Screens/Screen200/Broom";
    auto first = runScript(
        "send UIController DispGamePlay\n"
        "wait 0.2\n"
        "tap-node " +
            broom +
            "\n"  // not on this wall: the broom is out of sight
            "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\n"
            "state\n"
            "tap-node " +
            broom +
            "\n"
            "wait 0.2\n"
            "state\n"
            "tags ZoomItemBoard\n"
            "tap-node /Canvas/Game/RoomLayer/ZoomItemBoard/CloseButton\n"
            "wait 0.5\n"
            "tags ZoomItemBoard\n"
            "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\n"
            "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\n"
            "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\n"
            "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\n"
            "state\n"
            "node " +
            std::string(kWalls) +
            "\n"
            "store\n"
            "log\n",
        dir.str(), "--keep-going");
    ASSERT_EQ(first.answers.size(), 20u) << first.raw;
    EXPECT_TRUE(first.answers[2].contains("error")) << first.answers[2];
    json turned = first.answers[4]["state"];
    EXPECT_EQ(turned["panelWallNo"], 2);
    EXPECT_EQ(turned["nowScreenNo"], 200);
    json picked = first.answers[7]["state"];
    EXPECT_EQ(picked["itemTBL"], json::array({1, 99, 99, 99, 99, 99}));
    EXPECT_EQ(picked["itemInfo"][1], 4);  // on the zoom board
    EXPECT_EQ(first.answers[8]["tags"], json::array({"/Canvas/Game/RoomLayer/ZoomItemBoard"}));
    EXPECT_EQ(first.answers[11]["tags"], json::array());
    json around = first.answers[16]["state"];
    EXPECT_EQ(around["panelWallNo"], 1);  // 2 -> 3 -> 4 -> 5 -> 1
    EXPECT_EQ(around["nowScreenNo"], 100);
    // The first wall again, at the top of the view above the row of the back button.
    EXPECT_EQ(first.answers[17]["node"]["position"], json::array({0.0, 65.0, 0.0}));
    EXPECT_EQ(first.answers[18]["store"]["Item1"], 1);
    EXPECT_EQ(first.answers[18]["store"]["ItemInfo"], "01000000000000000000");
    for (std::size_t i = 3; i < first.answers.size(); ++i)
        EXPECT_FALSE(first.answers[i].contains("error")) << i;
    for (const auto& line : first.answers[19]["log"]) EXPECT_NE(line["level"], "error") << line["text"];
    EXPECT_EQ(first.exitCode, 3);  // the deliberate failure

    auto second = runScript(
        "state\n"
        "send UIController DispGamePlay\n"
        "wait 0.2\n"
        "state\n"
        "node /Canvas/Game/ItemObj/Slot1/Item\n",
        dir.str());
    ASSERT_EQ(second.exitCode, 0) << second.raw;
    EXPECT_EQ(second.answers[3]["state"]["itemTBL"], json::array({1, 99, 99, 99, 99, 99}));
    EXPECT_EQ(second.answers[3]["state"]["itemInfo"][1], 1);
    EXPECT_EQ(second.answers[4]["node"]["picture"], "items/houki");
    EXPECT_EQ(second.answers[4]["node"]["color"][3], 1.0);
    // The broom is gone from wall 2.
    auto third =
        runScript("send UIController DispGamePlay\nwait 0.1\nnode " + broom + "/ItemImage\n", dir.str());
    EXPECT_EQ(third.answers.back()["node"]["activeSelf"], false);
}

}  // namespace

// The walls change at once: a tap straight after a turn lands on the wall that is shown, never on
// the one just left. Here the box's place on wall 1 is tapped in the frame after coming back.
TEST(RoomWalk, ATapRightAfterATurnGoesToTheWallNowShown) {
    TempDir dir;
    const std::string box = std::string(kWalls) + "/PanelWall1/Screens/Screen100/Spot140";
    const std::string arrows = "/Canvas/Game/PanelWallCanvas/MoveButtons/";
    auto run = runScript("send UIController DispGamePlay\nwait 0.2\nwhere " + box + "\n", dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.raw;
    const json& at = run.answers.back()["where"];
    const std::string tapBox =
        "tap " + std::to_string(at["x"].get<double>()) + " " + std::to_string(at["y"].get<double>()) + "\n";
    auto again =
        runScript("send UIController DispGamePlay\nwait 0.2\ntap-node " + arrows + "LeftButton\n" + tapBox +
                      "state\ntap-node " + arrows + "RightButton\n" + tapBox + "wait 0.2\nstate\n",
                  dir.str());
    ASSERT_EQ(again.exitCode, 0) << again.raw;
    EXPECT_EQ(again.answers[4]["state"]["nowScreenNo"], 410) << "the tap fell on wall 4 where nothing is";
    EXPECT_EQ(again.answers.back()["state"]["nowScreenNo"], 140);
}
