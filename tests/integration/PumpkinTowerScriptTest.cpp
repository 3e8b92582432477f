// The pumpkin tower played through on the real game: turn to wall 5, open the tower, turn the
// pumpkins to the card's faces, step back to the opened tower and take the match.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const std::string kScreens = "/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall5/Screens";

TEST(PumpkinTowerScript, TurnTheFacesAndTakeTheMatch) {
    TempDir dir;
    std::string script = "send UIController DispGamePlay\nwait 0.3\n";
    for (int i = 0; i < 3; ++i)
        script += "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\nwait 0.5\n";
    script += "state\n";                                                  // answer 8
    script += "tap-node " + kScreens + "/Screen460/Spot470\nwait 0.3\n";  // 9, 10
    // from the starting faces 1 4 5 3 4 to 4 2 4 4 2
    const int taps[] = {3, 4, 5, 1, 4};
    int answers = 11;
    for (int k = 0; k < 5; ++k)
        for (int t = 0; t < taps[k]; ++t, ++answers)
            script += "tap-node " + kScreens + "/Screen470/Pumpkin" + std::to_string(k + 1) + "\n";
    script += "state\n";                                                     // 28
    script += "tap-node " + kScreens + "/Screen470/BackButton\nwait 0.3\n";  // 29, 30
    script += "node " + kScreens + "/Screen471\n";                           // 31
    script += "tap-node " + kScreens + "/Screen471/Match\nwait 0.3\n";       // 32, 33
    script += "state\n";                                                     // 34
    auto run = runScript(script, dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.raw;
    ASSERT_EQ(answers, 28);
    ASSERT_EQ(run.answers.size(), 35u) << run.raw;
    EXPECT_EQ(run.answers[8]["state"]["panelWallNo"], 4);
    EXPECT_EQ(run.answers[8]["state"]["eventInfo"][14], 0);
    const json& solved = run.answers[28]["state"];
    EXPECT_EQ(solved["eventInfo"][14], 1);
    EXPECT_EQ(solved["nowScreenNo"], 470);
    EXPECT_FALSE(run.answers[31].contains("error")) << run.answers[31];
    const json& after = run.answers[34]["state"];
    EXPECT_NE(after["itemInfo"][7], 0);  // taken, and shown on the item board
    EXPECT_EQ(after["itemTBL"][0], 7);
    EXPECT_EQ(after["nowScreenNo"], 471);
}

}  // namespace
