// The room on every kind of screen: every spot of every screen is whole on the screen and in the
// wall view, no control of the interface (top bar, turn arrows, item bar, back button) lies over
// a spot, the bars are on the screen, the ceiling and floor bands meet the wall view and reach
// the screen's edges, and a tablet's room uses the height it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Display.h"
#include "game/core/Const.h"
#include "game/display/RoomLayout.h"
#include "support/LiveScene.h"

namespace {

using testing_support::LiveScene;
namespace Const = game::Const;

// A screen size in pixels and the least part of its height the wall pictures may take. For
// 1080x1920 and 0.4 the pictures must be at least 768 pixels high.
struct ScreenClass {
    int w, h;
    float minWallShare;  // of the screen height, for the wall pictures
};

// gtest finds this by the argument's type, so it must stay in the same namespace as ScreenClass.
// Failures then show the size, such as 1080x1920, instead of raw bytes.
void PrintTo(const ScreenClass& c, std::ostream* os) {
    *os << c.w << "x" << c.h;
}

const ScreenClass kClasses[] = {
    {1080, 1920, 0.4f}, {1080, 2160, 0.36f}, {1080, 2340, 0.36f}, {1080, 2400, 0.36f}, {1536, 2048, 0.55f}};

constexpr const char* kGame = "/Canvas/Game";
constexpr const char* kWallView = "/Canvas/Game/PanelWallCanvas";
// An overlap narrower than this share of the smaller box's side is a sliver.
constexpr float kSliver = 0.08f;
constexpr float kPixel = 1.01f;  // rounding of the boxes

struct Box {
    std::string path;
    eng::Rect r;
};

// Allows about one pixel on each side: against a screen starting at 0, a box at x = -1 still
// counts as inside and one at -2 does not.
bool inside(const eng::Rect& in, const eng::Rect& out) {
    return in.x >= out.x - kPixel && in.y >= out.y - kPixel && in.x + in.w <= out.x + out.w + kPixel &&
           in.y + in.h <= out.y + out.h + kPixel;
}

/// Whether two boxes overlap by more than a sliver.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    // The right edge that comes first minus the left edge that comes last. Boxes that are apart
    // give a negative width and boxes that touch give 0, so neither passes the test below. Both
    // directions must exceed the sliver: for boxes 100 and 200 wide, 7 shared pixels are ignored
    // and 9 count.
    float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > kSliver * std::min(a.w, b.w) && h > kSliver * std::min(a.h, b.h);
}

// The hundreds digit is the wall, except that 460 to 499 belong to wall 5: 450 gives 4 and 470
// gives 5.
int wallOf(int screen) {
    return screen >= 460 && screen < 500 ? 5 : screen / 100;
}

/// The screen numbers of the room's templates, by wall.
std::vector<int> screensOf(int wall) {
    std::vector<int> screens;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(GHOSTROOM_ASSET_DIR) + "/templates/screens")) {
        // std::stoi throws on a name that doesn't begin with a digit, so the folder must hold
        // numbered templates alone.
        int n = std::stoi(e.path().stem().string());
        // The way out ends the game in the clear view.
        if (wallOf(n) == wall && n != 391) screens.push_back(n);
    }
    // A directory is listed in no fixed order. Sorting makes every run open the screens in the
    // same sequence.
    std::sort(screens.begin(), screens.end());
    return screens;
}

class RoomLayoutTest : public ::testing::TestWithParam<ScreenClass> {
protected:
    // gtest sets the parameter before it builds the fixture, so options() may already read the
    // size here, and the scene starts at that size.
    RoomLayoutTest() : game(options()) {}

    static testing_support::LiveSceneOptions options() {
        testing_support::LiveSceneOptions o;
        o.width = GetParam().w;
        o.height = GetParam().h;
        return o;
    }

    // Enters the room through the title's start button, as a player does. The tests call it first,
    // because the paths they measure belong to the running game.
    void startGame() {
        game.frames(60);
        game.tap("/Canvas/TitleUIObj/TitleButtonObj/StartButton");
        game.frames(180);
    }

    // Lays the display out before measuring, so the box belongs to the current frame. A missing
    // node is reported and gives a zero box. That box would pass as inside the screen, so the
    // report here is what reveals the mistake.
    eng::Rect rect(const std::string& path) {
        game->display().layout();
        eng::Object* o = game.node(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? eng::Display::rectOnScreen(*o) : eng::Rect{};
    }
    eng::Rect screenRect() const { return {0, 0, float(GetParam().w), float(GetParam().h)}; }

    /// The buttons of the open screen of `wall`: its spots, and its back button apart.
    void openButtons(int wall, std::vector<Box>& spots, std::vector<Box>& back) {
        game->display().layout();
        std::string wallPath =
            std::string(kWallView) + "/PanelWalls/PanelWall" + std::to_string(wall) + "/Screens";
        // A std::function because the lambda calls itself. A hidden object ends the walk for its
        // whole branch, so buttons under a hidden parent are not collected.
        std::function<void(eng::Object&)> walk = [&](eng::Object& o) {
            if (!eng::Display::isShown(o)) return;
            if (o.get<eng::Button>()) {
                // A back button belongs to the interface, not to the puzzle: it goes into its own
                // list so that it can be tested against the spots.
                bool isBack = o.componentByType("BackButton") != nullptr;
                (isBack ? back : spots).push_back({o.path(), eng::Display::rectOnScreen(o)});
            }
            for (eng::Object* child : o.children()) walk(*child);
        };
        if (eng::Object* screens = game.node(wallPath))
            for (eng::Object* child : screens->children()) walk(*child);
    }

    std::vector<Box> controls() {
        std::vector<Box> out;
        const std::string paths[] = {"/Canvas/Game/MenuObj/MenuButton",
                                     "/Canvas/Game/MenuObj/MusicButton",
                                     "/Canvas/Game/MenuObj/HintButton",
                                     "/Canvas/Game/MenuObj/AlbumButton",
                                     "/Canvas/Game/MenuObj/CameraButton",
                                     std::string(kWallView) + "/MoveButtons/LeftButton",
                                     std::string(kWallView) + "/MoveButtons/RightButton"};
        // Controls that are missing or hidden are left out, as they cover nothing. The item slots
        // below are taken unconditionally, so a missing slot is an error.
        for (const auto& p : paths)
            if (eng::Object* o = game.node(p); o && eng::Display::isShown(*o)) out.push_back({p, rect(p)});
        for (int slot = 1; slot <= 6; ++slot) {
            std::string p = "/Canvas/Game/ItemObj/Slot" + std::to_string(slot);
            out.push_back({p, rect(p)});
        }
        return out;
    }

    // Measures whatever the wall shows now, so the screen must have been opened and its frames run
    // beforehand. The number serves the failure message alone.
    void checkScreen(int wall, int screen) {
        SCOPED_TRACE("screen " + std::to_string(screen) + " of wall " + std::to_string(wall));
        std::vector<Box> spots, back;
        openButtons(wall, spots, back);
        std::vector<Box> others = controls();
        others.insert(others.end(), back.begin(), back.end());
        eng::Rect view = rect(kWallView);
        for (const Box& spot : spots) {
            EXPECT_TRUE(inside(spot.r, screenRect())) << spot.path << " is cut by the screen's edge";
            EXPECT_TRUE(inside(spot.r, view)) << spot.path << " is cut by the wall view";
            for (const Box& control : others)
                EXPECT_FALSE(overlap(spot.r, control.r)) << control.path << " lies over " << spot.path;
        }
    }

    // Turns right until the wanted wall is current, with no tap at all if it already is. Five
    // turns go once round the room, which bounds the loop. The assertion leaves just this helper,
    // not the test that called it.
    void turnTo(int wall) {
        for (int turn = 0; turn < 5 && wallOf(game.state().nowScreenNo) != wall; ++turn) {
            game.tap(std::string(kWallView) + "/MoveButtons/RightButton");
            game.frames(40);
        }
        ASSERT_EQ(wallOf(game.state().nowScreenNo), wall);
    }

    // Asks the wall directly instead of tapping through the room, so a screen is reached without
    // finding its way in or solving what leads to it.
    void open(int wall, int screen) {
        game->scene().sendToTag("PanelWall" + std::to_string(wall), "OnScreenButton",
                                eng::MessageArg(screen));
        game.frames(3);
    }

    LiveScene game;
};

TEST_P(RoomLayoutTest, NoControlLiesOverASpotAndEverySpotIsWhole) {
    startGame();
    for (int wall : Const::Wall::kAtPosition) {
        turnTo(wall);
        // The loop gives wall numbers, which start at 1, while the base screens are indexed from
        // 0.
        const int base = Const::Wall::kBaseScreen[static_cast<std::size_t>(wall - 1)];
        for (int screen : screensOf(wall)) {
            open(wall, screen);
            checkScreen(wall, screen);
        }
        // The wall goes back to its base screen before the next turn, so that turning starts from
        // the plain wall and not from the last close view.
        open(wall, base);
    }
}

TEST_P(RoomLayoutTest, BarsOnTheScreenAndBandsMeetTheWallView) {
    startGame();
    for (const Box& control : controls())
        EXPECT_TRUE(inside(control.r, screenRect())) << control.path << " is off the screen";
    // The wall pictures: the open screen of the first wall.
    eng::Rect pictures = rect("/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall1/Screens/Screen100");
    EXPECT_GE(pictures.h / float(GetParam().h), GetParam().minWallShare);
    EXPECT_TRUE(inside(pictures, screenRect()));
    eng::Rect top = rect(std::string(kGame) + "/TopBG");
    eng::Rect bottom = rect(std::string(kGame) + "/BottomBG");
    // y grows downwards, so the ceiling's lower edge is its y plus its height. One pixel of
    // rounding is allowed, while a wider gap or overlap fails.
    EXPECT_NEAR(top.y + top.h, pictures.y, 1) << "the ceiling meets the wall view";
    EXPECT_LE(top.y, 0) << "the ceiling reaches the screen's top";
    EXPECT_NEAR(bottom.y, pictures.y + pictures.h, 1) << "the floor meets the wall view";
    EXPECT_GE(bottom.y + bottom.h, float(GetParam().h)) << "the floor reaches the screen's bottom";
    // The bands may run past the sides but must not stop short of them.
    for (const eng::Rect& band : {top, bottom}) {
        EXPECT_LE(band.x, 0);
        EXPECT_GE(band.x + band.w, float(GetParam().w));
    }
}

// Names the instances by their size, such as 1080x1920, so that one kind of screen can be picked
// by name. The names must differ from each other.
INSTANTIATE_TEST_SUITE_P(Classes, RoomLayoutTest, ::testing::ValuesIn(kClasses), [](const auto& c) {
    return std::to_string(c.param.w) + "x" + std::to_string(c.param.h);
});

TEST(RoomLayouts, TheTableReadsEveryKindOfScreenAndRefusesADamagedOne) {
    game::RoomLayouts layouts;
    std::string error;
    ASSERT_TRUE(game::RoomLayouts::parse(
        R"({"standard": {}, "tall": {"wallY": 40, "backRow": 130}, "tablet": {"wallScale": 1.2, "topBarX": [-1, -2, 3]}})",
        layouts, error))
        << error;
    // An empty section is accepted and leaves the built-in values in place, here 110 for the
    // standard wall.
    EXPECT_EQ(layouts.standard.wallY, 110);
    EXPECT_EQ(layouts.tall.wallY, 40);
    EXPECT_EQ(layouts.tall.backRow, 130);
    EXPECT_EQ(layouts.tablet.wallScale, 1.2f);
    EXPECT_EQ(layouts.tablet.topBarX[2], 3);
    // Four kinds of damage: a section left out, a scale of zero, text where a number belongs, and
    // text that is not JSON.
    const char* damaged[] = {R"({"standard": {}, "tall": {}})",
                             R"({"standard": {}, "tall": {}, "tablet": {"wallScale": 0}})",
                             R"({"standard": {"wallY": "up"}, "tall": {}, "tablet": {}})", "not json"};
    for (const char* text : damaged) {
        game::RoomLayouts kept;
        // 7 appears in none of the texts. It survives only if the parser leaves the caller's table
        // alone until the whole text has been accepted.
        kept.tall.wallY = 7;
        EXPECT_FALSE(game::RoomLayouts::parse(text, kept, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(kept.tall.wallY, 7) << "a damaged table changes nothing: " << text;
    }
}

}  // namespace
