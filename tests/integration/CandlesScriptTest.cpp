// The three candles played through on the real game: with the match in the item bar, walk to
// the candle stand, light the candles by tapping them, and the close-up turns into the view
// of the burning candles.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const std::string kScreens = "/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall4/Screens";

TEST(CandlesScript, LightAllThreeAndTheCandlesKeepBurning) {
    TempDir dir;
    auto seed = runScript(
        "store-set ItemInfo string 00000001000000000000\n"
        "store-set Item1 int 7\n",
        dir.str());
    ASSERT_EQ(seed.exitCode, 0) << seed.raw;

    std::string script =
        "send UIController DispGamePlay\n"
        "wait 0.3\n"
        "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/LeftButton\n"
        "wait 0.3\n"
        "tap-node /Canvas/Game/ItemObj/Slot1\n"
        "tap-node " +
        kScreens +
        "/Screen410/Spot440\n"
        "wait 0.3\n"
        "tags CandleEffect\n"  // 7: none lit yet
        "tap-node " +
        kScreens +
        "/Screen440/Spot445\n"
        "wait 0.3\n"
        "tap-node " +
        kScreens +
        "/Screen445/Candle1\n"
        "store\n"  // 11
        "tap-node " +
        kScreens +
        "/Screen445/Candle3\n"
        "store\n"  // 13
        "tap-node " +
        kScreens +
        "/Screen445/Candle2\n"
        "wait 0.2\n"
        "state\n"              // 16
        "store\n"              // 17
        "tags CandleEffect\n"  // 18
        "tap-node " +
        kScreens +
        "/Screen445/BackButton\n"  // lit, the candles step back to their burning view
        "wait 0.3\n"
        "node " +
        kScreens +
        "/Screen446\n"  // 21
        "state\n"       // 22
        "tap-node " +
        kScreens +
        "/Screen446/BackButton\n"
        "wait 0.3\n"
        "tags CandleEffect\n";  // 25: the stand's three flames
    auto run = runScript(script, dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.raw;
    ASSERT_EQ(run.answers.size(), 26u) << run.raw;

    EXPECT_TRUE(run.answers[7]["tags"].empty()) << run.answers[7];
    EXPECT_EQ(run.answers[11]["store"]["CandleStatus"], "100");
    EXPECT_EQ(run.answers[13]["store"]["CandleStatus"], "101");
    EXPECT_EQ(run.answers[17]["store"]["CandleStatus"], "111");
    const json& state = run.answers[16]["state"];
    EXPECT_EQ(state["eventInfo"][15], 1);
    EXPECT_EQ(state["itemInfo"][7], 9);  // the match is used up
    EXPECT_EQ(state["candleStatus"], json::array({1, 1, 1}));
    EXPECT_EQ(run.answers[18]["tags"].size(), 3u) << run.answers[18];
    EXPECT_EQ(run.answers[21]["node"]["active"], true) << run.answers[21];
    EXPECT_EQ(run.answers[22]["state"]["hintInfo"][16], 1);  // the light on the wall is the drawer's clue
    EXPECT_EQ(run.answers[25]["tags"].size(), 3u) << run.answers[25];
}

}  // namespace
