// Turning round the room keeps every wall's pictures: after the first lap nothing is
// rasterised again, on a small screen and on a large one, with the cache inside a budget that
// follows the screen.
#include <gtest/gtest.h>

#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureBudget.h"
#include "support/LiveScene.h"

namespace {

struct Screen {
    int w, h;
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}

class TurningCacheTest : public ::testing::TestWithParam<Screen> {
protected:
    static testing_support::LiveSceneOptions options() {
        testing_support::LiveSceneOptions o;
        o.width = GetParam().w;
        o.height = GetParam().h;
        return o;
    }
    /// Frames of play, every fourth one drawn as a window would draw it.
    void drawnFrames(int n) {
        for (int i = 0; i < n; ++i) {
            game.frames(1);
            if (i % 4 == 3) {
                game->render();
                game->renderer().endFrame();
            }
        }
    }
    void lap() {
        for (int turn = 0; turn < 5; ++turn) {
            game.tap("/Canvas/Game/PanelWallCanvas/MoveButtons/RightButton");
            drawnFrames(40);
        }
    }
    eng::SdlRenderer& renderer() { return static_cast<eng::SdlRenderer&>(game->renderer()); }

    testing_support::LiveScene game{options()};
};

TEST_P(TurningCacheTest, ALapAfterTheFirstRasterisesNothing) {
    drawnFrames(60);
    game.tap("/Canvas/TitleUIObj/TitleButtonObj/StartButton");
    drawnFrames(180);
    const int wall = game.state().panelWallNo;
    lap();
    ASSERT_EQ(game.state().panelWallNo, wall);
    const std::uint64_t before = renderer().stats().rasterised;
    lap();
    EXPECT_EQ(renderer().stats().rasterised, before);
    EXPECT_EQ(renderer().cacheBudget(), eng::textureBudgetFor(GetParam().w, GetParam().h));
    EXPECT_LE(renderer().stats().cachedBytes, renderer().cacheBudget());
}

INSTANTIATE_TEST_SUITE_P(SmallAndLarge, TurningCacheTest,
                         ::testing::Values(Screen{1080, 1920}, Screen{2048, 2732}), [](const auto& screen) {
                             return std::to_string(screen.param.w) + "x" + std::to_string(screen.param.h);
                         });

}  // namespace
