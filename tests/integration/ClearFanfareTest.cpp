// The clear view has its fanfare: the room's loop stops and the jingle plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LiveGame.h"
#include "Player.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;

TEST(ClearFanfare, TheLoopStopsAndTheJinglePlays) {
    TempDir dir;
    LiveGame game(dir.str());
    Player player(game);
    player.startNewGame();
    // The loop has to be heard first, or the check that it stopped would also pass in a game that
    // never started it.
    EXPECT_TRUE(game.ask("sounds")["music"]["playing"].get<bool>());
    game.ask("send UIController DispGameClear");
    player.wait(0.2);
    // One report serves all three checks, so they describe the same moment; the references below
    // point into it.
    const auto report = game.ask("sounds");
    const auto& requests = report["sounds"];
    EXPECT_NE(std::find(requests.begin(), requests.end(), "PlayClearJingle"), requests.end())
        << requests.dump();
    EXPECT_FALSE(report["music"]["playing"].get<bool>());
    // The request above is only a name that was asked for; this looks for the clip itself.
    const auto& clips = report["clips"];
    EXPECT_NE(std::find(clips.begin(), clips.end(), "jingle_clear"), clips.end()) << clips.dump();
}

}  // namespace
