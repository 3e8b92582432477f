// The how-to-play board and the title's how-to-play button: paging with wrap, the tap guards,
// the pages' demonstrations, the layout per screen shape and the tip texts, centred and clear of
// the pictures in every language.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Display.h"
#include "engine/scene/Graphics.h"
#include "engine/text/TextRenderer.h"
#include "game/core/Const.h"
#include "game/display/GetAspect.h"
#include "game/ui/HowToPlayBoard.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Language = game::Const::Language;
using testing_support::GameEngine;
using testing_support::MessageRecorder;

// One frame at 60 a second. run() advances the clock in these steps, so the moments checked below
// are met to within about half a frame.
constexpr float kFrame = 1.f / 60.f;

/// The title screen's interface layer with the UI controller and a stand-in sound player; the
/// board comes from its real template.
class HowToPlayTest : public ::testing::Test {
protected:
    // The aspect flags are set before any object is built, so components that read them on their
    // first frame already see the right screen shape. The last frame lets the new objects start
    // before a board is asked for.
    explicit HowToPlayTest(testing_support::EngineOptions options = {}) : g(options) {
        game::GetAspect aspect(options.width, options.height);
        g.state().onAspect34 = aspect.isAspect34();
        // The 3:4 flag wins, so the two are never set together.
        g.state().onAspect919 = !g.state().onAspect34 && aspect.isAspect919();
        sounds = g.recorder("AudioMixerController");
        g.build(
            R"json({"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "AspectCamera"}]})json");
        g.build(R"json({"name": "Canvas", "tag": "CanvasUI",
            "components": [{"type": "Canvas"}, {"type": "SetCanvasScale"}], "children": [{"name": "UILayer"}]})json");
        // canvasUIParent is where the controller puts the board. board() looks under the same
        // path, so the two must change together.
        g.build(R"json({"name": "UIController", "tag": "UIController",
            "components": [{"type": "UIController", "canvasUIParent": "/Canvas/UILayer"}]})json");
        g.frames(1);
    }

    // The clock is zeroed before the first frame, so it reads one frame when this returns. Sounds
    // made so far are dropped, which leaves a test with only those of its own taps.
    void open() {
        g->scene().sendToTag("UIController", "DispHowToPlayBoard");
        clock = 0;
        run(kFrame);
        sounds->take();
    }
    // Looked up afresh on each call, because a closed board is destroyed and a later one is a new
    // object. Gives null when no board is open; component() and page() don't check for that and
    // need an open one.
    eng::Object* board() { return g->scene().findPath("/Canvas/UILayer/HowToPlayBoard"); }
    game::HowToPlayBoard* component() { return board()->get<game::HowToPlayBoard>(); }
    eng::Object* page(int n) { return board()->find("Page" + std::to_string(n)); }
    /// The pages shown, 1 .. 5.
    std::vector<int> shownPages() {
        // Reads each page's own switch instead of the board's page number, so a page left on by
        // mistake shows up as a second entry.
        std::vector<int> shown;
        for (int n = 1; n <= 5; ++n)
            if (page(n)->activeSelf()) shown.push_back(n);
        return shown;
    }
    // Sends the handler's message straight to the component, past the raycast. Whether a finger
    // would reach the button is checked apart from this, in expectTappable().
    void tap(const char* handler) { component()->receive(handler, {}); }
    /// Runs frames for `seconds` of game time.
    void run(float seconds) {
        // The end lies half a frame early, so that rounding in the summed clock can neither add
        // nor drop a frame. With run(0.05f) from 0 the end is about 0.0417: frames run at 0,
        // 0.0167 and 0.0333, and the clock stops at 0.05.
        for (float end = clock + seconds - kFrame / 2; clock < end; clock += kFrame) g.frames(1, kFrame);
    }
    // Here `t` is counted from the last reset of the clock, in open() or turn(). A moment already
    // past runs no frames, so callers must ask in rising order.
    void runTo(float t) { run(t - clock); }
    /// Taps a paging button and runs until the new page is shown; the clock restarts there.
    void turn(const char* handler) {
        // Waits for the page number to change instead of for a fixed time, so it doesn't depend on
        // the punch's length; 60 frames, one second, is the limit. These frames are left out of
        // the clock, which is reset afterwards anyway.
        int before = component()->pageNumber();
        tap(handler);
        for (int i = 0; i < 60 && component()->pageNumber() == before; ++i) g.frames(1, kFrame);
        ASSERT_NE(component()->pageNumber(), before);
        clock = 0;
    }
    // `n` counts from 1 and pageNumber() from 0, hence the n - 1. Paging wraps, so going right
    // reaches any page from 1 to 5; other values have no page to stop at. If the page is already
    // shown, nothing is tapped and the clock runs on.
    void showPage(int n) {
        while (component()->pageNumber() != n - 1) turn("OnRightButton");
    }

    GameEngine g;
    MessageRecorder* sounds = nullptr;
    // Game seconds since open() or the last turn(), which is the time scale of the demonstrations'
    // checks.
    float clock = 0;
};

TEST_F(HowToPlayTest, PagesWrapBothWaysAndOnlyTheCurrentOneIsShown) {
    struct Step {
        const char* handler;
        int page;
    };
    // Crosses the seam between pages 1 and 5 in both directions: left from 1 to 5, right from 5 to
    // 1, then left again at the end after some ordinary turns.
    const Step steps[] = {{"OnLeftButton", 5},  {"OnLeftButton", 4},  {"OnRightButton", 5},
                          {"OnRightButton", 1}, {"OnRightButton", 2}, {"OnLeftButton", 1},
                          {"OnLeftButton", 5}};
    open();
    EXPECT_EQ(shownPages(), std::vector<int>{1});
    EXPECT_EQ(component()->pageNumber(), 0);
    for (const Step& step : steps) {
        turn(step.handler);
        EXPECT_EQ(shownPages(), std::vector<int>{step.page}) << step.handler << " to " << step.page;
        EXPECT_EQ(component()->pageNumber(), step.page - 1);
        // Comparing the whole list also proves that a turn plays its sound once and no other sound
        // with it.
        EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlaySystemButtonTapSound"});
    }
}

TEST_F(HowToPlayTest, APageTurnPunchesItsButtonFirstAndIgnoresTapsUntilThePageHasChanged) {
    open();
    eng::Object* arrow = board()->find("RightButton/Image");
    // Four taps without a frame between them: only the first may count. The single sound below
    // shows that the other three were dropped at once.
    tap("OnRightButton");
    tap("OnRightButton");
    tap("OnLeftButton");
    tap("OnCloseButton");
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlaySystemButtonTapSound"});
    // Three frames in, the punch is still running and the picture is more than 5% larger than at
    // rest.
    run(0.05f);
    EXPECT_GT(arrow->localScale().x, 1.05f);
    EXPECT_EQ(shownPages(), std::vector<int>{1});  // the page changes when the punch is over
    // Now 0.15 s after the tap. Page 2, and not 3 or 1, shows that the second right tap and the
    // left tap weren't saved up for later.
    run(0.1f);
    EXPECT_EQ(shownPages(), std::vector<int>{2});
    EXPECT_FLOAT_EQ(arrow->localScale().x, 1);
    // The close tap sent during the punch had no late effect either.
    ASSERT_NE(board(), nullptr);
    turn("OnRightButton");  // free again once the page has changed
    EXPECT_EQ(shownPages(), std::vector<int>{3});
}

TEST_F(HowToPlayTest, CloseGoesOnceAfterItsPunchAndBlocksOtherTaps) {
    open();
    // Belongs to the board, so it must not be used once the board has closed.
    eng::Object* cross = board()->find("CloseButton/Image");
    tap("OnCloseButton");
    tap("OnCloseButton");
    tap("OnRightButton");
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlaySystemButtonTapSound"});
    run(0.1f);
    ASSERT_NE(board(), nullptr);  // still punching: the 0.2 s punch, not the page turn's 0.1 s
    EXPECT_GT(cross->localScale().x, 1.05f);
    EXPECT_EQ(shownPages(), std::vector<int>{1});
    // 0.3 s after the tap in all, past the 0.2 s punch. The path then finds nothing, because the
    // board is destroyed and not just hidden.
    run(0.2f);
    EXPECT_EQ(board(), nullptr);
    // The dropped taps make no sound afterwards either.
    EXPECT_TRUE(sounds->take().empty());
    // A new board starts over on page 1.
    open();
    EXPECT_EQ(shownPages(), std::vector<int>{1});
}

TEST_F(HowToPlayTest, PageOneBlinksItsPointerFromTheOffPictureEachTimeItIsShown) {
    open();
    // Finds the picture anew at each call, so it can be used again after the page has been left
    // and shown once more.
    auto picture = [&] { return page(1)->find("Demo/TapImage")->get<eng::Image>()->picture(); };
    const std::string off = "howto/pointer", on = "howto/pointer_tap";
    // Moments since the page was shown, with the picture due at each. They bracket the changes,
    // one between 0.6 and 0.8 and the next between 1.3 and 1.5, and keep clear of them, so a shift
    // of a frame doesn't matter.
    const std::pair<float, std::string> blinks[] = {
        {0.6f, off}, {0.8f, on}, {1.3f, on}, {1.5f, off}, {2.2f, on}};
    for (const auto& [at, expected] : blinks) {
        runTo(at);
        EXPECT_EQ(picture(), expected) << at;
    }
    // Leaves after more than two seconds of blinking and returns. Finding the off picture at once
    // and still at 0.6 s shows that the blinking begins anew and doesn't pick up where it stopped.
    turn("OnRightButton");
    run(1);
    turn("OnLeftButton");
    EXPECT_EQ(picture(), off);
    runTo(0.6f);
    EXPECT_EQ(picture(), off);
    runTo(0.8f);
    EXPECT_EQ(picture(), on);
}

/// One look at a demonstration: seconds since its page was shown, where the pointer is (none:
/// it is on its way; `near`: it is about to arrive), and which of the page's objects are shown.
struct DemoCheck {
    float at;
    std::optional<eng::Vec2> pointer;
    // Names are paths below the page's Demo object, such as "ScaleUp/Item". Only the objects
    // listed are checked at that moment; leaving one out says nothing about it.
    std::vector<std::pair<std::string, bool>> shown;
    bool near = false;
};

// The checks must stand in rising order of time: runTo() can't go back, and the second test below
// stops at the first one past 3 s.
struct DemoCase {
    int page;
    std::vector<DemoCheck> checks;
    float leaveAt;  // a moment in the middle of the demonstration
};

// googletest finds this by the argument's type, so it must stay in the same namespace as DemoCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const DemoCase& c, std::ostream* os) {
    *os << "page " << c.page;
}

// The parameter comes in through WithParamInterface because HowToPlayTest is already a
// ::testing::Test; TestWithParam would bring in a second copy of that base.
class HowToPlayDemoTest : public HowToPlayTest, public ::testing::WithParamInterface<DemoCase> {
protected:
    void expectAt(const DemoCheck& check) {
        eng::Object* p = page(GetParam().page);
        eng::Vec3 pointer = p->find("Demo/TapImage")->localPosition();
        if (check.pointer) {
            // A pointer about to arrive may still be up to one unit off; one at rest must be in
            // place almost exactly.
            const float tolerance = check.near ? 1.f : 0.01f;
            EXPECT_NEAR(pointer.x, check.pointer->x, tolerance) << "at " << check.at;
            EXPECT_NEAR(pointer.y, check.pointer->y, tolerance) << "at " << check.at;
        }
        for (const auto& [name, on] : check.shown)
            EXPECT_EQ(p->find("Demo/" + name)->activeSelf(), on) << name << " at " << check.at;
    }
};

TEST_P(HowToPlayDemoTest, RunsFromItsResetStateAndStartsOverAtTheEnd) {
    open();
    showPage(GetParam().page);
    // All the checks are made in one run without a reset, so the late ones prove the repeat. Page
    // 2 is back in its first state at 6.2 s, and its check at 8.6 s matches the one at 2.6 s, a
    // round of 6 s. On page 4 the checks at 2.7 and 12.7 s give 10 s.
    for (const DemoCheck& check : GetParam().checks) {
        runTo(check.at);
        expectAt(check);
    }
}

TEST_P(HowToPlayDemoTest, LeavingMidwayHaltsItAndComingBackStartsItOver) {
    const DemoCase& demo = GetParam();
    open();
    showPage(demo.page);
    runTo(demo.leaveAt);
    eng::Object* p = page(demo.page);
    // Gathers the pointer's place and the switches of the objects named in the checks. A name can
    // occur several times, which does no harm, since both snapshots are built in the same order.
    auto snapshot = [&] {
        std::vector<std::pair<std::string, bool>> shown;
        for (const DemoCheck& check : demo.checks)
            for (const auto& [name, on] : check.shown)
                shown.emplace_back(name, p->find("Demo/" + name)->activeSelf());
        return std::make_pair(p->find("Demo/TapImage")->localPosition(), shown);
    };
    // Taken before the turn, while turn() still runs frames with this page showing. `leaveAt` must
    // therefore lie where nothing changes for a moment: page 2's 4.6 s falls in the rest between
    // 4.2 and 5.8 s, page 4's 6.0 s between 5.7 and 6.4 s.
    auto left = snapshot();
    turn("OnRightButton");
    run(3);  // past the demonstration's next change, had it gone on
    EXPECT_FALSE(p->activeSelf());
    EXPECT_EQ(snapshot(), left);

    // Page `demo.page` is shown again and the clock restarts with it, so the same check times hold
    // as on the first visit.
    turn("OnLeftButton");
    for (const DemoCheck& check : demo.checks) {
        // The first 3 s are enough to tell a fresh start from a resumed one: they hold the reset
        // state, the opening wait and the first move of the pointer. On page 4 that leaves the
        // checks at 0.1 and 2.7 s.
        if (check.at > 3) break;
        runTo(check.at);
        expectAt(check);
    }
}

const char* kSelect = "SelectFrame";
// Most checks stand at least 0.1 s away from a change. On page 2 the pointer waits at (0, -70),
// arrives at (-16, -275) about 2.5 s in, where the frame comes on, and is back by 4 s, when Door
// gives way to OpenDoor; at 6 s all is reset. The `near` rows look 0.05 s before an arrival, to
// pin down how long a move takes.
const DemoCase kDemos[] = {
    {2,
     {
         {0.1f, eng::Vec2{0, -70}, {{kSelect, false}, {"Door", true}, {"OpenDoor", false}}},
         {0.9f, eng::Vec2{0, -70}, {}},  // the first second is a wait
         {2.45f, eng::Vec2{-16, -275}, {{kSelect, false}}, true},
         {2.6f, std::nullopt, {{kSelect, true}, {"Door", true}, {"OpenDoor", false}}},
         {3.95f, eng::Vec2{0, -70}, {{"Door", true}}, true},
         {4.2f, eng::Vec2{0, -70}, {{kSelect, true}, {"Door", false}, {"OpenDoor", true}}},
         {5.8f, eng::Vec2{0, -70}, {{"OpenDoor", true}}},
         {6.2f, eng::Vec2{0, -70}, {{kSelect, false}, {"Door", true}, {"OpenDoor", false}}},
         {8.6f, std::nullopt, {{kSelect, true}, {"Door", true}}},
     },
     4.6f},
    {3,
     {
         {0.1f, eng::Vec2{0, -70}, {{kSelect, false}, {"ScaleUp", false}}},
         {0.9f, eng::Vec2{0, -70}, {}},
         {2.7f, eng::Vec2{-16, -275}, {{kSelect, true}, {"ScaleUp", false}}},
         {3.8f, eng::Vec2{-16, -275}, {{"ScaleUp", false}}},
         {4.2f, eng::Vec2{-16, -275}, {{kSelect, true}, {"ScaleUp", true}}},
         {5.8f, eng::Vec2{-16, -275}, {{"ScaleUp", true}}},
         {6.2f, eng::Vec2{0, -70}, {{kSelect, false}, {"ScaleUp", false}}},
         {8.7f, eng::Vec2{-16, -275}, {{kSelect, true}, {"ScaleUp", false}}},
     },
     4.6f},
    {4,
     {
         {0.1f,
          eng::Vec2{0, -90},
          {{"SelectFrame1", false},
           {"SelectFrame2", false},
           {"ScaleUp", false},
           {"ScaleUp/Item", true},
           {"ScaleUp/JoinItem", false}}},
         {2.7f, eng::Vec2{-90, -275}, {{"SelectFrame1", true}, {"ScaleUp", false}}},
         {3.7f, eng::Vec2{-90, -275}, {{"ScaleUp", true}, {"SelectFrame2", false}}},
         {3.9f, eng::Vec2{-90, -275}, {}},  // half a second's wait before the sideways move
         {5.7f,
          eng::Vec2{-26, -275},
          {{"SelectFrame2", true}, {"ScaleUp/Item", true}, {"ScaleUp/JoinItem", false}}},
         {6.4f, eng::Vec2{-26, -275}, {}},
         {8.2f, eng::Vec2{0, -90}, {{"ScaleUp", true}, {"ScaleUp/Item", false}, {"ScaleUp/JoinItem", true}}},
         {9.8f, eng::Vec2{0, -90}, {{"ScaleUp/JoinItem", true}}},
         {10.2f,
          eng::Vec2{0, -90},
          {{"SelectFrame1", false},
           {"SelectFrame2", false},
           {"ScaleUp", false},
           {"ScaleUp/Item", true},
           {"ScaleUp/JoinItem", false}}},
         {12.7f, eng::Vec2{-90, -275}, {{"SelectFrame1", true}, {"ScaleUp", false}}},
     },
     6.0f},
};

// Gives names like "Page2". googletest demands that they be unique and free of spaces and
// punctuation, so a second case for the same page would need another name.
INSTANTIATE_TEST_SUITE_P(Pages, HowToPlayDemoTest, ::testing::ValuesIn(kDemos),
                         [](const auto& demo) { return "Page" + std::to_string(demo.param.page); });

TEST_F(HowToPlayTest, EveryTextOfTheBoardIsWrittenInEveryLanguageAndEveryPictureIsThere) {
    open();
    // A set, because several texts may share a key and each needs only one look per language.
    std::set<std::string> keys;
    // A std::function and not `auto`, because the lambda calls itself by name to go down the tree.
    std::function<void(eng::Object&)> visit = [&](eng::Object& o) {
        if (auto* text = o.get<eng::Text>()) {
            // A text must carry a key and no fixed wording of its own, as fixed wording would stay
            // the same in every language.
            EXPECT_FALSE(text->key().empty()) << o.path();
            EXPECT_TRUE(text->text().empty()) << o.path();
            keys.insert(text->key());
        }
        // Hidden objects too: the demonstrations show them later.
        if (auto* image = o.get<eng::Image>(); image && !image->picture().empty()) {
            EXPECT_TRUE(g->assets().exists("pictures/" + image->picture() + ".svg")) << o.path();
        }
        for (eng::Object* child : o.children()) visit(*child);
    };
    visit(*board());
    // Checks each key in each language, so a translation missing from just one of them is reported
    // with both its code and its key.
    for (const char* code : Language::kCodes)
        for (const std::string& key : keys)
            EXPECT_TRUE(g->localization().hasText(code, key)) << code << " " << key;
    // The pointer's second picture is only named by page 1.
    for (const char* name : {"pictures/howto/pointer.svg", "pictures/howto/pointer_tap.svg"})
        EXPECT_TRUE(g->assets().exists(name)) << name;
}

TEST(HowToPlayButton, PunchesItsPictureThenAsksForTheBoardOncePerTap) {
    GameEngine g;
    MessageRecorder* sounds = g.recorder("AudioMixerController");
    // Stands in for the real controller, so no board is built here; only the request for one is
    // checked.
    MessageRecorder* ui = g.recorder("UIController");
    g.build(R"json({"name": "HowToPlayButton", "components": [{"type": "HowToPlayButton"}],
        "children": [{"name": "Image", "components": [{"type": "Image"}]}]})json");
    eng::Object* button = g->scene().findPath("/HowToPlayButton");
    eng::Object* image = button->find("Image");
    g.frames(1);
    // The second round shows that the button takes taps again once its punch is over.
    for (int round = 0; round < 2; ++round) {
        // Two taps in the same frame must give one sound and, further down, one request.
        button->sendMessage("OnHowToPlayButton");
        button->sendMessage("OnHowToPlayButton");
        EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlayTapSound"});
        // Three frames in, the picture has grown but the board hasn't been asked for: the request
        // waits for the end of the punch.
        g.frames(3);
        EXPECT_GT(image->localScale().x, 1.05f);
        EXPECT_TRUE(ui->messages.empty());
        g.frames(12);
        EXPECT_EQ(ui->take(), std::vector<std::string>{"DispHowToPlayBoard"}) << "round " << round;
        EXPECT_FLOAT_EQ(image->localScale().x, 1);
    }
}

// `tablet` is written out by hand and not worked out from the size, so the test can hold the
// fixture's aspect flag against it.
struct ShapeCase {
    int w, h;
    bool tablet;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.w << "x" << c.h;
}

class HowToPlayShape : public HowToPlayTest, public ::testing::WithParamInterface<ShapeCase> {
protected:
    // Static, because it is called for the base class's argument, before the fixture itself
    // exists. GetParam() works that early because googletest sets the parameter before it creates
    // the test.
    static testing_support::EngineOptions optionsFor(const ShapeCase& c) {
        testing_support::EngineOptions o;
        o.width = c.w;
        o.height = c.h;
        return o;
    }
    HowToPlayShape() : HowToPlayTest(optionsFor(GetParam())) {}

    /// The object's rectangle on the screen lies within the screen.
    void expectOnScreen(const eng::Object& o) {
        eng::Rect r = o.localRect();
        eng::Affine m = o.toScreen();
        // Two opposite corners are enough as long as the object isn't rotated. The half pixel of
        // slack takes up rounding at the edges.
        for (eng::Vec2 corner : {eng::Vec2{r.x, r.y}, eng::Vec2{r.x + r.w, r.y + r.h}}) {
            eng::Vec2 p = m.apply(corner);
            EXPECT_GE(p.x, -0.5f) << o.path();
            EXPECT_LE(p.x, GetParam().w + 0.5f) << o.path();
            EXPECT_GE(p.y, -0.5f) << o.path();
            EXPECT_LE(p.y, GetParam().h + 0.5f) << o.path();
        }
    }
    /// A tap at the button's centre reaches the button.
    void expectTappable(eng::Object& button) {
        // The layout is run first, so that the centre and the raycast go by where things stand on
        // the page now shown.
        g->display().layout();
        eng::Graphic* hit = g->display().raycast(eng::Display::centreOnScreen(button));
        ASSERT_NE(hit, nullptr) << button.path();
        // The topmost graphic may be the button's own or that of a child, such as its Image.
        // Anything else lies over the button and would take the tap.
        EXPECT_TRUE(&hit->object() == &button || hit->object().isDescendantOf(&button))
            << button.path() << " is covered by " << hit->object().path();
    }
};

TEST_P(HowToPlayShape, ButtonsAndPageMarksTakeTheirPlacesAndEverythingFitsTheScreen) {
    const bool tablet = GetParam().tablet;
    EXPECT_EQ(g.state().onAspect34, tablet);
    open();
    // On a tablet the three buttons share one row at y -340, with the arrows at x -310 and 310. On
    // a phone the arrows stand at the sides, at x -380 and 380, and the close button alone is
    // below at y -375.
    const std::pair<const char*, eng::Vec3> buttons[] = {
        {"LeftButton", tablet ? eng::Vec3{-310, -340, 0} : eng::Vec3{-380, 0, 0}},
        {"RightButton", tablet ? eng::Vec3{310, -340, 0} : eng::Vec3{380, 0, 0}},
        {"CloseButton", tablet ? eng::Vec3{0, -340, 0} : eng::Vec3{0, -375, 0}},
    };
    // Marks the log's end, so that only lines written from here on are searched for errors.
    std::size_t serial = g.log.lastSerial();
    // The buttons are checked on each page and not just once, because a page's own pictures could
    // cover them.
    for (int n = 1; n <= 5; ++n) {
        showPage(n);
        EXPECT_EQ(page(n)->find("PageMark")->localPosition(),
                  tablet ? (eng::Vec3{-340, 390, 0}) : (eng::Vec3{-340, 410, 0}))
            << "page " << n;
        for (const auto& [name, at] : buttons) {
            eng::Object* button = board()->find(name);
            EXPECT_EQ(button->localPosition(), at) << name;
            expectOnScreen(*button);
            expectTappable(*button);
        }
        expectOnScreen(*board()->find("BG"));
        expectOnScreen(*board()->find("Header"));
        g->render();
    }
    // Every picture and text of the board was found when it was drawn.
    for (const auto& line : g.log.since(serial)) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

/// A rectangle of an object's local units in screen pixels (origin top left, y down).
eng::Rect onScreen(const eng::Object& o, eng::Rect local) {
    // Maps two opposite corners and sorts them, since the mapping may flip the y axis. If the
    // corners come out at y 100 and y 40, the result has its top at 40 and a height of 60.
    eng::Affine m = o.toScreen();
    eng::Vec2 a = m.apply({local.x, local.y}), b = m.apply({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// The highest top edge on the screen of the pictures below `o`, hidden ones too (the
/// demonstrations show them later).
float highestPictureTop(const eng::Object& o) {
    // Without any picture the result stays at the largest float, and then any text counts as clear
    // of it.
    float top = std::numeric_limits<float>::max();
    if (auto* image = o.get<eng::Image>(); image && !image->picture().empty())
        top = onScreen(o, o.localRect()).y;
    for (const eng::Object* child : o.children()) top = std::min(top, highestPictureTop(*child));
    return top;
}

TEST_P(HowToPlayShape, TipTextsAreCentredOnTheBoardAndClearOfThePictureBelowInEveryLanguage) {
    // A renderer of the test's own lays out the texts, so that single lines can be measured; its
    // log isn't echoed to the console.
    eng::Log quiet;
    quiet.setEcho(false);
    eng::FontLibrary fonts(GHOSTROOM_ASSET_DIR, quiet);
    eng::TextRenderer renderer(fonts, quiet);
    for (const char* code : Language::kCodes) {
        // Set before the board is opened, so that its texts are made in this language from the
        // start.
        g->localization().setLanguage(code);
        open();
        float boardCentre = eng::Display::centreOnScreen(*board()->find("BG")).x;
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(std::string(code) + " page " + std::to_string(n));
            showPage(n);
            g->display().layout();
            eng::Object& tip = *page(n)->find("LocalizeObj/Text");
            // Screen pixels per canvas unit, read from the horizontal scale of the root's mapping.
            float k = g->display().rootToScreen(*g->scene().findPath("/Canvas")).a;
            eng::Rect box = onScreen(tip, tip.localRect());
            // The layout takes whole pixels, so the box is rounded. The same k goes into the
            // style, which keeps lettering and box in proportion and lets lines break as they
            // would at this screen size.
            int w = static_cast<int>(std::lround(tip.localRect().w * k));
            int h = static_cast<int>(std::lround(tip.localRect().h * k));
            auto* text = tip.get<eng::Text>();
            eng::TextLayout layout = renderer.layout(text->shownText(), text->layoutStyle(k), w, h);
            // With no lines the loop below would check nothing and pass.
            ASSERT_FALSE(layout.lines.empty());
            // Leads from layout pixels back to the screen. It makes good the rounding and any
            // scaling between the canvas and the text: a box 540 px wide on screen but laid out at
            // 600 gives 0.9.
            float scale = box.w / static_cast<float>(w);
            for (const eng::TextLine& line : layout.lines) {
                float middle =
                    box.x + (static_cast<float>(line.x) + static_cast<float>(line.width) / 2) * scale;
                // Measured line by line, so that one line out of place can't hide behind the
                // others. For a box at x 100, a line starting at 50 and 200 wide has its middle at
                // 250 when the scale is 1.
                EXPECT_NEAR(middle, boardCentre, 1.5f) << "a line " << line.width << " px wide";
            }
            // A clear gap between the last line and the demonstration's picture.
            float textBottom = box.y + static_cast<float>(layout.inkBottom) * scale;
            // The gap is 10 canvas units, turned into pixels by k, so it keeps its proportion on
            // each screen shape.
            EXPECT_LE(textBottom + 10 * k, highestPictureTop(*page(n)->find("Demo")));
        }
        // The old board has to be gone before the next language opens its own, because board()
        // finds it by path and could otherwise return the old one.
        g->scene().destroy(board());
        g.frames(1);
    }
}

// A 9:16 phone, a longer phone and a 3:4 tablet; only the last uses the tablet layout.
const ShapeCase kShapes[] = {{1080, 1920, false}, {1080, 2340, false}, {1536, 2048, true}};

INSTANTIATE_TEST_SUITE_P(Shapes, HowToPlayShape, ::testing::ValuesIn(kShapes), [](const auto& shape) {
    return std::to_string(shape.param.w) + "x" + std::to_string(shape.param.h);
});

}  // namespace
