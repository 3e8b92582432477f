// The candles of wall 4: the flames the effect controller spawns, lighting the candles on the
// close-up, the stand's lit pictures, the wiped mirror, and flames that burn on their wicks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/display/GetAspect.h"
#include "game/screens/CandleFlame.h"
#include "game/screens/CandleImage.h"
#include "game/screens/EffectController.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using game::EffectController;
using testing_support::EngineOptions;
using testing_support::GameEngine;
using testing_support::MessageRecorder;

// The order is that of candleStatus: index 0 is the left candle, 1 the centre and 2 the right,
// matching Candle1 to Candle3 on the screens. 1 means lit and 0 unlit.
void candles(game::GameState& state, int left, int centre, int right) {
    state.candleStatus = {left, centre, right};
}

/// The interface canvas with the wall view as the main scene lays it out (1000 x 860 units at
/// (0, 110), masked); returns the wall view.
eng::Object* buildRoom(GameEngine& g) {
    eng::Object* canvas =
        g.build(R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "SetCanvasScale"}],
        "children": [{"name": "Game", "stretch": true, "children": [
            {"name": "Room", "position": [0, 110], "size": [1000, 860], "components": [{"type": "RectMask"}]}]}]})");
    // The room starts empty. Views are put under it, so their units pass through its position, its
    // scale and the canvas before they reach the screen.
    return canvas->find("Game/Room");
}

eng::Object* addEffectController(GameEngine& g) {
    eng::Object* o = g->scene().create("EffectController");
    // Messages reach the controller by its tag, not by its name, so without this line every
    // request for flames would go nowhere.
    o->setTag("EffectController");
    o->addComponent(std::make_unique<EffectController>());
    return o;
}

// Lists the burning flames. Flames given back to the pool can still exist, so inactive ones are
// left out. The order of the search is kept, and tests that index the result expect the flames
// from left to right.
std::vector<eng::Object*> activeFlames(GameEngine& g) {
    std::vector<eng::Object*> out;
    for (eng::Object* o : g->scene().findAllWithTag("CandleEffect"))
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

class EffectControllerTest : public ::testing::Test {
protected:
    // The controller must exist before a view opens, because 440 and 445 send their request while
    // opening and it would otherwise be lost.
    EffectControllerTest() {
        addEffectController(g);
        room = buildRoom(g);
        g.frames(1);
    }
    void send(const char* message) { g->scene().sendToTag("EffectController", message); }
    /// Builds the view in the wall view and runs its first frame (440 and 445 ask for their
    /// flames as they open).
    eng::Object* open(int view) {
        eng::Object* screen = g->scene().instantiate("screens/" + std::to_string(view), room);
        g.frames(1);
        return screen;
    }
    std::vector<eng::Object*> flames() { return activeFlames(g); }
    // The position is the local one, in the units of the view the flame hangs under, and the flame
    // must lie flat in it at depth 0.
    static void expectAt(const eng::Object* flame, eng::Vec2 p) {
        EXPECT_NEAR(flame->localPosition().x, p.x, 1e-3f);
        EXPECT_NEAR(flame->localPosition().y, p.y, 1e-3f);
        EXPECT_FLOAT_EQ(flame->localPosition().z, 0);
    }
    GameEngine g;
    eng::Object* room = nullptr;
};

TEST_F(EffectControllerTest, NoLitCandleSpawnsNothing) {
    // All three views are open at once, so a missing view cannot be the reason that no flame
    // appears.
    for (int view : {410, 440, 445}) open(view);
    for (const char* m :
         {"DispCandleEffect410", "DispCandleEffect440", "DispCandleEffect445", "DispCandleEffect445Candle1",
          "DispCandleEffect445Candle2", "DispCandleEffect445Candle3"}) {
        send(m);
        EXPECT_TRUE(flames().empty()) << m;
    }
    // The pool counts flames in use and free ones alike. Zero means that none was ever made, not
    // just that none is showing.
    EXPECT_EQ(g->pool().size(EffectController::kPool), 0u);
}

// Lit candles of a view that is not open have nowhere to burn.
TEST_F(EffectControllerTest, NoFlameWithoutItsView) {
    candles(g.state(), 1, 1, 1);
    // Only 445 is open. Its three flames prove that the candles count as lit, so the empty results
    // below come from the missing views.
    open(445);
    ASSERT_EQ(flames().size(), 3u);
    send("DeleteCandleEffect");
    for (const char* m : {"DispCandleEffect410", "DispCandleEffect440"}) {
        send(m);
        EXPECT_TRUE(flames().empty()) << m;
    }
}

// The two display flags are independent here, so the suite can also try both at once.
struct ClassCase {
    bool aspect34, aspect919;
};

// Joins the fixture above with a parameter, so these tests keep open() and flames() and run once
// for each display class.
class EffectClassTest : public EffectControllerTest, public ::testing::WithParamInterface<ClassCase> {};

// The flames stand in the view's own units: the same spot whatever the display class.
TEST_P(EffectClassTest, StandFlamesOfTheLeftAndRightCandlesOnTheirWicks) {
    g.state().onAspect34 = GetParam().aspect34;
    g.state().onAspect919 = GetParam().aspect919;
    // With the centre candle unlit the list closes up: f[1] is the flame of the right candle, not
    // of the centre one.
    candles(g.state(), 1, 0, 1);
    eng::Object* stand = open(440);
    auto f = flames();
    ASSERT_EQ(f.size(), 2u);
    expectAt(f[0], {-57.8f, 233.f});
    expectAt(f[1], {10.7f, 234.9f});
    for (eng::Object* flame : f) {
        EXPECT_EQ(flame->parent(), stand);
        // The stand uses the same flame template as view 410; only 445 has one of its own.
        EXPECT_EQ(flame->name(), EffectController::kFlame410);
        // The flame object is turned a quarter about X, and its billboard is what keeps the
        // picture upright.
        EXPECT_EQ(flame->localEulerAngles().x, -90);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, EffectClassTest,
                         ::testing::Values(ClassCase{false, false}, ClassCase{false, true},
                                           ClassCase{true, false}, ClassCase{true, true}));

TEST_F(EffectControllerTest, EachFlameOnItsCandlesWickInTheViewsUnits) {
    struct Row {
        int view, candle;
        eng::Vec2 at;
    };
    const Row rows[] = {
        {410, 0, {317.7f, 216.2f}},   {410, 1, {360.f, 250.f}},   {410, 2, {403.f, 228.6f}},
        {440, 0, {-57.8f, 233.f}},    {440, 1, {-24.9f, 265.2f}}, {440, 2, {10.7f, 234.9f}},
        {445, 0, {-140.9f, 158.15f}}, {445, 1, {-14.2f, 292.9f}}, {445, 2, {153.f, 124.35f}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.view) + " candle " + std::to_string(r.candle));
        // Exactly one candle burns in each row, so the single flame found must belong to it and a
        // mixed-up pair of wicks would show.
        std::array<int, 3> lit{};
        lit.at(static_cast<std::size_t>(r.candle)) = Const::CandleFire::kOn;
        g.state().candleStatus = lit;
        eng::Object* screen = open(r.view);
        if (r.view == 410) send("DispCandleEffect410");  // the wall asks for these
        auto f = flames();
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0]->parent(), screen);
        expectAt(f[0], r.at);
        // The flame hangs under the screen, so it goes back to the pool before that screen is
        // destroyed.
        send("DeleteCandleEffect");
        g->scene().destroy(screen);
        // Lets the destruction take effect, so the next row does not find the old view beside its
        // own.
        g.frames(1);
    }
}

TEST_F(EffectControllerTest, DeleteWithNoFlameAndAfterFlames) {
    // Deleting with nothing lit must do no harm, since a view may be left without any flame.
    send("DeleteCandleEffect");
    EXPECT_TRUE(flames().empty());
    candles(g.state(), 1, 1, 1);
    open(410);
    send("DispCandleEffect410");
    ASSERT_EQ(flames().size(), 3u);
    send("DeleteCandleEffect");
    EXPECT_TRUE(flames().empty());
}

TEST_F(EffectControllerTest, LightingTheCentreOn445AddsOneFlameThere) {
    candles(g.state(), 1, 0, 1);
    open(445);
    ASSERT_EQ(flames().size(), 2u);
    // The state is changed first and the message sent second, as the controller lights only
    // candles that are on in the state.
    g.state().candleStatus[1] = Const::CandleFire::kOn;
    send("DispCandleEffect445Candle2");
    auto f = flames();
    // Three, not five: the message for one candle adds its flame and leaves the two already
    // burning alone, without spawning them again.
    ASSERT_EQ(f.size(), 3u);
    int atCentre = 0;
    // The new flame is looked for by position, because its place in the list is not fixed by
    // anything here.
    for (eng::Object* flame : f) {
        EXPECT_EQ(flame->name(), EffectController::kFlame445);
        atCentre += std::abs(flame->localPosition().x - -14.2f) < 1e-3f &&
                    std::abs(flame->localPosition().y - 292.9f) < 1e-3f;
    }
    EXPECT_EQ(atCentre, 1);
}

TEST_F(EffectControllerTest, ReturnedFlamesAreReused) {
    candles(g.state(), 1, 1, 1);
    open(410);
    send("DispCandleEffect410");
    send("DeleteCandleEffect");
    // View 410 is still open, so the parent check below shows that the flames follow the view that
    // asked for them.
    eng::Object* stand = open(440);  // the returned flames move over to the stand
    auto f = flames();
    EXPECT_EQ(f.size(), 3u);
    for (eng::Object* flame : f) EXPECT_EQ(flame->parent(), stand);
    // Still three after six requests: the second view took the flames that the first had given
    // back.
    EXPECT_EQ(g->pool().size(EffectController::kPool), 3u);
    send("DeleteCandleEffect");
    open(445);  // another template: new instances beside the free ones
    // 445 needs the other template, which the three free flames cannot serve, so three more are
    // made and the pool holds 3 + 3 = 6.
    EXPECT_EQ(g->pool().size(EffectController::kPool), 6u);
}

// A flame turned a quarter about X still shows upright and keeps flickering.
TEST_F(EffectControllerTest, TurnedFlameFacesTheViewerAndFlickers) {
    candles(g.state(), 1, 0, 0);
    open(410);
    send("DispCandleEffect410");
    auto f = flames();
    ASSERT_EQ(f.size(), 1u);
    eng::Object* outer = f[0]->find("Billboard/Outer");
    ASSERT_NE(outer, nullptr);
    // Measures the outer picture on the screen, from its bottom edge to its top edge through the
    // full transform. An upright flame gives a negative number because y grows downward; one lying
    // flat would give about zero.
    auto height = [&] {
        eng::Rect r = outer->localRect();
        eng::Affine m = outer->toScreen();
        return m.apply({0, r.y + r.h}).y - m.apply({0, r.y}).y;
    };
    float first = height();
    EXPECT_LT(first, -10.f);  // upward on the screen (y grows downward) and tens of pixels tall
    std::vector<float> seen;
    // Twenty frames are a third of a second, enough for the flicker to show.
    for (int i = 0; i < 20; ++i) {
        g.frames(1);
        seen.push_back(height());
    }
    bool changed = false;
    // A change counts only above a fifth of a pixel, so rounding in the transforms cannot pass for
    // flicker.
    for (float h : seen) changed |= std::abs(h - first) > 0.2f;
    EXPECT_TRUE(changed);
}

// Tests the close-up alone: a recorder takes the place of the effect controller, so requests for
// flames are read as messages and nothing is spawned.
class Screen445Test : public ::testing::Test {
protected:
    Screen445Test() {
        // Has to come before the screen, which asks for its flames when it opens.
        effects = g.recorder("EffectController");
        game = g.controllerStandIn();
        screen = g->scene().instantiate("screens/445", nullptr);
        g.frames(1);
    }
    // Gives an empty string as long as no candle has been stored, which lets a test tell no save
    // from a save of unlit candles.
    std::string stored() { return g.store().getString(Const::StoreKey::CandleStatus, ""); }
    GameEngine g;
    MessageRecorder* effects;
    testing_support::ControllerStandIn* game;
    eng::Object* screen;
};

TEST_F(Screen445Test, OpensWithTheFlamesOfTheLitCandles) {
    EXPECT_EQ(effects->take(), std::vector<std::string>{"DispCandleEffect445"});
}

TEST_F(Screen445Test, LeftRightCentreWithTheMatch) {
    // Drops the request sent on opening, so that each step below sees only its own message.
    effects->take();
    g.state().itemInfo[Const::Item::kMatch] = Const::ItemInfo::kSelectItem;
    struct Step {
        const char* tap;
        const char* stored;
        const char* effect;
    };
    // The digits stand by candle, not by the order of lighting: the right candle, lit second,
    // turns 100 into 101, and the centre one completes 111.
    for (const Step& s : {Step{"Candle1", "100", "DispCandleEffect445Candle1"},
                          Step{"Candle3", "101", "DispCandleEffect445Candle3"},
                          Step{"Candle2", "111", "DispCandleEffect445Candle2"}}) {
        // Checked before each tap, so the event and the loss of the match can come only from the
        // third candle.
        EXPECT_TRUE(game->take().empty()) << "before " << s.tap;
        screen->find(s.tap)->get<eng::Button>()->click();
        EXPECT_EQ(stored(), s.stored);
        EXPECT_EQ(effects->take(), std::vector<std::string>{s.effect});
    }
    EXPECT_EQ(game->take(), (std::vector<std::string>{"SaveEventInfo 15", "DeleteItem 7"}));
    EXPECT_EQ(g.state().eventInfo[Const::Event::kCandlePuzzle], Const::EventInfo::kOn);
}

TEST_F(Screen445Test, NothingWithoutTheMatchOrOnALitCandle) {
    effects->take();
    // Every other state of the match is tried, including merely owning it: only a selected match
    // lights a candle.
    for (int state : {Const::ItemInfo::kNoItem, Const::ItemInfo::kGetItem, Const::ItemInfo::kDeleteItem}) {
        g.state().itemInfo[Const::Item::kMatch] = state;
        screen->sendMessage("OnCandleButton1");
    }
    EXPECT_EQ(g.state().candleStatus[0], Const::CandleFire::kOff);
    EXPECT_EQ(stored(), "");
    g.state().itemInfo[Const::Item::kMatch] = Const::ItemInfo::kSelectItem;
    // Set directly in the state, which stores nothing. An empty store at the end therefore shows
    // that the tap on the lit candle saved nothing.
    candles(g.state(), 1, 1, 0);
    screen->sendMessage("OnCandleButton2");
    // Covers both halves of the test, as the recorder has not been read since the start.
    EXPECT_TRUE(effects->take().empty());
    EXPECT_EQ(stored(), "");
}

TEST_F(Screen445Test, AllLitWithTheEventAlreadyOnKeepsTheMatch) {
    candles(g.state(), 1, 1, 0);
    g.state().eventInfo[Const::Event::kCandlePuzzle] = Const::EventInfo::kOn;
    g.state().itemInfo[Const::Item::kMatch] = Const::ItemInfo::kSelectItem;
    // The third candle is still lit and stored, but with the event already on, neither the event
    // is saved nor the match taken again.
    screen->sendMessage("OnCandleButton3");
    EXPECT_EQ(stored(), "111");
    EXPECT_TRUE(game->take().empty());
}

// A state of the three candles and the lit pictures it must show, both in the order left, centre,
// right.
struct StandCase {
    std::array<int, 3> lit;
    std::array<bool, 3> shown;  // Candle1/Lit, Candle2/Lit, Candle3/Lit
};

class Screen440Test : public ::testing::TestWithParam<StandCase> {};

TEST_P(Screen440Test, LitPicturesFollowTheCandles) {
    GameEngine g;
    MessageRecorder* effects = g.recorder("EffectController");
    // Set before the screen is built, because it chooses its pictures from the state as it opens.
    g.state().candleStatus = GetParam().lit;
    eng::Object* screen = g->scene().instantiate("screens/440", nullptr);
    g.frames(1);
    // The request goes out even when no candle is lit; leaving unlit candles dark is up to the
    // controller.
    EXPECT_EQ(effects->take(), std::vector<std::string>{"DispCandleEffect440"});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(screen->find("Candle" + std::to_string(i + 1) + "/Lit")->activeSelf(), GetParam().shown[i])
            << i;
}

// Each candle is also lit alone, so two swapped pictures would fail, which the rows with none or
// all lit could not show.
INSTANTIATE_TEST_SUITE_P(Candles, Screen440Test,
                         ::testing::Values(StandCase{{0, 0, 0}, {false, false, false}},
                                           StandCase{{1, 0, 0}, {true, false, false}},
                                           StandCase{{0, 1, 0}, {false, true, false}},
                                           StandCase{{0, 0, 1}, {false, false, true}},
                                           StandCase{{1, 1, 1}, {true, true, true}}));

TEST(Screen410, WipedMirrorOnlyOnceEventNineIsOn) {
    for (int event : {Const::EventInfo::kOff, Const::EventInfo::kOn}) {
        // A new engine for each value, so the second mirror is not influenced by the first.
        GameEngine g;
        g.state().eventInfo[Const::Event::kMirrorGhost] = event;
        eng::Object* screen = g->scene().instantiate("screens/410", nullptr);
        g.frames(1);
        EXPECT_EQ(screen->find("MirrorWiped")->activeSelf(), event == Const::EventInfo::kOn);
    }
}

// The room inside the interface canvas as the main scene lays it out, at a real screen size
// of each display class, and the wall view moved and grown as a class may lay it out; the
// flames are the spawned objects, the wicks those of the laid-out candle pictures.
struct RoomCase {
    // A screen size in pixels, with the scale and height of the wall view. The defaults are the
    // layout that buildRoom() already gives.
    int w, h;
    float roomScale = 1;
    float roomY = 110;
};

class FlameOnWickTest : public ::testing::TestWithParam<RoomCase> {};

TEST_P(FlameOnWickTest, EveryFlameBurnsOnItsWickInsideTheWallView) {
    EngineOptions o;
    o.width = GetParam().w;
    o.height = GetParam().h;
    GameEngine g(o);
    // The display class is worked out from the real screen size, so flags and canvas agree as they
    // would in the game.
    game::GetAspect shape(o.width, o.height);
    g.state().onAspect34 = shape.isAspect34();
    g.state().onAspect919 = shape.isAspect919();
    candles(g.state(), 1, 1, 1);
    addEffectController(g);
    eng::Object* room = buildRoom(g);
    // The room is changed before any view is put in it. Flames and candle pictures must both
    // follow its scale, or they would drift apart.
    room->setLocalScale({GetParam().roomScale, GetParam().roomScale, 1});
    room->setLocalPosition({0, GetParam().roomY, 0});
    g.frames(1);

    for (int view : {410, 440, 445}) {
        SCOPED_TRACE(view);
        eng::Object* screen = g->scene().instantiate("screens/" + std::to_string(view), room);
        g.frames(2);
        // 440 and 445 ask for their flames themselves; the wall asks for those of 410.
        if (view == 410) g->scene().sendToTag("EffectController", "DispCandleEffect410");
        // With all three candles lit the list has one flame for each, and the index below pairs
        // flame 0 with Candle1 and so on.
        std::vector<eng::Object*> flames = activeFlames(g);
        ASSERT_EQ(flames.size(), 3u);
        eng::Rect roomRect = room->localRect();
        for (int candle = 0; candle < 3; ++candle) {
            SCOPED_TRACE(candle);
            auto* pic = screen->find("Candle" + std::to_string(candle + 1))->get<game::CandleImage>();
            ASSERT_NE(pic, nullptr);
            eng::Object* flame = flames[static_cast<std::size_t>(candle)];
            EXPECT_TRUE(flame->isDescendantOf(room));
            // The flame as drawn: the billboard that carries its pictures, where the flame stands.
            eng::Object* shown = flame->find("Billboard");
            ASSERT_NE(shown, nullptr);
            // Both origins are taken to screen pixels: the billboard must sit where its flame
            // stands, within half a pixel, although it is turned differently.
            eng::Vec2 drawn = shown->toScreen().apply({0, 0});
            eng::Vec2 at = flame->toScreen().apply({0, 0});
            EXPECT_NEAR(drawn.x, at.x, 0.5);
            EXPECT_NEAR(drawn.y, at.y, 0.5);
            // The inverse transform brings the screen point back into the room's own units, where
            // it can be compared with the room's rectangle.
            EXPECT_TRUE(roomRect.contains(room->toScreen().inverse().apply(drawn)));
            // The wick comes from the laid-out candle picture, independently of the positions the
            // controller uses. The two may differ by at most one pixel.
            eng::Vec2 wick = pic->wickOnScreen();
            EXPECT_NEAR(drawn.x, wick.x, 1.0) << GetParam().w << "x" << GetParam().h;
            EXPECT_NEAR(drawn.y, wick.y, 1.0) << GetParam().w << "x" << GetParam().h;
        }
        // The flames' tips stay inside the wall view as they flicker: the mask would cut them.
        eng::Affine toRoom = room->toScreen().inverse();
        // Two seconds of flicker, so that the flame is also measured near its tallest.
        for (int frame = 0; frame < 120; ++frame) {
            g.frames(1);
            for (eng::Object* flame : flames) {
                eng::Object* outer = flame->find("Billboard/Outer");
                eng::Rect r = outer->localRect();
                // The tip is the middle of the picture's top edge, carried to the screen and then
                // back into the room.
                eng::Vec2 tip = toRoom.apply(outer->toScreen().apply({0, r.y + r.h}));
                ASSERT_TRUE(roomRect.contains(tip)) << "frame " << frame << " tip " << tip.x << ", " << tip.y;
            }
        }
        // Flames first, then the screen they hang under, then a frame, so that the next view
        // starts with an empty room and reuses what it can.
        g->scene().sendToTag("EffectController", "DeleteCandleEffect");
        g->scene().destroy(screen);
        g.frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FlameOnWickTest,
                         ::testing::Values(RoomCase{1080, 1920}, RoomCase{1080, 2160}, RoomCase{1080, 2340},
                                           RoomCase{1536, 2048}, RoomCase{1080, 2400},
                                           RoomCase{1536, 2048, 1.2f, 150}, RoomCase{1080, 2340, 0.9f, 60}),
                         [](const ::testing::TestParamInfo<RoomCase>& i) {
                             // Test names must be unique within the suite and may hold only
                             // letters, digits and underscores. Two screen sizes occur twice, so
                             // the suffix for the changed room is what keeps their names apart.
                             std::string name = std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                             if (i.param.roomScale != 1)
                                 name += i.param.roomScale > 1 ? "_GrownRoom" : "_ShrunkRoom";
                             return name;
                         });

}  // namespace
