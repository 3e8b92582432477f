// Inside the corridor there is no wall to turn to: the room's turn arrows are gone from the
// first corridor room until the walk ends, back in the room or at the way out.
#include <gtest/gtest.h>

#include <string>

#include "LiveGame.h"
#include "Player.h"
#include "Stages.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;

constexpr const char* kArrows = "/Canvas/Game/PanelWallCanvas/MoveButtons";
constexpr int kLastKeyFound = 22;  // the checkpoint after the crystal box

bool arrowsShown(LiveGame& game) {
    return game.ask(std::string("node ") + kArrows)["node"]["active"].get<bool>();
}

TEST(CorridorArrows, GoneInsideTheCorridorAndBackAfterAWrongWalk) {
    TempDir dir;
    LiveGame game(dir.str(), "--debug");
    Player player(game);
    player.startNewGame();
    player.skipTo(kLastKeyFound);
    testing_support::stages::exitDoor(player);
    player.goTo({"Screen300/Spot370", "Screen370/Spot371", "Screen372/Spot380"});
    ASSERT_EQ(player.screen(), 380);
    EXPECT_FALSE(arrowsShown(game)) << "in the first corridor room";
    for (int room = 0; room < 5; ++room) {
        std::string door = "Screen38" + std::to_string(room) + "/LeftDoor";  // wrong in room 0
        player.tapScreen(door);
        player.open(door);
        if (room < 4) {
            EXPECT_FALSE(arrowsShown(game)) << "in corridor room " << room + 1;
        }
    }
    player.wait(1);
    EXPECT_EQ(player.screen(), 300) << "a wrong walk ends on the exit wall";
    EXPECT_TRUE(arrowsShown(game));
    EXPECT_EQ(game.finish(), 0);
}

}  // namespace
