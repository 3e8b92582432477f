// The hint board on the real game: skipped to a few checkpoints in debug mode, the top-bar
// hint button opens the hint for the stage reached, and reading the west-curtain hint to its
// clue page records the clue flag the gauge puzzle waits for.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

/// Skips to checkpoint `n`, continues, and opens the hint board with the top-bar button.
std::string skipAndOpenHints(int n) {
    return "send UIController DispGamePlay\n"
           "tap-node /Canvas/Game/MenuObj/MenuButton\n"
           "tap-node /Canvas/UILayer/MenuBoard/GrpDebugButton/TestSkipButton\n"
           "tap-node /Canvas/UILayer/TestSkipBoard/SkipButton" +
           std::to_string(n) +
           "\n"
           "wait 0.2\n"
           "send UIController DispGamePlay\n"
           "wait 0.2\n"
           "tap-node /Canvas/Game/MenuObj/HintButton\n"
           "wait 0.3\n"
           "state\n";
}

TEST(HintBoardScript, TheHintButtonShowsTheHintOfTheStageReached) {
    struct Case {
        int checkpoint;
        int hintNo;
    };
    // 1: the mug ghost is next; 3: the west curtain's clue is still unseen; 4: the mirror;
    // 13: the broom is still by the dresser; 19: the small key has not been used yet.
    const Case cases[] = {{1, 2}, {3, 27}, {4, 9}, {13, 4}, {19, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        TempDir dir;
        std::string hint = "/Canvas/UILayer/HintBoard/Hint" + std::to_string(c.hintNo);
        auto r = runScript(skipAndOpenHints(c.checkpoint) + "node " + hint + "\nnode " + hint + "/Page0\n",
                           dir.str(), "--debug");
        ASSERT_EQ(r.exitCode, 0) << r.raw;
        EXPECT_EQ(r.answers[9]["state"]["hintNo"], c.hintNo);
        EXPECT_EQ(r.answers[10]["node"]["activeSelf"], true);
        EXPECT_EQ(r.answers[11]["node"]["activeSelf"], true) << "not at the hint's screen: first page";
    }
}

TEST(HintBoardScript, ReadingTheCurtainHintToItsCluePageRecordsFlagEight) {
    TempDir dir;
    const std::string hint = "/Canvas/UILayer/HintBoard/Hint27";
    auto r = runScript(skipAndOpenHints(3) + "tap-node " + hint +
                           "/HintRightButton\nwait 0.3\nstate\nstore\n" + "node " + hint + "/Page1\n",
                       dir.str(), "--debug");
    ASSERT_EQ(r.exitCode, 0) << r.raw;
    EXPECT_EQ(r.answers[9]["state"]["hintInfo"][8], 0) << "opening the hint records nothing";
    EXPECT_EQ(r.answers[12]["state"]["hintInfo"][8], 1);
    std::string stored = r.answers[13]["store"].value("HintInfo", "");
    ASSERT_GT(stored.size(), 8u) << r.answers[13].dump();
    EXPECT_EQ(stored[8], '1') << "saved on the device too";
    EXPECT_EQ(r.answers[14]["node"]["activeSelf"], true);
}

}  // namespace
