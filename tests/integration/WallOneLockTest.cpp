// Into the bookshelf, the compartment's five-wheel lock solved by tapping its wheels, and the
// opened compartment with the memo half found behind the back button.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const std::string kScreens = "/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall1/Screens";

std::string taps(const std::string& path, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "tap-node " + path + "\n";
    return out;
}

TEST(WallOneLock, ShelfToLockSolvedAndTheOpenCompartmentHoldsTheMemo) {
    TempDir dir;
    const std::string lock = kScreens + "/Screen130/Lock";
    auto run = runScript(
        "send UIController DispGamePlay\n"
        "wait 0.2\n"
        "tap-node " +
            kScreens +
            "/Screen100/Spot110\n"
            "tap-node " +
            kScreens +
            "/Screen110/Spot130\n"
            "state\n" +
            taps(lock + "/Wheel1", 3) + taps(lock + "/Wheel3", 6) + taps(lock + "/Wheel4", 2) +
            taps(lock + "/Wheel5", 4) + "state\n" + taps(lock + "/Wheel5", 1) +
            "state\n"
            "node " +
            lock +
            "\n"
            "tap-node " +
            kScreens +
            "/Screen130/BackButton\n"
            "wait 0.2\n"
            "node " +
            kScreens +
            "/Screen131\n"
            "state\n"
            "tap-node " +
            kScreens +
            "/Screen131/Memo2\n"
            "wait 0.2\n"
            "state\n",
        dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.raw;
    const auto& a = run.answers;
    ASSERT_EQ(a.size(), 31u) << run.raw;
    EXPECT_EQ(a[4]["state"]["nowScreenNo"], 130);
    EXPECT_EQ(a[20]["state"]["eventInfo"][3], 0);  // 3 0 6 2 4: not yet
    EXPECT_EQ(a[22]["state"]["eventInfo"][3], 1);
    EXPECT_EQ(a[23]["node"]["picture"], "screens/130_lock_open");
    EXPECT_EQ(a[26]["node"]["name"], "Screen131");  // the solved lock is not shown again
    EXPECT_EQ(a[27]["state"]["nowScreenNo"], 131);
    EXPECT_EQ(a[27]["state"]["shikake3Pass"], "30625");
    EXPECT_EQ(a[30]["state"]["itemTBL"][0], 3);   // kMemoSecondHalf in the first slot
    EXPECT_EQ(a[30]["state"]["itemInfo"][3], 4);  // and shown on the zoom board
}

}  // namespace
