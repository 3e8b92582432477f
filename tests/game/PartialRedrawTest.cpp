// The game draws again only where a frame differs from the last, over what the output still
// shows: what is on the screen after such frames is the frame drawn whole, through the title's
// ghosts, entering the room, turning, the candles burning, a close-up and a board opening and
// closing; and the burning candles redraw a small part of the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/scene/Display.h"
#include "game/core/GameState.h"
#include "support/LiveScene.h"

namespace {

using testing_support::LiveScene;

constexpr const char* kWallView = "/Canvas/Game/PanelWallCanvas";
const std::string kWall4 = std::string(kWallView) + "/PanelWalls/PanelWall4/Screens";

struct ScreenSize {
    int w, h;
};

void PrintTo(const ScreenSize& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}

class PartialRedraw : public ::testing::TestWithParam<ScreenSize> {
protected:
    PartialRedraw() : game(options()) {}

    static testing_support::LiveSceneOptions options() {
        testing_support::LiveSceneOptions o;
        o.width = GetParam().w;
        o.height = GetParam().h;
        return o;
    }

    std::string shownPixels() {
        return game->renderer().capturePng({0, 0, GetParam().w, GetParam().h}, GetParam().w, GetParam().h, 8);
    }

    /// Runs `n` frames, each drawn as the game's loop draws it, and every `every` frames checks
    /// the screen against the same frame drawn whole.
    void play(int n, int every, const std::string& where) {
        for (int i = 1; i <= n; ++i) {
            game.frames(1);
            game->render();
            if (i % every == 0) expectWhole(where + ", frame " + std::to_string(i));
        }
    }

    void expectWhole(const std::string& where) {
        const std::string partial = shownPixels();
        game->display().redrawWholeNext();
        game->render();
        const std::string whole = shownPixels();
        ASSERT_FALSE(whole.empty());
        if (partial != whole) {
            // Kept for a look at what went wrong.
            std::ofstream(::testing::TempDir() + "partial.png", std::ios::binary) << partial;
            std::ofstream(::testing::TempDir() + "whole.png", std::ios::binary) << whole;
            ADD_FAILURE() << where << ": the screen differs from the frame drawn whole (both in "
                          << ::testing::TempDir() << ")";
        }
    }

    double redrawnShare() {
        double pixels = 0;
        for (const eng::RectI& r : game->display().redrawnAreas()) pixels += double(r.w) * r.h;
        return pixels / (double(GetParam().w) * GetParam().h);
    }

    void tapAndPlay(const std::string& path, int n, const std::string& where) {
        game.tap(path);
        game->render();
        play(n, 10, where);
    }

    LiveScene game;
};

TEST_P(PartialRedraw, WhatIsShownIsTheFrameDrawnWhole) {
    play(60, 15, "the title");
    tapAndPlay("/Canvas/TitleUIObj/TitleButtonObj/StartButton", 120, "entering the room");
    game.state().candleStatus = {1, 1, 1};
    for (int i = 0; i < 600 && game.state().nowScreenNo == 0; i += 20) play(20, 20, "entering the room");
    ASSERT_EQ(game.state().nowScreenNo, 100);
    play(40, 10, "the first wall");
    // Left from the first wall is the wall with the candles.
    tapAndPlay(std::string(kWallView) + "/MoveButtons/LeftButton", 40, "turning");
    ASSERT_EQ(game.state().nowScreenNo / 100, 4);
    ASSERT_EQ(game->scene().findAllWithTag("CandleEffect").size(), 3u);

    double largest = 0;
    for (int i = 0; i < 30; ++i) {
        game.frames(1);
        game->render();
        largest = std::max(largest, redrawnShare());
    }
    EXPECT_GT(largest, 0) << "the flames move";
    EXPECT_LT(largest, 0.1) << "the burning candles redraw little of the screen";
    play(30, 10, "the candles burning");

    tapAndPlay(kWall4 + "/Screen410/Spot440", 30, "the candle stand");
    tapAndPlay(kWall4 + "/Screen440/Spot445", 60, "the three candles close up");
    game->scene().sendToTag("UIController", "DispMenuBoard");
    play(40, 10, "the menu opening");
    tapAndPlay("/Canvas/UILayer/MenuBoard/CloseButton", 40, "the menu closing");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PartialRedraw,
                         ::testing::Values(ScreenSize{1080, 2340}, ScreenSize{1536, 2048}),
                         [](const ::testing::TestParamInfo<ScreenSize>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
