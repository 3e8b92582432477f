// The whole game as a new player plays it: from the title of a fresh data folder through
// every puzzle of the five walls and the corridor to the way out, by taps on drawn controls
// only, then the clear view and back to the title; on every screen shape and in languages
// of three scripts.
#include <gtest/gtest.h>

#include <ostream>

#include "LiveGame.h"
#include "Player.h"
#include "Stages.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;
using testing_support::stages::Stage;

struct Device {
    const char* screen;
    const char* language;  // the system language, as the game's option names it
    int languageNo;        // the game's number for it
};

void PrintTo(const Device& d, std::ostream* os) {
    *os << d.screen << " " << d.language;
}

class WholeGame : public ::testing::TestWithParam<Device> {};

TEST_P(WholeGame, FromANewGameToTheEscapeByTapsOnly) {
    const Device& device = GetParam();
    TempDir dir;
    LiveGame game(dir.str(),
                  std::string("--screen ") + device.screen + " --device-language " + device.language);
    Player player(game);
    player.startNewGame();
    ASSERT_EQ(player.state()["language"], device.languageNo) << "the game follows the system language";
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

std::vector<Device> devices() {
    std::vector<Device> all;
    for (const char* screen : {"1080x1920", "1080x2340", "1536x2048", "1080x2160", "1080x2400"})
        for (const Device& d :
             {Device{screen, "English", 0}, Device{screen, "Japanese", 1}, Device{screen, "Arabic", 11}})
            all.push_back(d);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Devices, WholeGame, ::testing::ValuesIn(devices()),
                         [](const ::testing::TestParamInfo<Device>& p) {
                             return std::string(p.param.language) + "_" + p.param.screen;
                         });

}  // namespace
