// The photo album in the game: the camera snaps the wall view as the player sees it, the album
// board shows that photo (its pixels are the view's), keeps the last eight oldest first with
// arrows between them, opens over any screen and closes back to exactly it, comes back after a
// restart and is emptied by New Game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/scene/Display.h"
#include "engine/scene/Graphics.h"
#include "game/album/AlbumBoard.h"
#include "game/album/PhotoAlbum.h"
#include "game/core/Const.h"
#include "support/LiveScene.h"

namespace {

using game::PhotoAlbum;
using testing_support::LiveScene;
using testing_support::LiveSceneOptions;
namespace Key = game::Const::StoreKey;

constexpr const char* kCamera = "/Canvas/Game/MenuObj/CameraButton";
constexpr const char* kAlbumButton = "/Canvas/Game/MenuObj/AlbumButton";
constexpr const char* kView = "/Canvas/Game/PanelWallCanvas";
// This node is there only while the album is open, so child paths built from it resolve only
// between openAlbum() and closeAlbum().
constexpr const char* kBoard = "/Canvas/UILayer/AlbumBoard";

// wallScreen(1, 130) gives /Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall1/Screens/Screen130.
std::string wallScreen(int wall, int screen) {
    return std::string(kView) + "/PanelWalls/PanelWall" + std::to_string(wall) + "/Screens/Screen" +
           std::to_string(screen);
}

// Drives a live scene the way a player would and reads the results from the nodes, the album and
// the store. The actions run some frames after their tap or message, so a test can check the
// outcome straight away.
class AlbumGame {
public:
    // Two instances given the same dataDir, one after the other, act as a restart of the game.
    explicit AlbumGame(LiveSceneOptions options = {}) : game(std::move(options)) {}

    // Gets from the title to the game. Call it before open() or snap(), which use nodes of the
    // game view.
    void start() {
        game.frames(60);
        game.tap("/Canvas/TitleUIObj/TitleButtonObj/StartButton");
        game.frames(180);
    }
    // Jumps straight to a screen by message instead of tapping through the room: open(1, 130)
    // sends 130 to the tag PanelWall1.
    void open(int wall, int screen) {
        game->scene().sendToTag("PanelWall" + std::to_string(wall), "OnScreenButton",
                                eng::MessageArg(screen));
        game.frames(3);
    }
    void snap() {
        game.tap(kCamera);
        game.frames(30);
    }
    void openAlbum() {
        game.tap(kAlbumButton);
        game.frames(30);
    }
    void closeAlbum() {
        game.tap(std::string(kBoard) + "/CloseButton");
        game.frames(30);
    }
    // Null while the album is closed, which the tests use to check that closing removes the board.
    game::AlbumBoard* board() {
        eng::Object* o = game.node(kBoard);
        return o ? o->get<game::AlbumBoard>() : nullptr;
    }
    // Dereferences the page label without a check, so the album must be open.
    std::string pageText() { return game.node(std::string(kBoard) + "/Page")->get<eng::Text>()->text(); }
    bool shownOnBoard(const std::string& name) { return game.shown(std::string(kBoard) + "/" + name); }
    PhotoAlbum& album() { return game::photoAlbum(*game.engine); }
    // Returns copies of the PNG bytes, oldest first, so the list stays usable after later snaps
    // and after the game is destroyed.
    std::vector<std::string> photos() {
        std::vector<std::string> out;
        for (const PhotoAlbum::Photo* p : album().inOrder()) out.push_back(p->png);
        return out;
    }
    /// The mean colour drawn around a share (0..1 across, 0..1 down) of an object's box on the
    /// screen: a patch a twentieth of the box wide, so an edge a pixel off weighs little.
    eng::Color colourAt(const std::string& path, float across, float down) {
        // Layout and drawing come first, so that the box and the pixels read below belong to the
        // same state of the scene.
        game->display().layout();
        game->render();
        const eng::Rect r = eng::Display::rectOnScreen(*game.node(path));
        constexpr int kSamples = 9;
        eng::Color sum{0, 0, 0, 0};
        for (int i = 0; i < kSamples; ++i)
            for (int j = 0; j < kSamples; ++j) {
                // The index runs from 0 to 8, which makes the offset run from -0.025 to 0.025 of
                // the box. For across = 0.5 the samples lie between 0.475 and 0.525 of the width.
                const float x = r.x + r.w * (across + (float(i) / (kSamples - 1) - 0.5f) / 20);
                const float y = r.y + r.h * (down + (float(j) / (kSamples - 1) - 0.5f) / 20);
                const eng::Color c = game->renderer().readPixel(static_cast<int>(x), static_cast<int>(y));
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            }
        const float n = kSamples * kSamples;
        return {sum.r / n, sum.g / n, sum.b / n, 1};
    }

    LiveScene game;
};

// Compares red, green and blue separately and ignores alpha; a difference equal to the tolerance
// still passes.
bool near(eng::Color a, eng::Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

TEST(AlbumBoard, TheCameraSnapsTheViewAsShownAndTheAlbumShowsIt) {
    AlbumGame g;
    g.start();
    g.open(1, 130);
    // Points of the wall pictures (the top 860 of the view's 990 units) and of the photo.
    const std::pair<float, float> points[] = {{0.5f, 0.5f}, {0.2f, 0.25f}, {0.8f, 0.7f}, {0.35f, 0.9f}};
    // The view is sampled before the snap, while nothing covers it, and compared with the photo on
    // the board at the end.
    std::vector<eng::Color> seen;
    // A share of the photo's height becomes a share of the taller view: 0.5 down the photo is 0.5
    // * 860 / 990, about 0.434 down the view.
    for (const auto& [x, y] : points) seen.push_back(g.colourAt(kView, x, y * 860.f / 990.f));
    g.snap();
    ASSERT_EQ(g.album().size(), 1u);
    const PhotoAlbum::Photo& photo = *g.album().inOrder().front();
    EXPECT_LE(photo.png.size(), PhotoAlbum::kMaxPhotoBytes);
    EXPECT_EQ(photo.width, PhotoAlbum::kMaxSide);
    // The photo keeps a shape of 1000 by 860 at full width; the tolerance of 1 allows for rounding
    // to whole pixels.
    EXPECT_NEAR(photo.height, PhotoAlbum::kMaxSide * 860 / 1000, 1)
        << "the wall pictures' shape, not the row under them";
    const eng::StoredValues committed = g.game->store().readCommitted();
    EXPECT_EQ(eng::decodeBase64(std::get<std::string>(committed.at(Key::AlbumPhoto[0])), 1 << 20), photo.png);
    // The stored number counts slots from 1, while the array of keys counts from 0: slot 1 is
    // AlbumPhoto[0].
    EXPECT_EQ(std::get<int>(committed.at(Key::AlbumNewest)), 1);

    g.openAlbum();
    ASSERT_NE(g.board(), nullptr);
    EXPECT_EQ(g.pageText(), "1 / 1");
    EXPECT_FALSE(g.shownOnBoard("Frame/Empty"));
    // With a single photo there is nothing to page to, so both arrows are hidden.
    EXPECT_FALSE(g.shownOnBoard("OlderButton"));
    EXPECT_FALSE(g.shownOnBoard("NewerButton"));
    ASSERT_TRUE(g.shownOnBoard("Frame/Photo"));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const eng::Color shown =
            g.colourAt(std::string(kBoard) + "/Frame/Photo", points[i].first, points[i].second);
        EXPECT_TRUE(near(shown, seen[i], 0.12f))
            << "point " << i << ": the photo shows " << shown.r << "," << shown.g << "," << shown.b
            << ", the view was " << seen[i].r << "," << seen[i].g << "," << seen[i].b;
    }
}

TEST(AlbumBoard, TheAlbumKeepsTheLastEightAndPagesThroughThemOldestFirst) {
    AlbumGame g;
    g.start();
    // Ten shots for eight places, so the first two must drop out. The five screens come round
    // twice, and photos of the same screen still count separately.
    const std::pair<int, int> shots[] = {{1, 100}, {1, 110}, {1, 120}, {1, 130}, {1, 140},
                                         {1, 100}, {1, 110}, {1, 120}, {1, 130}, {1, 140}};
    std::vector<std::string> taken;
    for (const auto& [wall, screen] : shots) {
        g.open(wall, screen);
        g.snap();
        // The newest photo is last in order, so this records what each snap added even after older
        // ones begin to drop out.
        taken.push_back(g.album().inOrder().back()->png);
    }
    ASSERT_EQ(g.photos(), std::vector<std::string>(taken.end() - 8, taken.end()));
    // Slots are reused in a ring: photos 1 to 8 fill slots 1 to 8, the ninth replaces slot 1 and
    // the tenth slot 2.
    const eng::StoredValues committed = g.game->store().readCommitted();
    EXPECT_EQ(std::get<int>(committed.at(Key::AlbumNewest)), 2)
        << "the tenth photo went into the second slot";

    g.openAlbum();
    EXPECT_EQ(g.pageText(), "8 / 8") << "the album opens on the newest photo";
    EXPECT_FALSE(g.shownOnBoard("NewerButton"));
    for (int page = 7; page >= 1; --page) {
        g.game.tap(std::string(kBoard) + "/OlderButton");
        EXPECT_EQ(g.pageText(), std::to_string(page) + " / 8");
        // The label counts from 1 and the index from 0, so "7 / 8" is index 6.
        EXPECT_EQ(g.board()->shownIndex(), static_cast<std::size_t>(page - 1));
    }
    EXPECT_FALSE(g.shownOnBoard("OlderButton")) << "nothing is older than the first";
    g.game.tap(std::string(kBoard) + "/NewerButton");
    EXPECT_EQ(g.pageText(), "2 / 8");
}

TEST(AlbumBoard, TheAlbumOpensOverAnyScreenAndClosesBackToIt) {
    AlbumGame g;
    g.start();
    const std::pair<int, int> places[] = {{1, 100}, {1, 130}, {1, 140}};
    for (const auto& [wall, screen] : places) {
        SCOPED_TRACE(screen);
        g.open(wall, screen);
        g.snap();
        // The lock digits are compared before and after, because a screen that was rebuilt on
        // closing could have the right number and still have lost its state.
        const std::string wheels = g.game.state().bookshelfLockDigits;
        g.openAlbum();
        ASSERT_NE(g.board(), nullptr);
        // The album is not a screen of its own: the current screen number must stay the same while
        // it is open.
        EXPECT_EQ(g.game.state().nowScreenNo, screen);
        g.closeAlbum();
        EXPECT_EQ(g.board(), nullptr);
        EXPECT_EQ(g.game.state().nowScreenNo, screen);
        EXPECT_TRUE(g.game.shown(wallScreen(wall, screen)));
        EXPECT_EQ(g.game.state().bookshelfLockDigits, wheels);
        EXPECT_TRUE(g.game.shown(kCamera)) << "the top bar is there again";
    }
}

TEST(AlbumBoard, TheAlbumComesBackAfterARestart) {
    // Declared before both games, so the folder outlives them.
    testing_support::TempDir dir;
    LiveSceneOptions options;
    options.dataDir = dir.str();
    std::vector<std::string> taken;
    {
        // The inner block destroys the first game before the second one opens the same folder, so
        // the photos can only come from what was saved.
        AlbumGame g(options);
        g.start();
        for (int screen : {110, 120, 130}) {
            g.open(1, screen);
            g.snap();
        }
        taken = g.photos();
    }
    AlbumGame again(options);
    // Checked before any button is tapped: the album is already filled once the game has been
    // constructed.
    ASSERT_EQ(again.photos().size(), 3u);
    EXPECT_EQ(again.photos(), taken);
    again.game.tap("/Canvas/TitleUIObj/TitleButtonObj/LoadButton");
    again.game.frames(180);
    again.openAlbum();
    EXPECT_EQ(again.pageText(), "3 / 3");
}

TEST(AlbumBoard, ANewGameEmptiesTheAlbum) {
    AlbumGame g;
    g.start();
    // Two snaps without moving in between must give two photos; equal pictures are not merged.
    g.snap();
    g.snap();
    ASSERT_EQ(g.album().size(), 2u);
    // Goes back to the title and opens the confirmation board by message. The frames in between
    // let each step take effect before the next, and the tap on CheckButton confirms.
    g.game->scene().sendToTag("UIController", "DispTitle");
    g.game.frames(10);
    g.game->scene().sendToTag("UIController", "DispNewGameKakuninBoard");
    g.game.frames(10);
    g.game.tap("/Canvas/UILayer/NewGameKakuninBoard/CheckButton");
    g.game.frames(60);
    EXPECT_TRUE(g.album().empty());
    const eng::StoredValues committed = g.game->store().readCommitted();
    // Covers the slots that were not used too. The keys must be gone from the store, not just set
    // to empty text.
    for (const char* key : Key::AlbumPhoto) EXPECT_FALSE(committed.contains(key)) << key;
    EXPECT_FALSE(committed.contains(Key::AlbumNewest));
    // The album can still be opened when empty, and then shows its empty notice without a photo or
    // page label.
    g.openAlbum();
    EXPECT_TRUE(g.shownOnBoard("Frame/Empty"));
    EXPECT_FALSE(g.shownOnBoard("Frame/Photo"));
    EXPECT_FALSE(g.shownOnBoard("Page"));
}

}  // namespace
