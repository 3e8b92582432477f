// The crystal box played through on the real game: with the four found crystals in the bar,
// set each into an empty place, swap the crystals into the painting's order, and the box opens
// and from then on shows its opened view with the last key.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const std::string kScreens = "/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall4/Screens";
const std::string kBox = kScreens + "/Screen425/";

std::string tapSlot(int n) {
    return "tap-node " + kBox + "Slot" + std::to_string(n) + "\n";
}
std::string selectBarSlot(int n) {
    return "tap-node /Canvas/Game/ItemObj/Slot" + std::to_string(n) + "\n";
}

TEST(CrystalBoxScript, SetTheFoundCrystalsSwapThemIntoOrderAndTheBoxOpens) {
    TempDir dir;
    // white, red, yellow and blue crystals (items 11 to 14) found and in bar slots 1 to 4;
    // facing wall 4
    auto setup = runScript(
        "store-set ItemInfo string 00000000000111100000\n"
        "store-set Item1 int 11\n"
        "store-set Item2 int 12\n"
        "store-set Item3 int 13\n"
        "store-set Item4 int 14\n"
        "store-set PanelWallNo int 5\n",
        dir.str());
    ASSERT_EQ(setup.exitCode, 0) << setup.raw;

    std::string script =
        "send UIController DispGamePlay\n"
        "wait 0.3\n"
        "send PanelWall4 OnScreenButton 425\n"
        "wait 0.3\n";
    // the box starts as purple 0, blue 1, yellow 4, white 2, red 3; each found crystal goes
    // into its own empty place first
    script += selectBarSlot(4) + tapSlot(2);  // blue
    script += selectBarSlot(3) + tapSlot(5);  // yellow
    script += selectBarSlot(1) + tapSlot(3);  // white
    script += selectBarSlot(2) + tapSlot(4);  // red
    script += "state\n";
    // then swaps: purple to the centre, blue top left, yellow top right, white bottom left
    script += tapSlot(1) + tapSlot(3);
    script += tapSlot(2) + tapSlot(1);
    script += tapSlot(5) + tapSlot(2);
    script += "state\n";
    script += tapSlot(5) + tapSlot(4);  // white and red change places: the painting's order
    script += "state\nnode " + kBox + "Lock\n";
    script += "tap-node " + kBox + "BackButton\nwait 0.3\nnode " + kScreens + "/Screen426\n";
    script += "send PanelWall4 OnScreenButton 425\nwait 0.3\nnode " + kScreens + "/Screen426/LastKey\n";
    auto run = runScript(script, dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.raw;
    ASSERT_EQ(run.answers.size(), 4u + 8u + 1u + 6u + 1u + 2u + 2u + 3u + 3u) << run.raw;

    const json& placed = run.answers[12]["state"];
    for (int item : {11, 12, 13, 14}) EXPECT_EQ(placed["itemInfo"][item], 9) << item;
    EXPECT_EQ(placed["eventInfo"][22], 0);
    const json& oneSwapLeft = run.answers[19]["state"];
    EXPECT_EQ(oneSwapLeft["eventInfo"][22], 0);
    EXPECT_EQ(oneSwapLeft["crystalStatus"], json::parse("[2, 0, 1, 4, 3]"));
    const json& solved = run.answers[22]["state"];
    EXPECT_EQ(solved["eventInfo"][22], 1);
    EXPECT_EQ(solved["crystalStatus"], json::parse("[2, 0, 1, 3, 4]"));
    EXPECT_EQ(run.answers[23]["node"]["picture"], "screens/425_unlock") << run.answers[23];
    EXPECT_FALSE(run.answers[26].contains("error")) << run.answers[26];
    EXPECT_EQ(run.answers[29]["node"]["active"], true) << run.answers[29];
}

}  // namespace
