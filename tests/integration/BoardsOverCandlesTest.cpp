// The candle flames burn in the room, under the boards that open over it: a board looks the
// same with the candles lit or out behind it, over the wall view with the candles (410) and the
// three candles close up (445), where the flames burn inside the board's box once it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LiveGame.h"
#include "Screenshots.h"
#include "ScriptRunner.h"

namespace {

using testing_support::LiveGame;
using testing_support::PixelBox;
using testing_support::TempDir;

const std::string kScreens = "/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall4/Screens";

struct Board {
    const char* name;
    std::vector<std::string> open;
    const char* panel;  // the board's opaque picture
    const char* close;
};

const std::vector<Board> kBoards = {
    {"menu",
     {"send UIController DispMenuBoard"},
     "/Canvas/UILayer/MenuBoard/Board",
     "/Canvas/UILayer/MenuBoard/CloseButton"},
    {"hint",
     {"send UIController DispHintBoard"},
     "/Canvas/UILayer/HintBoard/BG",
     "/Canvas/UILayer/HintBoard/CloseButton"},
    {"item",
     {"tap-node /Canvas/Game/ItemObj/Slot1", "tap-node /Canvas/Game/ItemObj/Slot1"},
     "/Canvas/Game/RoomLayer/ZoomItemBoard/BG",
     "/Canvas/Game/RoomLayer/ZoomItemBoard/CloseButton"},
};

struct BoardShot {
    int view;
    std::string board;
    std::string roomShot;   // the view with no board open
    std::string boardShot;  // the board open over it
    PixelBox box;           // inside the board's picture, clear of its rounded edge
};

PixelBox insideOf(const nlohmann::json& rect) {
    double w = rect["w"], h = rect["h"], x = rect["x"], y = rect["y"];
    double margin = 0.04;
    return {static_cast<int>(x + w * margin), static_cast<int>(y + h * margin),
            static_cast<int>(w * (1 - 2 * margin)), static_cast<int>(h * (1 - 2 * margin))};
}

/// Plays to wall 4 with the candles `candles` ("111": all lit) and the broom in the bar, and
/// shoots each board over 410 and 445; `flames` gets the flames burning in each view.
std::vector<BoardShot> shootBoards(const std::string& screen, const std::string& candles,
                                   const std::string& dir, std::vector<std::size_t>& flames) {
    auto seed = testing_support::runScript("store-set CandleStatus string " + candles +
                                               "\nstore-set SaveGameOn int 1\nstore-set PanelWallNo int 5\n"
                                               "store-set ItemInfo string 01000000000000000000\n"
                                               "store-set Item1 int 1\n",
                                           dir);
    if (seed.exitCode != 0) throw std::runtime_error(seed.raw);
    LiveGame game(dir, "--screen " + screen);
    game.ask("wait 1");
    game.ask("tap-node /Canvas/TitleUIObj/TitleButtonObj/LoadButton");
    game.ask("wait 3");
    std::vector<BoardShot> shots;
    for (int view : {410, 445}) {
        if (view == 445)
            for (const char* spot : {"/Screen410/Spot440", "/Screen440/Spot445"}) {
                game.ask("tap-node " + kScreens + spot);
                game.ask("wait 0.5");
            }
        flames.push_back(game.ask("tags CandleEffect")["tags"].size());
        std::string room = dir + "/" + std::to_string(view) + ".png";
        game.ask("screenshot " + room);
        for (const Board& board : kBoards) {
            for (const std::string& command : board.open) game.ask(command);
            game.ask("wait 0.6");
            PixelBox box = insideOf(game.ask(std::string("rect ") + board.panel)["rect"]);
            std::string shot = dir + "/" + std::to_string(view) + "-" + board.name + ".png";
            game.ask("screenshot " + shot);
            game.ask(std::string("tap-node ") + board.close);
            game.ask("wait 0.6");
            shots.push_back({view, board.name, room, shot, box});
        }
    }
    return shots;
}

class BoardsOverCandles : public ::testing::TestWithParam<const char*> {};

TEST_P(BoardsOverCandles, ABoardLooksTheSameWithTheCandlesBurningBehindIt) {
    TempDir outDir, litDir;
    std::vector<std::size_t> outFlames, litFlames;
    auto out = shootBoards(GetParam(), "000", outDir.str(), outFlames);
    auto lit = shootBoards(GetParam(), "111", litDir.str(), litFlames);
    EXPECT_EQ(outFlames, (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(litFlames, (std::vector<std::size_t>{3, 3}));
    ASSERT_EQ(out.size(), lit.size());
    for (std::size_t i = 0; i < lit.size(); ++i) {
        SCOPED_TRACE("the " + lit[i].board + " board over " + std::to_string(lit[i].view));
        PixelBox box = lit[i].box;
        EXPECT_EQ(out[i].box.x, box.x);
        EXPECT_EQ(out[i].box.y, box.y);
        EXPECT_GT(box.w * box.h, 0);
        EXPECT_GT(testing_support::boxDifference(out[i].roomShot, lit[i].roomShot, box), 0)
            << "no flame burns where the board opens";
        EXPECT_EQ(testing_support::boxDifference(out[i].boardShot, lit[i].boardShot, box), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardsOverCandles, ::testing::Values("1080x1920", "1080x2340", "1536x2048"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
