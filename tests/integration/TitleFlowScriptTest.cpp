// The shell end to end on the real game: title -> new game -> room -> menu -> title ->
// continue, and a second new game that asks before erasing.
#include <gtest/gtest.h>

#include <climits>

#include "Screenshots.h"
#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

// Drives the game's title screen through text scripts and checks the answers, covering a first
// game with a continue, a new game over a saved one, and a change of language. Each script line
// yields one answer, so a check finds its result by the position of its command in the script.
// State that must outlast a run lives in the test's TempDir, which is how a second run can start
// from what the first one stored.
const std::string kTitleButtons = "/Canvas/TitleUIObj/TitleButtonObj";

TEST(TitleFlowScript, NewGameMenuTitleAndContinue) {
    TempDir dir;
    // The trailing numbers are indices into r.answers. Adding or removing a command shifts every
    // later one, so the numbers, the size check and the indexed checks have to move together.
    auto r = runScript("node " + kTitleButtons +
                           "/StartButton\n"  // 0
                           "node " +
                           kTitleButtons +
                           "/LoadButton\n"  // 1
                           "tap-node " +
                           kTitleButtons +
                           "/StartButton\n"                                      // 2
                           "wait 3\n"                                            // 3 the ghosts flee first
                           "node /Canvas/Game\n"                                 // 4
                           "store\n"                                             // 5
                           "tap-node /Canvas/Game/MenuObj/MenuButton\n"          // 6
                           "wait 0.2\n"                                          // 7
                           "tap-node /Canvas/UILayer/MenuBoard/GoTitleButton\n"  // 8
                           "wait 0.5\n"                                          // 9
                           "node /Canvas/Game\n"                                 // 10
                           "node " +
                           kTitleButtons +
                           "/LoadButton\n"  // 11
                           "sounds\n"       // 12
                           "tap-node " +
                           kTitleButtons +
                           "/LoadButton\n"  // 13
                           "wait 3\n"       // 14
                           "state\n",       // 15
                       dir.str());
    ASSERT_EQ(r.exitCode, 0) << r.raw;
    // Stops the test here on a short answer list, since the checks below index up to 15 without
    // bounds checking.
    ASSERT_EQ(r.answers.size(), 16u);
    EXPECT_TRUE(r.answers[0]["node"]["active"]);
    EXPECT_FALSE(r.answers[1]["node"]["active"]);
    EXPECT_TRUE(r.answers[4]["node"]["active"]);
    // Asked before the menu is opened, so the save mark comes from starting the game and not from
    // going back to the title.
    EXPECT_EQ(r.answers[5]["store"]["SaveGameOn"], 1);
    EXPECT_FALSE(r.answers[10]["node"]["active"]);
    EXPECT_TRUE(r.answers[11]["node"]["active"]);         // now the title offers continue
    // The sounds command runs before LoadButton is tapped, so this answer describes the title and
    // not the continued game.
    EXPECT_EQ(r.answers[12]["music"]["playing"], false);  // back on the title the music stopped
    json state = r.answers[15]["state"];
    EXPECT_EQ(state["nowScreenNo"], 100);
    EXPECT_EQ(state["onStart"], false);
}

TEST(TitleFlowScript, ANewGameOverASavedOneAsksAndErases) {
    TempDir dir;
    // A run of its own seeds the folder, so the run under test starts up with a saved game already
    // in its store.
    runScript(
        "store-set SaveGameOn int 1\nstore-set Item1 int 1\nstore-set ItemInfo string 01000000000000000000\n",
        dir.str());
    auto r = runScript(
        "call TitleButtonObj OnMoveButton\n"  // 0 show new game
        "tap-node " +
            kTitleButtons +
            "/StartButton\n"                                              // 1
            "wait 3\n"                                                    // 2
            "tags Nothing\n"                                              // 3
            "node /Canvas/UILayer/NewGameKakuninBoard\n"                  // 4
            "tap-node /Canvas/UILayer/NewGameKakuninBoard/CheckButton\n"  // 5
            "wait 0.5\n"                                                  // 6
            "state\n"                                                     // 7
            "store\n",                                                    // 8
        dir.str());
    ASSERT_EQ(r.exitCode, 0) << r.raw;
    EXPECT_TRUE(r.answers[4]["node"]["active"]);
    // 99 in all six places means the bar holds nothing, although the seeded save had an item.
    EXPECT_EQ(r.answers[7]["state"]["itemTBL"], json::array({99, 99, 99, 99, 99, 99}));
    // The seed also set this to 1, so it can't show the erasing by itself; the missing Item1 below
    // does that.
    EXPECT_EQ(r.answers[8]["store"]["SaveGameOn"], 1);
    EXPECT_FALSE(r.answers[8]["store"].contains("Item1"));
}

}  // namespace

namespace {

/// The sum of absolute channel differences of two PNG screenshots over a band of rows.
long bandDifference(const std::string& a, const std::string& b, int top, int bottom);

TEST(TitleFlowScript, TheTitleFollowsTheLanguageBoardIntoArabicAndJapanese) {
    TempDir dir;
    std::string en = dir.str() + "/en.png", ar = dir.str() + "/ar.png", ja = dir.str() + "/ja.png";
    // The answers count from 0 with the first wait, which puts the first locale at 8: wait,
    // screenshot, three calls with a wait after the first, wait, screenshot, locale.
    auto r = runScript("wait 0.3\nscreenshot " + en +
                           "\ncall LanguageButton OnLanguageButton\nwait 0.5\n"
                           "call LanguageBoard OnArabicButton\ncall LanguageBoard OnCloseButton\nwait 0.5\n"
                           "screenshot " +
                           ar +
                           "\nlocale\ncall LanguageButton OnLanguageButton\nwait 0.5\n"
                           "call LanguageBoard OnJapaneseButton\ncall LanguageBoard OnCloseButton\nwait 0.5\n"
                           "screenshot " +
                           ja + "\nlocale\nstore\n",
                       dir.str(), "--screen 540x960");
    ASSERT_EQ(r.exitCode, 0) << r.raw;
    EXPECT_EQ(r.answers[8]["locale"]["engine"], "ar");
    EXPECT_EQ(r.answers.back()["store"]["Language"], 1);
    // The start button's label (around y 690 of 960) changes with each language.
    EXPECT_GT(bandDifference(en, ar, 660, 720), 20000);
    // Compares Japanese with Arabic, not with English, so a title that stayed Arabic after the
    // second choice would give a difference near 0 and fail.
    EXPECT_GT(bandDifference(ar, ja, 660, 720), 20000);
}

long bandDifference(const std::string& a, const std::string& b, int top, int bottom) {
    // The box is left, top, width and height, so rows 660 to 720 become top 660 and height 60.
    // INT_MAX as the width stands for the full row, whatever the screenshot's size.
    return testing_support::boxDifference(a, b, {0, top, INT_MAX, bottom - top});
}

}  // namespace
