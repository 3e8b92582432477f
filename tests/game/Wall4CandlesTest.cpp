// The candles of wall 4: the flames the effect controller spawns, lighting the candles on the
// close-up, the stand's lit pictures, the wiped mirror, and flames that burn on their wicks.
#include <gtest/gtest.h>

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
using Class = EffectController::DisplayClass;

void candles(game::GameState& state, int left, int centre, int right) {
    state.candleStatus = {left, centre, right};
}

class EffectControllerTest : public ::testing::Test {
protected:
    EffectControllerTest() {
        eng::Object* o = g->scene().create("EffectController");
        o->setTag("EffectController");
        o->addComponent(std::make_unique<EffectController>());
        g.frames(1);
    }
    void send(const char* message) { g->scene().sendToTag("EffectController", message); }
    std::vector<eng::Object*> flames() {
        std::vector<eng::Object*> out;
        for (eng::Object* o : g->scene().findAllWithTag("CandleEffect"))
            if (o->activeInHierarchy()) out.push_back(o);
        return out;
    }
    static void expectAt(const eng::Object* flame, eng::Vec2 p) {
        EXPECT_FLOAT_EQ(flame->localPosition().x, p.x);
        EXPECT_FLOAT_EQ(flame->localPosition().y, p.y);
        EXPECT_FLOAT_EQ(flame->localPosition().z, 0);
    }
    GameEngine g;
};

TEST_F(EffectControllerTest, NoLitCandleSpawnsNothing) {
    for (const char* m :
         {"DispCandleEffect410", "DispCandleEffect440", "DispCandleEffect445", "DispCandleEffect445Candle1",
          "DispCandleEffect445Candle2", "DispCandleEffect445Candle3"}) {
        send(m);
        EXPECT_TRUE(flames().empty()) << m;
    }
    EXPECT_EQ(g->pool().size(EffectController::kPool), 0u);
}

struct ClassCase {
    bool aspect34, aspect919;
    Class expected;
};

class EffectClassTest : public EffectControllerTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(EffectClassTest, StandFlamesOfTheLeftAndRightCandlesAtTheClassPositions) {
    g.state().onAspect34 = GetParam().aspect34;
    g.state().onAspect919 = GetParam().aspect919;
    ASSERT_EQ(EffectController::currentClass(g.state()), GetParam().expected);
    candles(g.state(), 1, 0, 1);
    send("DispCandleEffect440");
    auto f = flames();
    ASSERT_EQ(f.size(), 2u);
    expectAt(f[0], EffectController::flamePosition(440, 0, GetParam().expected));
    expectAt(f[1], EffectController::flamePosition(440, 2, GetParam().expected));
    for (eng::Object* flame : f) {
        EXPECT_EQ(flame->name(), EffectController::kFlame410);
        EXPECT_EQ(flame->localEulerAngles().x, -90);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, EffectClassTest,
                         ::testing::Values(ClassCase{false, false, Class::Standard},
                                           ClassCase{false, true, Class::Aspect919},
                                           ClassCase{true, false, Class::Aspect34},
                                           ClassCase{true, true, Class::Aspect34}));

TEST(EffectPositions, TableRowsOfEachClass) {
    struct Row {
        int view, candle;
        Class c;
        eng::Vec2 at;
    };
    for (const Row& r :
         {Row{410, 0, Class::Aspect34, {3.01f, 2.24f}}, Row{410, 2, Class::Standard, {2.74f, 1.24f}},
          Row{440, 1, Class::Aspect919, {-0.115f, 1.79f}}, Row{445, 1, Class::Aspect34, {-0.103f, 4.121f}},
          Row{445, 2, Class::Standard, {0.91f, 1.6f}}}) {
        eng::Vec2 p = EffectController::flamePosition(r.view, r.candle, r.c);
        EXPECT_FLOAT_EQ(p.x, r.at.x) << r.view << " " << r.candle;
        EXPECT_FLOAT_EQ(p.y, r.at.y) << r.view << " " << r.candle;
    }
}

TEST_F(EffectControllerTest, DeleteWithNoFlameAndAfterFlames) {
    send("DeleteCandleEffect");
    EXPECT_TRUE(flames().empty());
    candles(g.state(), 1, 1, 1);
    send("DispCandleEffect410");
    ASSERT_EQ(flames().size(), 3u);
    send("DeleteCandleEffect");
    EXPECT_TRUE(flames().empty());
}

TEST_F(EffectControllerTest, LightingTheCentreOn445AddsOneFlameThere) {
    candles(g.state(), 1, 0, 1);
    send("DispCandleEffect445");
    ASSERT_EQ(flames().size(), 2u);
    g.state().candleStatus[1] = Const::CandleFire::kOn;
    send("DispCandleEffect445Candle2");
    auto f = flames();
    ASSERT_EQ(f.size(), 3u);
    int atCentre = 0;
    eng::Vec2 centre = EffectController::flamePosition(445, 1, Class::Standard);
    for (eng::Object* flame : f) {
        EXPECT_EQ(flame->name(), EffectController::kFlame445);
        atCentre += flame->localPosition().x == centre.x && flame->localPosition().y == centre.y;
    }
    EXPECT_EQ(atCentre, 1);
}

TEST_F(EffectControllerTest, ReturnedFlamesAreReused) {
    candles(g.state(), 1, 1, 1);
    send("DispCandleEffect410");
    send("DeleteCandleEffect");
    send("DispCandleEffect440");
    EXPECT_EQ(flames().size(), 3u);
    EXPECT_EQ(g->pool().size(EffectController::kPool), 3u);
    send("DeleteCandleEffect");
    send("DispCandleEffect445");  // another template: new instances beside the free ones
    EXPECT_EQ(g->pool().size(EffectController::kPool), 6u);
}

// A flame turned a quarter about X still shows upright and keeps flickering.
TEST_F(EffectControllerTest, TurnedFlameFacesTheViewerAndFlickers) {
    candles(g.state(), 1, 0, 0);
    send("DispCandleEffect410");
    auto f = flames();
    ASSERT_EQ(f.size(), 1u);
    eng::Object* outer = f[0]->find("Billboard/Outer");
    ASSERT_NE(outer, nullptr);
    auto height = [&] {
        eng::Rect r = outer->localRect();
        eng::Affine m = outer->toScreen();
        return m.apply({0, r.y + r.h}).y - m.apply({0, r.y}).y;
    };
    float first = height();
    EXPECT_LT(first, -10.f);  // upward on the screen (y grows downward) and tens of pixels tall
    std::vector<float> seen;
    for (int i = 0; i < 20; ++i) {
        g.frames(1);
        seen.push_back(height());
    }
    bool changed = false;
    for (float h : seen) changed |= std::abs(h - first) > 0.2f;
    EXPECT_TRUE(changed);
}

class Screen445Test : public ::testing::Test {
protected:
    Screen445Test() {
        effects = g.recorder("EffectController");
        game = g.controllerStandIn();
        screen = g->scene().instantiate("screens/445", nullptr);
        g.frames(1);
    }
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
    effects->take();
    g.state().itemInfo[Const::Item::kMatch] = Const::ItemInfo::kSelectItem;
    struct Step {
        const char* tap;
        const char* stored;
        const char* effect;
    };
    for (const Step& s : {Step{"Candle1", "100", "DispCandleEffect445Candle1"},
                          Step{"Candle3", "101", "DispCandleEffect445Candle3"},
                          Step{"Candle2", "111", "DispCandleEffect445Candle2"}}) {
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
    for (int state : {Const::ItemInfo::kNoItem, Const::ItemInfo::kGetItem, Const::ItemInfo::kDeleteItem}) {
        g.state().itemInfo[Const::Item::kMatch] = state;
        screen->sendMessage("OnCandleButton1");
    }
    EXPECT_EQ(g.state().candleStatus[0], Const::CandleFire::kOff);
    EXPECT_EQ(stored(), "");
    g.state().itemInfo[Const::Item::kMatch] = Const::ItemInfo::kSelectItem;
    candles(g.state(), 1, 1, 0);
    screen->sendMessage("OnCandleButton2");
    EXPECT_TRUE(effects->take().empty());
    EXPECT_EQ(stored(), "");
}

TEST_F(Screen445Test, AllLitWithTheEventAlreadyOnKeepsTheMatch) {
    candles(g.state(), 1, 1, 0);
    g.state().eventInfo[Const::Event::kCandlePuzzle] = Const::EventInfo::kOn;
    g.state().itemInfo[Const::Item::kMatch] = Const::ItemInfo::kSelectItem;
    screen->sendMessage("OnCandleButton3");
    EXPECT_EQ(stored(), "111");
    EXPECT_TRUE(game->take().empty());
}

struct StandCase {
    std::array<int, 3> lit;
    std::array<bool, 3> shown;  // Candle1/Lit, Candle2/Lit, Candle3/Lit
};

class Screen440Test : public ::testing::TestWithParam<StandCase> {};

TEST_P(Screen440Test, LitPicturesFollowTheCandles) {
    GameEngine g;
    MessageRecorder* effects = g.recorder("EffectController");
    g.state().candleStatus = GetParam().lit;
    eng::Object* screen = g->scene().instantiate("screens/440", nullptr);
    g.frames(1);
    EXPECT_EQ(effects->take(), std::vector<std::string>{"DispCandleEffect440"});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(screen->find("Candle" + std::to_string(i + 1) + "/Lit")->activeSelf(), GetParam().shown[i])
            << i;
}

INSTANTIATE_TEST_SUITE_P(Candles, Screen440Test,
                         ::testing::Values(StandCase{{0, 0, 0}, {false, false, false}},
                                           StandCase{{1, 0, 0}, {true, false, false}},
                                           StandCase{{0, 1, 0}, {false, true, false}},
                                           StandCase{{0, 0, 1}, {false, false, true}},
                                           StandCase{{1, 1, 1}, {true, true, true}}));

TEST(Screen410, WipedMirrorOnlyOnceEventNineIsOn) {
    for (int event : {Const::EventInfo::kOff, Const::EventInfo::kOn}) {
        GameEngine g;
        g.state().eventInfo[Const::Event::kMirrorGhost] = event;
        eng::Object* screen = g->scene().instantiate("screens/410", nullptr);
        g.frames(1);
        EXPECT_EQ(screen->find("MirrorWiped")->activeSelf(), event == Const::EventInfo::kOn);
    }
}

// The room inside the interface canvas as the main scene lays it out, at a real screen size;
// the flames are the spawned world objects, the wicks those of the laid-out candle pictures.
struct ScreenSize {
    int w, h;
    int onView;  // flames of the three views that fall inside the room
};

class FlameOnWickTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(FlameOnWickTest, EveryFlameBurnsOnItsWick) {
    EngineOptions o;
    o.width = GetParam().w;
    o.height = GetParam().h;
    GameEngine g(o);
    game::GetAspect shape(o.width, o.height);
    g.state().onAspect34 = shape.isAspect34();
    g.state().onAspect919 = shape.isAspect919();
    candles(g.state(), 1, 1, 1);
    eng::Object* effects = g->scene().create("EffectController");
    effects->setTag("EffectController");
    effects->addComponent(std::make_unique<EffectController>());
    eng::Object* canvas =
        g.build(R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "SetCanvasScale"}],
        "children": [{"name": "Game", "stretch": true, "children": [
            {"name": "Room", "position": [0, 110], "size": [1000, 860], "components": [{"type": "RectMask"}]}]}]})");
    eng::Object* room = canvas->find("Game/Room");
    g.frames(1);

    int checked = 0;
    for (int view : {410, 440, 445}) {
        SCOPED_TRACE(view);
        eng::Object* screen = g->scene().instantiate("screens/" + std::to_string(view), room);
        g.frames(2);
        // 440 and 445 ask for their flames themselves; the wall asks for those of 410.
        if (view == 410) g->scene().sendToTag("EffectController", "DispCandleEffect410");
        std::vector<eng::Object*> flames;
        for (eng::Object* f : g->scene().findAllWithTag("CandleEffect"))
            if (f->activeInHierarchy()) flames.push_back(f);
        ASSERT_EQ(flames.size(), 3u);
        eng::Rect roomRect = room->localRect();
        for (int candle = 0; candle < 3; ++candle) {
            SCOPED_TRACE(candle);
            auto* pic = screen->find("Candle" + std::to_string(candle + 1))->get<game::CandleImage>();
            ASSERT_NE(pic, nullptr);
            // The flame as drawn: the billboard that carries its pictures.
            eng::Object* shown = flames[static_cast<std::size_t>(candle)]->find("Billboard");
            ASSERT_NE(shown, nullptr);
            eng::Vec2 flame = shown->toScreen().apply({0, 0});
            if (GetParam().h == 1920 || GetParam().h == 2340) {
                // Where the camera matches the table, the flame is drawn where it stands.
                eng::Vec2 at = flames[static_cast<std::size_t>(candle)]->toScreen().apply({0, 0});
                EXPECT_NEAR(flame.x, at.x, 0.5);
                EXPECT_NEAR(flame.y, at.y, 0.5);
            }
            eng::Vec2 inRoom = room->toScreen().inverse().apply(flame);
            if (!roomRect.contains(inRoom)) continue;  // off the view: nothing to burn on
            ++checked;
            eng::Vec2 wick = pic->wickOnScreen();
            EXPECT_NEAR(flame.x, wick.x, 2.0) << GetParam().w << "x" << GetParam().h;
            EXPECT_NEAR(flame.y, wick.y, 2.0) << GetParam().w << "x" << GetParam().h;
        }
        g->scene().sendToTag("EffectController", "DeleteCandleEffect");
        g->scene().destroy(screen);
        g.frames(1);
    }
    EXPECT_EQ(checked, GetParam().onView);
}

INSTANTIATE_TEST_SUITE_P(Screens, FlameOnWickTest,
                         ::testing::Values(ScreenSize{1080, 1920, 9}, ScreenSize{1080, 2160, 9},
                                           ScreenSize{1080, 2340, 9}, ScreenSize{1536, 2048, 9}),
                         [](const ::testing::TestParamInfo<ScreenSize>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
