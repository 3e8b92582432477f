// Breaking the four eggs with the hammer on the real game: the digits come out, the crystal is
// taken from egg c, the hammer is used up, and after a restart the eggs are still broken.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

// The first run plays with the eggs on Screen211 and saves as it goes; the second starts on the
// same folder and looks at the eggs drawn on Screen210, so both views must agree on one saved
// status.
const std::string kScreens = "/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall2/Screens";

TEST(EggBreak, BreakAllEggsTakeTheCrystalAndFindThemBrokenAfterARestart) {
    TempDir dir;
    const std::string eggs = kScreens + "/Screen211/";
    // Without --keep-going a failed command ends the script, so the tap on EggB with no hammer
    // must still be answered without an error. The hammer is item 9: its zoom board is closed
    // before bar slot 1 is tapped to select it, and only then do the egg taps break anything. The
    // 32 answers are read by index below, so an added or removed command shifts the later ones.
    auto first = runScript(
        "send UIController DispGamePlay\n"
        "wait 0.2\n"
        "tap-node /Canvas/Game/PanelWallCanvas/MoveButtons/RightButton\n"
        "wait 0.5\n"
        "tap-node " +
            kScreens +
            "/Screen200/Spot210\n"
            "wait 0.3\n"
            "tap-node " +
            kScreens +
            "/Screen210/Spot211\n"
            "wait 0.3\n"
            "tap-node " +
            eggs +
            "EggB\n"  // no hammer yet: nothing breaks
            "store\n"
            "send GameController GetItem 9\n"
            "wait 0.5\n"
            "tap-node /Canvas/Game/RoomLayer/ZoomItemBoard/CloseButton\n"
            "wait 0.5\n"
            "tap-node /Canvas/Game/ItemObj/Slot1\n"
            "wait 0.5\n"
            "tap-node " +
            eggs +
            "EggB\n"
            "tap-node " +
            eggs +
            "EggD\n"
            "tap-node " +
            eggs +
            "EggC\n"
            "store\n"
            "tap-node " +
            eggs +
            "EggA\n"
            "wait 0.2\n"
            "store\n"
            "state\n"
            "node " +
            eggs +
            "EggC\n"
            "tap-node " +
            eggs +
            "EggC\n"  // takes the crystal
            "wait 0.5\n"
            "state\n"
            "node " +
            eggs +
            "EggA\n"
            "node " +
            eggs +
            "EggB\n"
            "node " +
            eggs +
            "EggC\n"
            "node " +
            eggs + "EggD\n",
        dir.str());
    ASSERT_EQ(first.exitCode, 0) << first.raw;
    ASSERT_EQ(first.answers.size(), 32u) << first.raw;
    // The key is absent until an egg breaks, which shows that the tap without the hammer saved
    // nothing.
    EXPECT_FALSE(first.answers[9]["store"].contains("TamagoStatus")) << first.answers[9];
    // One character per egg in the order a, b, c, d. With b, d and c broken and a still whole this
    // reads "0111", whatever order they were hit in.
    EXPECT_EQ(first.answers[19]["store"]["TamagoStatus"], "0111");
    EXPECT_EQ(first.answers[22]["store"]["TamagoStatus"], "1111");
    json afterBreaks = first.answers[23]["state"];
    EXPECT_EQ(afterBreaks["eventInfo"][19], 1);
    EXPECT_EQ(afterBreaks["hintInfo"][20], 1);
    EXPECT_EQ(afterBreaks["itemInfo"][9], 9);  // the hammer is used up
    // 99 marks an empty bar slot: the hammer has left slot 1, which is entry 0 here. The crystal,
    // item 13, takes the same entry after the next tap on egg c.
    EXPECT_EQ(afterBreaks["itemTBL"][0], 99);
    // A broken egg c shows the crystal until it is taken, so the same node needs one tap to break
    // it and another to empty it.
    EXPECT_EQ(first.answers[24]["node"]["picture"], "screens/egg_c_crystal");
    json afterCrystal = first.answers[27]["state"];
    EXPECT_NE(afterCrystal["itemInfo"][13], 0);
    EXPECT_EQ(afterCrystal["itemTBL"][0], 13);
    // The digits: a 1, b 3, c 4, d 5 are drawn in the broken shells.
    const char* broken[] = {"screens/egg_a_broken", "screens/egg_b_broken", "screens/egg_c_broken",
                            "screens/egg_d_broken"};
    // Answers 28 to 31 are the four nodes asked for in the order a to d, matching the order of the
    // array.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(first.answers[28 + k]["node"]["picture"], broken[k]) << k;

    // This run never visits Screen211 and breaks nothing, so the broken pictures can come only
    // from what the first run saved. Egg c must show its empty shell here, not the crystal again.
    auto again = runScript(
        "send UIController DispGamePlay\n"
        "wait 0.2\n"
        "send PanelWall2 OnScreenButton 210\n"
        "wait 0.2\n"
        "node " +
            kScreens +
            "/Screen210/EggA\n"
            "node " +
            kScreens +
            "/Screen210/EggC\n"
            "store\n",
        dir.str());
    ASSERT_EQ(again.exitCode, 0) << again.raw;
    ASSERT_EQ(again.answers.size(), 7u) << again.raw;
    EXPECT_EQ(again.answers[4]["node"]["picture"], "screens/egg_a_broken");
    EXPECT_EQ(again.answers[5]["node"]["picture"], "screens/egg_c_broken");
    EXPECT_EQ(again.answers[6]["store"]["TamagoStatus"], "1111");
}

}  // namespace
