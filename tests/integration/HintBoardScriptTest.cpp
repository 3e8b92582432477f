// The hint board on the real game: skipped to each checkpoint in debug mode and continued
// after a restart, the top-bar hint button opens the hint for the stage reached; reading the
// west-curtain hint to its clue page records the clue flag the gauge puzzle waits for.
#include <gtest/gtest.h>

#include "LiveGame.h"
#include "Player.h"
#include "ScriptRunner.h"
#include "Stages.h"

namespace {

using nlohmann::json;
using testing_support::LiveGame;
using testing_support::Player;
using testing_support::runScript;
using testing_support::TempDir;

const char* const kHintButton = "/Canvas/Game/MenuObj/HintButton";

/// Skips to checkpoint `n` from a new game; the skip board saves the game and shows the title.
std::string skipTo(int n) {
    return "send UIController DispGamePlay\n"
           "tap-node /Canvas/Game/MenuObj/MenuButton\n"
           "tap-node /Canvas/UILayer/MenuBoard/GrpDebugButton/TestSkipButton\n"
           "tap-node /Canvas/UILayer/TestSkipBoard/SkipButton" +
           std::to_string(n) +
           "\n"
           "wait 0.2\n"
           "state\n";
}

/// A fresh start of the program: continue the saved game from the title, open the hint board.
std::string continueAndOpenHints() {
    return "tap-node /Canvas/TitleUIObj/TitleButtonObj/LoadButton\n"
           "wait 3\n"
           "tap-node " +
           std::string(kHintButton) +
           "\n"
           "wait 0.3\n"
           "state\n";
}

TEST(HintBoardScript, TheHintButtonShowsTheHintOfEveryCheckpoint) {
    struct Case {
        int checkpoint;
        int hintNo;
    };
    // Checkpoint n holds the steps 1..n of the checkpoint table; the hint is the first open
    // row of the selection order. 20 and 23 use up a key: the start-up repair then turns its
    // lock's event on (17, then the door), which only a restart shows.
    const Case cases[] = {
        {1, 2},   {2, 10},  {3, 27},  {4, 9},   {5, 11},  {6, 12},  {7, 13},  {8, 18},
        {9, 19},  {10, 20}, {11, 21}, {12, 3},  {13, 4},  {14, 5},  {15, 6},  {16, 14},
        {17, 15}, {18, 16}, {19, 17}, {20, 26}, {21, 23}, {22, 24}, {23, 25}, {24, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        TempDir dir;
        auto skip = runScript(skipTo(c.checkpoint), dir.str(), "--debug");
        ASSERT_EQ(skip.exitCode, 0) << skip.raw;
        const std::string hint = "/Canvas/UILayer/HintBoard/Hint" + std::to_string(c.hintNo);
        auto r = runScript(continueAndOpenHints() + "node " + hint + "\nnode " + hint + "/Page0\n", dir.str(),
                           "--debug");
        ASSERT_EQ(r.exitCode, 0) << r.raw;
        ASSERT_EQ(r.answers.size(), 7u) << r.raw;
        EXPECT_EQ(r.answers[4]["state"]["hintNo"], c.hintNo);
        EXPECT_EQ(r.answers[5]["node"]["activeSelf"], true) << r.answers[5].dump();
        EXPECT_EQ(r.answers[6]["node"]["activeSelf"], true) << "not at the hint's screen: first page";
    }
}

TEST(HintBoardScript, TheSkipBoardAloneLeavesTheRepairToTheNextStart) {
    // Without a restart the used-up small key has not opened its keyhole yet.
    TempDir dir;
    auto r = runScript(skipTo(20) + "send UIController DispGamePlay\nwait 0.2\ntap-node " + kHintButton +
                           "\nwait 0.3\nstate\n",
                       dir.str(), "--debug");
    ASSERT_EQ(r.exitCode, 0) << r.raw;
    EXPECT_EQ(r.answers[5]["state"]["eventInfo"][17], 0);
    EXPECT_EQ(r.answers[10]["state"]["hintNo"], 17);
}

/// From checkpoint 3 (the west curtain unseen), opens the gauge panel 270 by its spots and
/// sets the gauges to 4 1 3 2; optionally reads the curtain hint to its clue page first.
json gaugesAfterHint(bool readHint) {
    TempDir dir;
    LiveGame game(dir.str(), "--debug");
    Player player(game);
    player.startNewGame();
    player.skipTo(3);
    json seen = json::object();
    if (readHint) {
        player.tap(kHintButton);
        player.wait(0.3);
        const std::string hint = player.board("HintBoard") + "/Hint27";
        player.tap(hint + "/HintRightButton");
        player.wait(0.3);
        seen["flag"] = player.state()["hintInfo"][8];
        seen["page1"] = game.ask("node " + hint + "/Page1")["node"]["activeSelf"];
        player.tap(player.board("HintBoard") + "/CloseButton");
        player.wait(0.5);
    }
    player.goTo({"Screen200/Spot260", "Screen260/Spot280"});
    player.open("Screen280/Button270");
    player.dial("Screen270/Button", testing_support::stages::digits(player.state(), "shikake8Pass"), "4132",
                5);
    player.wait(0.5);
    json state = player.state();
    seen["event8"] = state["eventInfo"][8];
    seen["hintInfo8"] = state["hintInfo"][8];
    seen["exit"] = game.finish();
    return seen;
}

TEST(HintBoardScript, ReadingTheCurtainHintLetsTheGaugesOpen) {
    json seen = gaugesAfterHint(true);
    EXPECT_EQ(seen["flag"], 1) << "the clue page records flag 8";
    EXPECT_EQ(seen["page1"], true);
    EXPECT_EQ(seen["event8"], 1) << "the gauge lock accepts 4 1 3 2 once its clue is seen";
    EXPECT_EQ(seen["exit"], 0);
}

TEST(HintBoardScript, WithoutTheClueTheGaugesStayShut) {
    json seen = gaugesAfterHint(false);
    EXPECT_EQ(seen["hintInfo8"], 0);
    EXPECT_EQ(seen["event8"], 0) << "the right answer alone does not open the panel";
    EXPECT_EQ(seen["exit"], 0);
}

TEST(HintBoardScript, OpeningTheCurtainHintRecordsNothingUntilItsCluePage) {
    TempDir dir;
    ASSERT_EQ(runScript(skipTo(3), dir.str(), "--debug").exitCode, 0);
    const std::string hint = "/Canvas/UILayer/HintBoard/Hint27";
    auto r =
        runScript(continueAndOpenHints() + "tap-node " + hint + "/HintRightButton\nwait 0.3\nstate\nstore\n",
                  dir.str(), "--debug");
    ASSERT_EQ(r.exitCode, 0) << r.raw;
    EXPECT_EQ(r.answers[4]["state"]["hintInfo"][8], 0) << "opening the hint records nothing";
    EXPECT_EQ(r.answers[7]["state"]["hintInfo"][8], 1);
    std::string stored = r.answers[8]["store"].value("HintInfo", "");
    ASSERT_GT(stored.size(), 8u) << r.answers[8].dump();
    EXPECT_EQ(stored[8], '1') << "saved on the device too";
}

}  // namespace
