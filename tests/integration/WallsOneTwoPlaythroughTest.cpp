// Every puzzle of walls 1 and 2 played from the checkpoint that leads into it, by tapping the
// drawn controls only: the skip board seeds the saved game as a player would have left it,
// the title continues it, and the stage looks at its clue, solves its puzzle and takes what it
// yields.
#include <gtest/gtest.h>

#include <ostream>

#include "LiveGame.h"
#include "Player.h"
#include "Stages.h"
#include "support/EngineFixture.h"

namespace testing_support::stages {
void PrintTo(const Stage& s, std::ostream* os) {
    *os << s.name << " from checkpoint " << s.checkpoint;
}
}  // namespace testing_support::stages

namespace {

using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;
using testing_support::stages::Stage;

std::vector<Stage> wallOneTwoStages() {
    std::vector<Stage> stages;
    for (const Stage& s : testing_support::stages::wholeRoom())
        if (s.wall == 1 || s.wall == 2) stages.push_back(s);
    return stages;
}

class WallsOneTwoPlaythrough : public ::testing::TestWithParam<Stage> {};

TEST_P(WallsOneTwoPlaythrough, SolvesByTapsFromItsCheckpoint) {
    const Stage& stage = GetParam();
    TempDir dir;
    LiveGame game(dir.str(), "--debug");
    Player player(game);
    player.startNewGame();
    if (stage.checkpoint > 0) player.skipTo(stage.checkpoint);
    if (stage.event >= 0) {
        ASSERT_EQ(player.event(stage.event), 0) << "already solved at the checkpoint";
    }

    stage.play(player);

    nlohmann::json state = player.state();
    if (stage.event >= 0) {
        EXPECT_EQ(state["eventInfo"][stage.event], 1);
    }
    if (stage.item >= 0) {
        EXPECT_EQ(state["itemInfo"][stage.item], stage.itemState);
    }
    EXPECT_EQ(Player::wallOf(state["nowScreenNo"].get<int>()), stage.wall);
    EXPECT_EQ(state["saveGameOn"], 1);
    EXPECT_EQ(game.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, WallsOneTwoPlaythrough, ::testing::ValuesIn(wallOneTwoStages()),
                         [](const ::testing::TestParamInfo<Stage>& p) { return std::string(p.param.name); });

}  // namespace
