// The title as a player meets it on every screen shape: no title ghost wanders behind the start
// sign at any moment of its loops, and with a saved game the switch beside the sign says in words
// which button it brings up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "LiveGame.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;
using testing_support::LiveGame;
using testing_support::TempDir;

struct Box {
    double x, y, w, h;
};

Box boxOf(LiveGame& game, const std::string& path) {
    const json r = game.ask("rect " + path)["rect"];
    return {r["x"].get<double>(), r["y"].get<double>(), r["w"].get<double>(), r["h"].get<double>()};
}

// Overlap as a share of the ghost's own box.
double coveredShare(const Box& ghost, const Box& sign) {
    const double w = std::min(ghost.x + ghost.w, sign.x + sign.w) - std::max(ghost.x, sign.x);
    const double h = std::min(ghost.y + ghost.h, sign.y + sign.h) - std::max(ghost.y, sign.y);
    return w <= 0 || h <= 0 ? 0 : (w * h) / (ghost.w * ghost.h);
}

class TitleSign : public ::testing::TestWithParam<const char*> {};

TEST_P(TitleSign, NoGhostWandersBehindTheSignAndTheSwitchSaysWhatItBringsUp) {
    TempDir dir;
    LiveGame game(dir.str(), std::string("--screen ") + GetParam());
    game.ask("tap-node /Canvas/TitleUIObj/TitleButtonObj/StartButton");
    game.ask("wait 3");
    game.ask("send UIController DispTitle");  // back at the title with a saved game
    game.ask("wait 0.5");
    const Box sign = boxOf(game, "/Canvas/TitleUIObj/TitleButtonObj/LoadButton");
    std::map<std::string, double> worst;     // by ghost, its largest share behind the sign
    for (int step = 0; step < 60; ++step) {  // 15 s: every ghost's loop at least once
        for (int g = 1; g <= 6; ++g) {
            const std::string ghost = "/Canvas/Title/TitleObake/Obake" + std::to_string(g);
            worst[ghost] = std::max(worst[ghost], coveredShare(boxOf(game, ghost), sign));
        }
        game.ask("wait 0.25");
    }
    for (const auto& [ghost, share] : worst)
        EXPECT_LT(share, 0.1) << ghost << " is up to " << int(share * 100) << " % behind the sign";

    const std::string caption = "node /Canvas/TitleUIObj/TitleButtonObj/MoveCaption";
    EXPECT_EQ(game.ask(caption)["node"]["text"], "New Game");
    game.ask("tap-node /Canvas/TitleUIObj/TitleButtonObj/MoveButton");
    game.ask("wait 0.5");
    EXPECT_EQ(game.ask(caption)["node"]["text"], "Continue");
    EXPECT_TRUE(
        game.ask("where /Canvas/TitleUIObj/TitleButtonObj/StartButton")["where"]["shown"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(Classes, TitleSign,
                         ::testing::Values("1080x1920", "1080x2340", "1536x2048", "1080x2160", "1080x2400"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
