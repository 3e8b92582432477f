// A tap the room cannot take yet answers in the running game: the soft sound and one line over
// the room, gone by itself a moment later. Here: the ribboned pumpkin tapped without scissors.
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

constexpr const char* kStrip = "/Canvas/UILayer/NoticeLine/Strip";

TEST(NotYetAnswers, ThePumpkinWithoutScissorsHumsAndSaysWhatIsMissing) {
    TempDir dir;
    LiveGame game(dir.str());
    Player player(game);
    player.startNewGame();
    player.turnTo(2);
    player.goTo({"Screen200/Spot220"});
    game.ask("sounds");  // what came before
    player.tapScreen("Screen220/Pumpkin");
    const auto sounds = game.ask("sounds")["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "PlayNotYetSound"), sounds.end()) << sounds.dump();
    auto line = game.ask(std::string("node ") + kStrip + "/Message")["node"];
    EXPECT_TRUE(game.ask(std::string("where ") + kStrip)["where"]["shown"].get<bool>());
    EXPECT_EQ(line["text"], "You need the right item for this.");
    player.wait(3);
    EXPECT_FALSE(game.ask(std::string("where ") + kStrip)["where"]["shown"].get<bool>()) << "gone by itself";
    EXPECT_EQ(player.event(12), 0) << "the pumpkin stays whole";
}

}  // namespace
