// Going back to the title closes the open screen of every wall, which writes its dials back
// once, as leaving it does. A continue then finds the dials as the player left them, and a
// confirmed new game starts them from their start values, whether the title was reached
// through the menu or from the clear view.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "LiveGame.h"
#include "Player.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;
using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;

struct DialScreen {
    const char* name;                   // "Screen130"
    std::function<void(Player&)> open;  // walks to the screen from anywhere in the room
    const char* control;                // tapped once to turn the first dial
    const char* pass;                   // the game state's field that keeps the dials
    const char* start;                  // its value in a new game
    const char* turned;                 // its value after the one turn
    const char* firstDial;              // the part that shows the first dial
    const char* shownBy;                // the node property that shows it
    json shownAtStart;
};

const std::vector<DialScreen>& dialScreens() {
    static const std::vector<DialScreen> all = {
        {"Screen130",
         [](Player& p) {
             p.goTo({"Screen100/Spot110", "Screen110/Spot130"});
         },
         "Screen130/Lock/Wheel1", "shikake3Pass", "00000", "10000", "Screen130/Lock/Wheel1/Text", "text",
         "0"},
        {"Screen240", [](Player& p) { p.goTo({"Screen200/Spot240"}); }, "Screen240/Wheel1", "shikake11Pass",
         "0000", "1000", "Screen240/Wheel1/Digit", "text", "0"},
        {"Screen250", [](Player& p) { p.goTo({"Screen200/Spot250"}); }, "Screen250/Wheel1", "shikake16Pass",
         "000", "100", "Screen250/Wheel1/Digit", "text", "0"},
        {"Screen270",
         [](Player& p) {
             p.goTo({"Screen200/Spot260", "Screen260/Spot280"});
             p.open("Screen280/Button270");
         },
         "Screen270/Button1", "shikake8Pass", "0000", "1000", "Screen270/Gauge1Mark0", "active", false},
        {"Screen430", [](Player& p) { p.goTo({"Screen410/Spot430"}); }, "Screen430/Wheel1", "shikake20Pass",
         "0000", "1000", "Screen430/Wheel1/Digit", "text", "0"},
        {"Screen470", [](Player& p) { p.goTo({"Screen460/Spot470"}); }, "Screen470/Pumpkin1", "shikake14Pass",
         "14534", "24534", "Screen470/Pumpkin1", "picture", "screens/470_face1"},
    };
    return all;
}

enum class WayToTitle { Menu, ClearView };

struct Case {
    const DialScreen* screen;
    WayToTitle way;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.screen->name << (c.way == WayToTitle::Menu ? " via the menu" : " via the clear view");
}

void goToTitle(LiveGame& game, Player& player, WayToTitle way) {
    if (way == WayToTitle::Menu) {
        player.tap("/Canvas/Game/MenuObj/MenuButton");
        player.wait(0.2);
        player.tap("/Canvas/UILayer/MenuBoard/GoTitleButton");
        player.wait(0.5);
        return;
    }
    // What the way out does: the room goes, the clear view comes.
    game.ask("send UIController UnDispGamePlay");
    game.ask("send UIController DispGameClear");
    player.wait(0.5);
    player.tap("/Canvas/Clear/ClearButtonObj/TitleButton");
    player.wait(1);
}

/// From the title of a saved game: switch to the new-game button, start and confirm.
void startConfirmedNewGame(Player& player) {
    player.tap("/Canvas/TitleUIObj/TitleButtonObj/MoveButton");
    player.startNewGame();
    player.tap("/Canvas/UILayer/NewGameKakuninBoard/CheckButton");
    player.wait(0.5);
}

bool exists(LiveGame& game, const std::string& path) {
    return !game.tryAsk("node " + path).contains("error");
}

/// A new game on a fresh data folder whose first dial of `screen` was turned once.
struct TurnedDial {
    explicit TurnedDial(const DialScreen& screen, const std::string& options = "--keep-going")
        : screen(screen), game(dir.str(), options) {
        player.startNewGame();
        screen.open(player);
        player.tapScreen(screen.control);
    }
    json firstDialShown() {
        return game.ask("node " + Player::screenPath(screen.firstDial))["node"][screen.shownBy];
    }
    json pass() { return player.state()[screen.pass]; }

    const DialScreen& screen;
    TempDir dir;
    LiveGame game;
    Player player{game};
};

class TitleClosesScreens : public ::testing::TestWithParam<Case> {};

TEST_P(TitleClosesScreens, ANewGameAfterTheTitleStartsTheDialsOver) {
    const DialScreen& screen = *GetParam().screen;
    TurnedDial run(screen);
    goToTitle(run.game, run.player, GetParam().way);
    ASSERT_EQ(run.game.ask("node /Canvas/TitleUIObj")["node"]["active"], true);
    EXPECT_FALSE(exists(run.game, Player::screenPath(screen.name)))
        << "the screen stays open behind the title";
    EXPECT_EQ(run.pass(), std::string(screen.turned)) << "closing the screen keeps its dials";

    startConfirmedNewGame(run.player);
    ASSERT_EQ(run.game.ask("node /Canvas/Game")["node"]["active"], true);
    EXPECT_EQ(run.pass(), std::string(screen.start));
    screen.open(run.player);
    EXPECT_EQ(run.firstDialShown(), screen.shownAtStart);
    EXPECT_EQ(run.pass(), std::string(screen.start));
}

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const DialScreen& screen : dialScreens())
        for (WayToTitle way : {WayToTitle::Menu, WayToTitle::ClearView}) all.push_back({&screen, way});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, TitleClosesScreens, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& p) {
                             return std::string(p.param.screen->name) +
                                    (p.param.way == WayToTitle::Menu ? "_Menu" : "_ClearView");
                         });

class ContinueKeepsDials : public ::testing::TestWithParam<DialScreen> {};

void PrintTo(const DialScreen& s, std::ostream* os) {
    *os << s.name;
}

TEST_P(ContinueKeepsDials, TheReopenedScreenShowsWhatThePlayerLeft) {
    const DialScreen& screen = GetParam();
    TurnedDial run(screen);
    goToTitle(run.game, run.player, WayToTitle::Menu);

    run.player.continueGame();
    screen.open(run.player);
    EXPECT_NE(run.firstDialShown(), screen.shownAtStart);
    EXPECT_EQ(run.pass(), std::string(screen.turned));
}

INSTANTIATE_TEST_SUITE_P(Screens, ContinueKeepsDials, ::testing::ValuesIn(dialScreens()),
                         [](const ::testing::TestParamInfo<DialScreen>& p) {
                             return std::string(p.param.name);
                         });

class SkipBoardStartsDialsOver : public ::testing::TestWithParam<DialScreen> {};

// The debug skip board replaces the game while a screen may be open: the screen's dials must not
// come back over the skipped-to state.
TEST_P(SkipBoardStartsDialsOver, TheReopenedScreenShowsItsStartValue) {
    const DialScreen& screen = GetParam();
    TurnedDial run(screen, "--keep-going --debug");
    run.player.tap("/Canvas/Game/MenuObj/MenuButton");
    run.player.wait(0.3);
    run.player.tap("/Canvas/UILayer/MenuBoard/GrpDebugButton/TestSkipButton");
    run.player.wait(0.3);
    run.player.tap("/Canvas/UILayer/TestSkipBoard/SkipButton1");
    run.player.wait(0.5);
    ASSERT_EQ(run.game.ask("node /Canvas/TitleUIObj")["node"]["active"], true);
    EXPECT_EQ(run.pass(), std::string(screen.start));

    run.player.continueGame();
    screen.open(run.player);
    EXPECT_EQ(run.firstDialShown(), screen.shownAtStart);
    EXPECT_EQ(run.pass(), std::string(screen.start));
}

INSTANTIATE_TEST_SUITE_P(Screens, SkipBoardStartsDialsOver, ::testing::ValuesIn(dialScreens()),
                         [](const ::testing::TestParamInfo<DialScreen>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
