// The wall-2 screens built from their real templates: the base view drawn from the state,
// the two number locks, the gauges and the hat exchange.
#include <gtest/gtest.h>

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using testing_support::GameEngine;
using testing_support::MessageRecorder;

// Holds one open wall-2 screen at a time and drives it by handler name. Tests set events, hints,
// items and lock digits in the state, open a screen, tap, and then compare the texts and pictures
// shown with the requests sent to the controller. The number lock and hat fixtures build on it.
class Wall2Test : public ::testing::Test {
protected:
    Wall2Test() {
        sounds = g.recorder("AudioMixerController");
        game = g.controllerStandIn();
    }
    // Remembers the screen for the helpers below. Opening another without close() would leave the
    // first in the scene with nothing pointing to it.
    eng::Object* open(int n) {
        screen = g->scene().instantiate("screens/" + std::to_string(n), nullptr);
        g.frames(1);
        return screen;
    }
    // Clears the pointer, so tap() and node() may be used again only after the next open().
    void close() {
        g->scene().destroy(screen);
        g.frames(1);
        screen = nullptr;
    }
    // Sends the handler's name to the screen object itself, past the buttons. A tap therefore
    // reaches the screen even where its button is hidden.
    void tap(const std::string& handler, int times = 1) {
        for (int i = 0; i < times; ++i) screen->sendMessage(handler);
    }
    eng::Object* node(const std::string& path) const { return screen->find(path); }
    std::string text(const std::string& path) const { return node(path)->get<eng::Text>()->text(); }
    std::string picture(const std::string& path) const { return node(path)->get<eng::Image>()->picture(); }
    float alpha(const std::string& path) const { return node(path)->get<eng::Image>()->color().a; }
    // Takes the whole sound list, so a second call counts only what came since, and sounds of
    // other kinds are dropped with it.
    int tapSounds() {
        int n = 0;
        for (const auto& m : sounds->take()) n += m == "PlayButtonTapSound";
        return n;
    }
    std::vector<std::string> unlockSounds() {
        std::vector<std::string> out;
        for (const auto& m : sounds->messages)
            if (m == "PlayUnlockKeySound") out.push_back(m);
        return out;
    }
    // Some tests pass a bool as the value, which arrives as 1 or 0 and switches the event on or
    // off.
    void event(int e, int v = Const::EventInfo::kOn) {
        g.state().eventInfo.at(static_cast<std::size_t>(e)) = v;
    }
    void hint(int h) { g.state().hintInfo.at(static_cast<std::size_t>(h)) = Const::HintInfo::kOn; }
    void item(int i, int state) { g.state().itemInfo.at(static_cast<std::size_t>(i)) = state; }

    GameEngine g;
    MessageRecorder* sounds;
    testing_support::ControllerStandIn* game;
    eng::Object* screen = nullptr;
};

// ---- number locks ----

struct LockCase {
    int screen;
    // Has to equal the length of both digit strings, since labels() joins this many wheels.
    int wheels;
    std::string start;  // the state string before opening
    int clueHint;       // -1: none needed
    // A handler name for tap(), such as "OnButton4", and not the name of a wheel object.
    const char* wheelToTurn;
    std::string opened;  // digits that open it, one tap on that wheel away from `start`
    int event;
};

// Takes the parameter interface alone, because Wall2Test already derives from the test class; a
// second copy of that base would make the fixture ambiguous.
class NumberLockTest : public Wall2Test, public ::testing::WithParamInterface<LockCase> {
protected:
    // Returns the digits in the live state by reference, so a test can set them before opening and
    // read them after closing. Screen 240 uses the window's digits, the other one the drawer's.
    std::string& pass() const {
        return GetParam().screen == 240 ? g.state().windowLockDigits : g.state().drawerLockDigits;
    }
    // Reads the digits from the texts on the screen and not from the state, so comparing it with
    // pass() tests the drawing.
    std::string labels() const {
        std::string s;
        for (int k = 1; k <= GetParam().wheels; ++k) s += text("Wheel" + std::to_string(k) + "/Digit");
        return s;
    }
};

TEST_P(NumberLockTest, OneTapToTheCodeOpensTheLockAndSavesItsEvent) {
    const auto& c = GetParam();
    if (c.clueHint >= 0) hint(c.clueHint);
    // The wheels take their first digits from the state on opening, so this must come before
    // open().
    pass() = c.start;
    open(c.screen);
    EXPECT_EQ(labels(), c.start);
    // For instance "4752" with one tap on the fourth wheel gives "4753".
    tap(c.wheelToTurn);
    EXPECT_EQ(labels(), c.opened);
    EXPECT_EQ(tapSounds(), 1);
    EXPECT_EQ(picture("Lock"), "screens/" + std::to_string(c.screen) + "_unlock");
    // The whole list is compared, so opening sends this one message and nothing else.
    EXPECT_EQ(game->take(), std::vector<std::string>{"SaveEventInfo " + std::to_string(c.event)});
    // Once open the wheels are dead: no sound, no change.
    tap(c.wheelToTurn);
    EXPECT_EQ(labels(), c.opened);
    EXPECT_EQ(tapSounds(), 0);
}

TEST_P(NumberLockTest, WrongCodesTurnWheelsWithWrapAndSurviveClosingTheScreen) {
    const auto& c = GetParam();
    if (c.clueHint >= 0) hint(c.clueHint);
    // Starting from nines makes the first tap on a wheel wrap to 0. One tap on wheel 1 gives 0,
    // three on wheel 2 go 0, 1, 2, hence "02".
    pass() = std::string(static_cast<std::size_t>(c.wheels), '9');
    open(c.screen);
    tap("OnButton1");
    tap("OnButton2", 3);
    EXPECT_EQ(labels().substr(0, 2), "02");
    EXPECT_EQ(tapSounds(), 4);
    EXPECT_TRUE(game->take().empty());
    EXPECT_EQ(picture("Lock"), "screens/" + std::to_string(c.screen) + "_lock");
    close();
    // The wheels not touched keep their nines: "0299" with four wheels, "029" with three.
    EXPECT_EQ(pass(), "02" + std::string(static_cast<std::size_t>(c.wheels - 2), '9'));
    open(c.screen);
    // A new screen shows the digits left in the state, so a half-set lock is not lost by walking
    // away.
    EXPECT_EQ(labels(), pass());
}

INSTANTIATE_TEST_SUITE_P(
    Locks, NumberLockTest,
    ::testing::Values(LockCase{240, 4, "4752", -1, "OnButton4", "4753", Const::Event::kWindowLock},
                      LockCase{240, 4, "3753", -1, "OnButton1", "4753", Const::Event::kWindowLock},
                      LockCase{250, 3, "472", Const::Hint::kDrawerLock, "OnButton2", "482",
                               Const::Event::kDrawerLock}),
    [](const auto& param) {
        // Gives names such as "Screen240_4752". The start digits are part of it because screen 240
        // appears twice and the names must differ.
        return "Screen" + std::to_string(param.param.screen) + "_" + param.param.start;
    });

TEST_F(Wall2Test, DrawerLockIgnoresItsCodeUntilTheCandlesHaveShownIt) {
    g.state().drawerLockDigits = "472";
    open(250);
    tap("OnButton2");  // 4 8 2, but the clue is not known yet
    EXPECT_EQ(tapSounds(), 1);
    EXPECT_TRUE(game->take().empty());
    // The clue arrives while the screen is open. Learning it does not open the lock; another tap
    // has to bring the code round.
    hint(Const::Hint::kDrawerLock);
    // From 8, nine steps go 9, 0, 1 and on to 7, so the code is not met on the way.
    tap("OnButton2", 9);  // 9 taps: back to 7, not yet open
    EXPECT_TRUE(game->take().empty());
    tap("OnButton2");  // the tenth tap leaves 4 8 2 again
    EXPECT_EQ(game->take(), std::vector<std::string>{"SaveEventInfo 16"});
}

// ---- gauges ----

TEST_F(Wall2Test, GaugeMarksFollowTheLevelAndWrapFromFourToNone) {
    // One digit for each gauge, from 0 to 4: gauge 1 starts empty and gauge 4 full.
    g.state().gaugeLockLevels = "0124";
    open(270);
    // Counts the marks that are switched on. It cannot tell which ones, so the marks next to the
    // level are checked separately below.
    auto lit = [&](int gauge) {
        int n = 0;
        for (int i = 0; i < 4; ++i)
            n += node("Gauge" + std::to_string(gauge) + "Mark" + std::to_string(i))->activeSelf();
        return n;
    };
    EXPECT_EQ(lit(1), 0);
    EXPECT_EQ(lit(3), 2);
    // Level 2 means marks 0 and 1: they fill from the first one up.
    EXPECT_TRUE(node("Gauge3Mark1")->activeSelf());
    EXPECT_FALSE(node("Gauge3Mark2")->activeSelf());
    // From 4 the next step is 0, which puts out all four marks at once.
    tap("OnButton4");
    EXPECT_EQ(lit(4), 0);
    tap("OnButton1");
    EXPECT_EQ(lit(1), 1);
    EXPECT_EQ(tapSounds(), 2);
    close();
    // "0124" with gauge 1 up by one and gauge 4 wrapped to none.
    EXPECT_EQ(g.state().gaugeLockLevels, "1120");
}

TEST_F(Wall2Test, GaugeButtonLightsForAMoment) {
    open(270);
    tap("OnButton3");
    // Pressing hides the button's "Off" picture. Button 2 keeps its own, so one press does not
    // light the whole row.
    EXPECT_FALSE(node("Button3/Off")->activeSelf());
    EXPECT_TRUE(node("Button2/Off")->activeSelf());
    g.frames(6);
    EXPECT_TRUE(node("Button3/Off")->activeSelf());
}

TEST_F(Wall2Test, GaugesAtTheCodeNeedTheCurtainClueAndThenAFullCycle) {
    g.state().gaugeLockLevels = "4131";
    open(270);
    tap("OnButton4");  // 4 1 3 2 without the clue
    EXPECT_TRUE(game->take().empty());
    EXPECT_EQ(picture("Lock"), "screens/270_lock");
    // As with the drawer, the clue alone changes nothing, and the gauges have to reach the code
    // again by a tap.
    hint(Const::Hint::kGaugeLock);
    // Gauge 2 goes 1, 2, 3, 4, 0 in four taps. The fifth brings it back to 1, and the levels are 4
    // 1 3 2 once more.
    tap("OnButton2", 4);
    EXPECT_TRUE(game->take().empty());
    tap("OnButton2");
    EXPECT_EQ(game->take(), std::vector<std::string>{"SaveEventInfo 8"});
    EXPECT_EQ(picture("Lock"), "screens/270_unlock");
    tap("OnButton1");
    // One tap before the clue, four and one after it.
    EXPECT_EQ(tapSounds(), 6);  // the tap after opening made none
}

// ---- hats ----

class HatTest : public Wall2Test {
protected:
    // The index is the hat and the value its place: hat 0, the cap, belongs at place 3 and hat 3,
    // the ears, at place 0.
    HatTest() { g.state().hatStatus = {3, 4, 1, 0, 2}; }  // as every start-up leaves it
    /// The place each hat picture is drawn at, from the picture's name ("..._3").
    std::array<int, 5> drawnPlaces(const std::string& prefix) const {
        std::array<int, 5> out{};
        for (int k = 0; k < 5; ++k) {
            // The places run from 0 to 4, so the last character of the name is the whole number.
            std::string p = picture(prefix + std::to_string(k));
            out[static_cast<std::size_t>(k)] = p.back() - '0';
        }
        return out;
    }
    float y(const std::string& path) const { return node(path)->localPosition().y; }
};

TEST_F(HatTest, TheEmptyCapPlaceCannotBeLiftedButAnotherHatCan) {
    open(280);
    EXPECT_EQ(drawnPlaces("Hat"), (std::array<int, 5>{3, 4, 1, 0, 2}));
    // The cap has a place and a picture even while it is not hung, so being absent is shown by
    // alpha and not by its place.
    EXPECT_EQ(alpha("Hat0"), 0.f);
    EXPECT_TRUE(node("Button270")->activeSelf());
    tap("OnButton4");  // place 3: the cap's empty place
    EXPECT_EQ(tapSounds(), 0);
    EXPECT_EQ(y("Hat0"), 0.f);
    tap("OnButton1");  // ears at place 0
    EXPECT_EQ(tapSounds(), 1);
    // A lifted hat is drawn 100 higher than the others until it is put down.
    EXPECT_EQ(y("Hat3"), 100.f);
}

TEST_F(HatTest, LiftingAHatOntoTheEmptyPlaceMovesTheEmptyPlace) {
    item(Const::Item::kHat, Const::ItemInfo::kGetItem);  // in the bar, not selected
    open(280);
    tap("OnButton1");  // lift the ears
    tap("OnButton4");  // put them at the empty place
    // The two taps exchange hats 3 and 0: the ears go from place 0 to 3 and the unhung cap's empty
    // place from 3 to 0.
    EXPECT_EQ(g.state().hatStatus, (std::array<int, 5>{0, 4, 1, 3, 2}));
    EXPECT_EQ(drawnPlaces("Hat"), g.state().hatStatus);
    EXPECT_EQ(y("Hat3"), 0.f);
    EXPECT_EQ(alpha("Hat0"), 0.f);
    // Selected only now. Had it been selected from the start, the taps above could have hung the
    // cap instead of moving the empty place.
    item(Const::Item::kHat, Const::ItemInfo::kSelectItem);
    tap("OnButton4");  // the old place holds the ears now: they lift
    EXPECT_TRUE(game->take().empty());
    EXPECT_EQ(y("Hat3"), 100.f);
    // One tap does two things here: it hangs the selected cap at place 0 and lets the lifted ears
    // down again.
    tap("OnButton1");  // the cap hangs at its new place 0 and the lift is put down
    EXPECT_EQ(game->take(), std::vector<std::string>{"DeleteItem 10"});
    EXPECT_EQ(alpha("Hat0"), 1.f);
    EXPECT_EQ(y("Hat3"), 0.f);
    // Hanging the cap moves no hat, so the order stays as the exchange left it.
    EXPECT_EQ(g.state().hatStatus, (std::array<int, 5>{0, 4, 1, 3, 2}));
}

TEST_F(HatTest, TheShownWaySolvesTheRackAndHidesItsButtons) {
    hint(Const::Hint::kHatsPlaced);
    item(Const::Item::kHat, Const::ItemInfo::kSelectItem);
    open(280);
    // The cap has to be hung before it can be lifted; until then place 3 is the empty one.
    tap("OnButton4");  // hang the cap at place 3
    EXPECT_EQ(game->take(), std::vector<std::string>{"DeleteItem 10"});
    tap("OnButton1");
    tap("OnButton4");  // cap <-> ears
    EXPECT_TRUE(game->take().empty());
    tap("OnButton3");
    tap("OnButton4");  // witch's hat <-> ears
    // From {3, 4, 1, 0, 2} the first exchange gives {0, 4, 1, 3, 2}. The second swaps hat 4 at
    // place 2 with hat 3 at place 3.
    EXPECT_EQ(g.state().hatStatus, (std::array<int, 5>{0, 4, 1, 2, 3}));
    EXPECT_EQ(game->take(), std::vector<std::string>{"SaveEventInfo 21"});
    EXPECT_EQ(picture("Lock"), "screens/280_unlock");
    EXPECT_FALSE(node("Button270")->activeSelf());
    EXPECT_FALSE(node("Button290")->activeSelf());
    // One tap for hanging the cap and two for each exchange.
    EXPECT_EQ(tapSounds(), 5);
    tap("OnButton2");
    EXPECT_EQ(tapSounds(), 0);
}

TEST_F(HatTest, SolvedOrderBeforeTheClueOpensOnTheNextExchangeAfterIt) {
    g.state().hatStatus = {0, 4, 1, 2, 3};
    item(Const::Item::kHat, Const::ItemInfo::kDeleteItem);
    open(280);
    tap("OnButton1");
    // Putting a hat back where it was leaves the order as it is but still counts as a move, and so
    // has the rack checked again.
    tap("OnButton1");  // put down in place: still locked without the clue
    EXPECT_TRUE(game->take().empty());
    hint(Const::Hint::kHatsPlaced);
    // Which hat is lifted does not matter. The move after the clue is what opens the rack.
    tap("OnButton2");
    tap("OnButton2");
    EXPECT_EQ(game->take(), std::vector<std::string>{"SaveEventInfo 21"});
}

TEST_F(HatTest, HangingTheCapWithoutTheClueDoesNotOpen) {
    g.state().hatStatus = {0, 4, 1, 2, 3};
    item(Const::Item::kHat, Const::ItemInfo::kSelectItem);
    open(280);
    tap("OnButton1");
    // The order is right and the cap now hangs, but event 21 is missing from the list because the
    // clue is not known.
    EXPECT_EQ(game->take(), std::vector<std::string>{"DeleteItem 10"});
}

TEST_F(HatTest, CloseViewDrawsTheSolutionFromTheEventAloneAndHidesAnUnhungCap) {
    struct Case {
        bool solved;
        int capState;
        std::array<int, 5> places;
        float capAlpha;
    };
    // In the first row the stored order is the unsolved start order, yet the solved places are
    // expected. The last two rows differ in the cap's state alone.
    const Case cases[] = {
        {true, Const::ItemInfo::kDeleteItem, {0, 4, 1, 2, 3}, 1.f},
        {false, Const::ItemInfo::kNoItem, {3, 4, 1, 0, 2}, 0.f},
        {false, Const::ItemInfo::kDeleteItem, {3, 4, 1, 0, 2}, 1.f},
    };
    const std::string names = "abcde";
    for (const auto& c : cases) {
        g.state().hatStatus = {3, 4, 1, 0, 2};  // after a restart
        event(Const::Event::kHatsPlaced, c.solved);
        item(Const::Item::kHat, c.capState);
        open(260);
        // The pictures are named by letter here: a to e stand for hats 0 to 4, so "Image260a" is
        // the cap.
        std::array<int, 5> drawn{};
        for (int k = 0; k < 5; ++k)
            drawn[static_cast<std::size_t>(k)] =
                picture(std::string("Image260") + names[static_cast<std::size_t>(k)]).back() - '0';
        EXPECT_EQ(drawn, c.places) << c.solved;
        EXPECT_EQ(alpha("Image260a"), c.capAlpha) << c.solved << c.capState;
        EXPECT_EQ(node("BoardShut")->activeSelf(), !c.solved) << "the board below the hats, locked";
        EXPECT_EQ(node("BoardOpen")->activeSelf(), c.solved) << "and open once the hats are in place";
        close();
    }
}

// The close view already shows the board's two panels below the hats: a first tap on one opens
// it, a tap on the hats the hat puzzle.
TEST_F(HatTest, TheCloseViewsPanelsOpenTheirScreensAtTheFirstTap) {
    // Catches the request for another screen. Since nothing acts on it, 260 stays open and one
    // opening serves the three clicks.
    MessageRecorder* wall = g.recorder("PanelWall2");
    struct Case {
        const char* spot;
        const char* picture;  // what it shows, "" for the hats above it
        int opens;
    };
    const Case cases[] = {
        {"Spot280", "", 280},
        {"Button270", "screens/280_to270", 270},
        {"Button290", "screens/280_to290", 290},
    };
    open(260);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        if (*c.picture) {
            EXPECT_EQ(picture(c.spot), c.picture);
        }
        // Looks at the parents too: a panel under a hidden parent could not be tapped even with
        // its own flag on.
        EXPECT_TRUE(node(c.spot)->activeInHierarchy());
        node(c.spot)->get<eng::Button>()->click();
        EXPECT_EQ(wall->take(), std::vector<std::string>{"OnScreenButton " + std::to_string(c.opens)});
    }
}

TEST_F(HatTest, BaseViewRackEggsBroomAndPumpkinFollowTheState) {
    struct Case {
        bool solved;
        int capState;
        std::array<const char*, 4> hooks;
        int hiddenHook;  // -1 none
    };
    // The hooks are listed by place, so the table is hatStatus turned round: in {3, 4, 1, 0, 2}
    // place 0 holds hat 3, the ears. In the first row the cap is visible although the item was
    // never got, because the solved event decides.
    const Case cases[] = {
        {true, Const::ItemInfo::kNoItem, {"cap", "silkhat", "ears", "witch"}, -1},
        {false, Const::ItemInfo::kNoItem, {"ears", "silkhat", "witch", "cap"}, 3},
        {false, Const::ItemInfo::kDeleteItem, {"ears", "silkhat", "witch", "cap"}, -1},
    };
    for (const auto& c : cases) {
        event(Const::Event::kHatsPlaced, c.solved);
        item(Const::Item::kHat, c.capState);
        open(200);
        for (int h = 0; h < 4; ++h) {
            // Hooks are numbered from 1 on the screen and from 0 in the state.
            std::string hook = "Hat" + std::to_string(h + 1);
            EXPECT_EQ(picture(hook), std::string("screens/hat_") + c.hooks[static_cast<std::size_t>(h)]) << h;
            EXPECT_EQ(alpha(hook), h == c.hiddenHook ? 0.f : 1.f) << c.solved << " hook " << h;
        }
        close();
    }
    // Eggs b and c broken, the crystal still in c; pumpkin cut; broom taken.
    g.state().eggStatus = {0, 1, 1, 0};
    event(Const::Event::kPumpkinGhost);
    item(Const::Item::kBroom, Const::ItemInfo::kGetItem);
    open(200);
    EXPECT_EQ(picture("Egg1"), "screens/200_egg_a");
    EXPECT_EQ(picture("Egg2"), "screens/200_egg_b_broken");
    EXPECT_EQ(picture("Egg3"), "screens/200_egg_c_crystal");
    EXPECT_TRUE(node("PumpkinCut")->activeSelf());
    EXPECT_FALSE(node("Broom/ItemImage")->activeSelf());
    close();
    // The egg states stay as they were, so the change of egg c's picture comes from the crystal
    // alone.
    item(Const::Item::kCrystalYellow, Const::ItemInfo::kGetItem);
    event(Const::Event::kPumpkinGhost, Const::EventInfo::kOff);
    item(Const::Item::kBroom, Const::ItemInfo::kNoItem);
    open(200);
    EXPECT_EQ(picture("Egg3"), "screens/200_egg_c_broken");
    EXPECT_FALSE(node("PumpkinCut")->activeSelf());
    EXPECT_TRUE(node("Broom/ItemImage")->activeSelf());
}

TEST_F(Wall2Test, OpenedViewsOfferTheirItemsAndTheKeyholeTakesTheFirstKey) {
    const std::pair<int, int> pickups[] = {{241, Const::Item::kScissors},
                                           {251, Const::Item::kKeyholeKey},
                                           {271, Const::Item::kHandkerchief},
                                           {281, Const::Item::kCrystalBlue},
                                           {291, Const::Item::kCrystalRed}};
    for (const auto& [n, itemNo] : pickups) {
        open(n);
        bool found = false;
        // Looks for the pickup by its component and not by name, as the five screens need not name
        // the object alike.
        for (eng::Object* child : screen->children())
            if (child->componentByType("GetItemButton")) {
                child->sendMessage("OnGetItemButton");
                found = true;
            }
        EXPECT_TRUE(found) << n;
        // Comparing the whole list also shows that there is one pickup per screen: a second would
        // add another GetItem.
        EXPECT_EQ(game->take(), std::vector<std::string>{"GetItem " + std::to_string(itemNo)}) << n;
        close();
    }
    item(Const::Item::kKeyholeKey, Const::ItemInfo::kSelectItem);
    g.recorder("PanelWall2");
    open(290);
    // Sent to the keyhole object, which handles the key itself, and not to the screen as tap()
    // does.
    node("Keyhole")->sendMessage("OnUseKeyButton");
    // Taken once and kept, because taking empties the list and two messages are looked for.
    auto sent = game->take();
    // Searches for the two messages and does not compare the list, so their order and further
    // messages are left open.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "SaveEventInfo 17"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "DeleteItem 8"), sent.end());
}

}  // namespace
