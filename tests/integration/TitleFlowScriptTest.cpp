// The shell end to end on the real game: title -> new game -> room -> menu -> title ->
// continue, and a second new game that asks before erasing.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const std::string kTitleButtons = "/Canvas/TitleUIObj/TitleButtonObj";

TEST(TitleFlowScript, NewGameMenuTitleAndContinue) {
    TempDir dir;
    auto r = runScript(
        "node " + kTitleButtons + "/StartButton\n"              // 0
        "node " + kTitleButtons + "/LoadButton\n"               // 1
        "tap-node " + kTitleButtons + "/StartButton\n"          // 2
        "wait 3\n"                                              // 3 the ghosts flee first
        "node /Canvas/Game\n"                                   // 4
        "store\n"                                               // 5
        "tap-node /Canvas/Game/MenuObj/MenuButton\n"            // 6
        "wait 0.2\n"                                            // 7
        "tap-node /Canvas/UILayer/MenuBoard/GoTitleButton\n"    // 8
        "wait 0.5\n"                                            // 9
        "node /Canvas/Game\n"                                   // 10
        "node " + kTitleButtons + "/LoadButton\n"               // 11
        "sounds\n"                                              // 12
        "tap-node " + kTitleButtons + "/LoadButton\n"           // 13
        "wait 3\n"                                              // 14
        "state\n",                                              // 15
        dir.str());
    ASSERT_EQ(r.exitCode, 0) << r.raw;
    ASSERT_EQ(r.answers.size(), 16u);
    EXPECT_TRUE(r.answers[0]["node"]["active"]);
    EXPECT_FALSE(r.answers[1]["node"]["active"]);
    EXPECT_TRUE(r.answers[4]["node"]["active"]);
    EXPECT_EQ(r.answers[5]["store"]["SaveGameOn"], 1);
    EXPECT_FALSE(r.answers[10]["node"]["active"]);
    EXPECT_TRUE(r.answers[11]["node"]["active"]);  // now the title offers continue
    EXPECT_EQ(r.answers[12]["music"]["playing"], false);  // back on the title the music stopped
    json state = r.answers[15]["state"];
    EXPECT_EQ(state["nowScreenNo"], 100);
    EXPECT_EQ(state["onStart"], false);
}

TEST(TitleFlowScript, ANewGameOverASavedOneAsksAndErases) {
    TempDir dir;
    runScript("store-set SaveGameOn int 1\nstore-set Item1 int 1\nstore-set ItemInfo string 01000000000000000000\n",
              dir.str());
    auto r = runScript(
        "call TitleButtonObj OnMoveButton\n"                                      // 0 show new game
        "tap-node " + kTitleButtons + "/StartButton\n"                            // 1
        "wait 3\n"                                                                // 2
        "tags Nothing\n"                                                          // 3
        "node /Canvas/UILayer/NewGameKakuninBoard\n"                              // 4
        "tap-node /Canvas/UILayer/NewGameKakuninBoard/CheckButton\n"              // 5
        "wait 0.5\n"                                                              // 6
        "state\n"                                                                 // 7
        "store\n",                                                                // 8
        dir.str());
    ASSERT_EQ(r.exitCode, 0) << r.raw;
    EXPECT_TRUE(r.answers[4]["node"]["active"]);
    EXPECT_EQ(r.answers[7]["state"]["itemTBL"], json::array({99, 99, 99, 99, 99, 99}));
    EXPECT_EQ(r.answers[8]["store"]["SaveGameOn"], 1);
    EXPECT_FALSE(r.answers[8]["store"].contains("Item1"));
}

}  // namespace
