// The whole game as a new player plays it: from the title of a fresh data folder through
// every puzzle of the five walls and the corridor to the way out, by taps on drawn controls
// only, then the clear view and back to the title.
#include <gtest/gtest.h>

#include "LiveGame.h"
#include "Player.h"
#include "Stages.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;
using testing_support::stages::Stage;

TEST(WholeGame, FromANewGameToTheEscapeByTapsOnly) {
    TempDir dir;
    LiveGame game(dir.str());
    Player player(game);
    player.startNewGame();
    for (const Stage& stage : testing_support::stages::wholeRoom()) {
        SCOPED_TRACE(stage.name);
        try {
            stage.play(player);
        } catch (const std::exception& e) {
            FAIL() << stage.name << ": " << e.what();
        }
        nlohmann::json state = player.state();
        if (stage.event >= 0) {
            ASSERT_EQ(state["eventInfo"][stage.event], 1) << stage.name;
        }
        if (stage.item >= 0) {
            ASSERT_EQ(state["itemInfo"][stage.item], stage.itemState) << stage.name;
        }
    }

    nlohmann::json state = player.state();
    EXPECT_EQ(state["nowScreenNo"], 391);
    EXPECT_EQ(game.ask("node /Canvas/Clear")["node"]["active"], true);
    EXPECT_EQ(game.ask("node /Canvas/Game")["node"]["active"], false);
    for (int ghost : {12, 1, 9, 2, 13, 10}) EXPECT_EQ(state["eventInfo"][ghost], 1) << "ghost " << ghost;

    player.tap("/Canvas/Clear/ClearButtonObj/TitleButton");
    player.wait(1);
    EXPECT_EQ(game.ask("node /Canvas/TitleUIObj")["node"]["active"], true);
    EXPECT_EQ(game.ask("node /Canvas/Clear")["node"]["active"], false);
    EXPECT_EQ(player.state()["saveGameOn"], 1);
    EXPECT_EQ(game.ask("store")["store"]["SaveGameOn"], 1);
    EXPECT_EQ(game.finish(), 0);
}

}  // namespace
