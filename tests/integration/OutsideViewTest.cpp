// The way out: the view outside is shown with the clear view, behind its message and buttons,
// laid out for tall phones and tablets, and it leaves with the clear view.
#include <gtest/gtest.h>

#include <string>

#include "LiveGame.h"
#include "Player.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;

struct Shape {
    const char* screen;
    float viewY;        // the view's place in the clear view
    bool fillersShown;  // the pictures above and below it, on tall phones
};

class OutsideView : public ::testing::TestWithParam<Shape> {};

TEST_P(OutsideView, ShownWithTheClearViewLaidOutForTheScreenAndGoneWithIt) {
    const Shape& shape = GetParam();
    TempDir dir;
    LiveGame game(dir.str(), std::string("--debug --screen ") + shape.screen);
    Player player(game);
    player.startNewGame();
    player.skipTo(24);  // the corridor walked: the door leads straight outside
    game.ask("send PanelWall3 OnScreenButton 380");
    player.wait(1);
    const std::string view = "/Canvas/Clear/Outside/View";
    EXPECT_TRUE(game.ask("rect " + view)["rect"]["drawn"].get<bool>());
    EXPECT_FLOAT_EQ(game.ask("node " + view)["node"]["position"][1].get<float>(), shape.viewY);
    EXPECT_EQ(game.ask("node " + view + "/Top")["node"]["active"].get<bool>(), shape.fillersShown);
    EXPECT_EQ(game.ask("node " + view + "/Bottom")["node"]["active"].get<bool>(), shape.fillersShown);
    // The buttons are above it and take the taps.
    game.ask("tap-node /Canvas/Clear/ClearButtonObj/TitleButton");
    player.wait(1);
    EXPECT_TRUE(game.tryAsk("node " + view).contains("error")) << "the view went with the clear view";
}

INSTANTIATE_TEST_SUITE_P(Shapes, OutsideView,
                         ::testing::Values(Shape{"1080x1920", 0, false}, Shape{"1080x2340", -120, true},
                                           Shape{"1536x2048", -230, false}),
                         [](const ::testing::TestParamInfo<Shape>& p) {
                             return std::string(p.param.screen);
                         });

}  // namespace
