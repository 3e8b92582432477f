// The document boards (ghost picture book, book, memo) built from their real templates:
// opening and closing, the hidden buttons, the layout per screen shape, the book's ghost and
// the book's pages, and the texts and pictures the boards show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "engine/scene/Graphics.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "game/core/Const.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using nlohmann::json;
using testing_support::GameEngine;
using testing_support::MessageRecorder;

// The text and picture checks at the end loop over these names; the opening and layout tests keep
// lists of their own, so a new board has to be entered there as well.
const char* const kBoards[] = {"ZoomObakeBookBoard", "ZoomBookBoard", "ZoomMemoBoard"};

// Reads the raw template from the asset folder, so a test can hold the built board against its
// data. A missing file makes json::parse throw, which fails the test that asked for it.
json loadTemplate(const std::string& board) {
    std::ifstream in(std::string(GHOSTROOM_ASSET_DIR) + "/templates/boards/" + board + ".json");
    return json::parse(in);
}

/// Every object of a template tree with its '/'-path below the root.
void walk(const json& node, const std::string& path,
          const std::function<void(const json&, const std::string&)>& fn) {
    fn(node, path);
    // A child of the root gets its bare name and deeper ones are joined with '/', which gives
    // paths such as Image/Page1 that Object::find takes too. value() returns the children by
    // value, so the nodes handed to fn below the root live only during the call and must not be
    // kept.
    for (const auto& child : node.value("children", json::array()))
        walk(child, path.empty() ? child.value("name", "") : path + "/" + child.value("name", ""), fn);
}

/// The local position a template gives an object (its path below the root).
eng::Vec3 placed(const json& root, const std::string& path) {
    // Stays at the default when the path matches nothing or the object has no position. If
    // siblings share a name, the last match wins.
    eng::Vec3 out;
    walk(root, "", [&](const json& node, const std::string& at) {
        if (at != path || !node.contains("position")) return;
        const auto& p = node["position"];
        out = {p[0].get<float>(), p[1].get<float>(), p.size() > 2 ? p[2].get<float>() : 0.f};
    });
    return out;
}

// Like placed(), but for the size. The 100 x 100 fallback covers an object whose template names no
// size, and has to equal what the engine gives such an object for a comparison to hold.
eng::Vec2 placedSize(const json& root, const std::string& path) {
    eng::Vec2 out{100, 100};
    walk(root, "", [&](const json& node, const std::string& at) {
        if (at == path && node.contains("size"))
            out = {node["size"][0].get<float>(), node["size"][1].get<float>()};
    });
    return out;
}

// Gives each test its own engine with a canvas, the gameplay and interface controllers, and
// recorders under the names of the sound mixer, the move buttons and Screen300. Tests open a board
// by message, act on it, and read from the recorders what the board told the rest of the game.
class BoardTest : public ::testing::Test {
protected:
    // The canvas is built before the UIController, whose settings point to objects on it by path.
    // One frame then runs before a test sends its first message.
    BoardTest() {
        sounds = g.recorder("AudioMixerController");
        moveButtons = {g.recorder("MoveButton"), g.recorder("MoveButton")};
        screen300 = g.recorder("Screen300");
        g.build(R"json({"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "MenuButton"}, {"name": "RoomLayer"}]})json");
        g.build(
            R"json({"name": "GameController", "tag": "GameController", "components": [{"type": "GameplayController"}]})json");
        g.build(R"json({"name": "UIController", "tag": "UIController", "components": [{"type": "UIController",
            "canvasParent": "/Canvas/RoomLayer", "m_MenuButtonObj": "/Canvas/MenuButton"}]})json");
        g.frames(1);
    }

    // Sends the request as a message to the tag, for instance DispZoomMemoBoard, and runs one
    // frame. The result is null if no board of that name has appeared in the room layer.
    eng::Object* open(const std::string& board) {
        g->scene().sendToTag("UIController", "Disp" + board);
        g.frames(1);
        return this->board(board);
    }
    eng::Object* board(const std::string& name) { return g->scene().findPath("/Canvas/RoomLayer/" + name); }
    // Calls the Button itself instead of tapping a point on the screen. ASSERT_NE leaves only this
    // helper, so the test goes on after a missing button.
    void click(eng::Object* board, const std::string& path) {
        eng::Object* button = board->find(path);
        ASSERT_NE(button, nullptr) << path;
        button->get<eng::Button>()->click();
    }
    bool menuShown() { return g->scene().findPath("/Canvas/MenuButton")->activeSelf(); }
    // take() hands over what came in since the last take, so each call checks only the messages
    // sent after the previous one. An empty list states that neither button heard anything.
    void expectMoveButtons(const std::vector<std::string>& messages) {
        for (MessageRecorder* buttons : moveButtons) EXPECT_EQ(buttons->take(), messages);
    }
    float alpha(eng::Object* o) { return o->get<eng::Image>()->color().a; }
    /// Runs the game for `seconds` in steps of 1/64 s, which add up exactly.
    void run(float seconds) { g.frames(static_cast<int>(seconds * 64 + 0.5f), 1.f / 64); }

    GameEngine g;
    MessageRecorder* sounds;
    std::vector<MessageRecorder*> moveButtons;
    MessageRecorder* screen300;
};

// ---- Opening and closing, all three boards ----

struct BoardCase {
    const char* board;
    const char* openingSound;
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.board;
}

// BoardTest already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in that base a second time.
class EveryBoard : public BoardTest, public ::testing::WithParamInterface<BoardCase> {};

// Follows one board from opening to removal: the buttons hide at once and come back only when the
// board is gone, not when its close button is pressed.
TEST_P(EveryBoard, OpensWithItsSoundHidingTheButtonsAndADoubleTapClosesItOnce) {
    eng::Object* b = open(GetParam().board);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(sounds->take(), std::vector<std::string>{GetParam().openingSound});
    expectMoveButtons({"HideButton"});
    EXPECT_FALSE(menuShown());

    // Both clicks fall into the same frame. The second must be ignored, so a single tap sound is
    // recorded.
    click(b, "CloseButton");
    click(b, "CloseButton");
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlaySystemButtonTapSound"});
    // The board goes when the close button's punch is over, not before.
    EXPECT_EQ(board(GetParam().board), b);
    expectMoveButtons({});
    EXPECT_FALSE(menuShown());
    g.frames(30);
    EXPECT_EQ(board(GetParam().board), nullptr);
    expectMoveButtons({"UnHideButton"});
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(sounds->take().empty());
}

TEST_P(EveryBoard, CoversTheRoomViewSoNoTapReachesTheRoomBelow) {
    // The room view is 1000 x 860 at y 110 on every screen; the board sits at another height
    // on tablets.
    for (bool tablet : {false, true}) {
        g.state().onAspect34 = tablet;
        eng::Object* b = open(GetParam().board);
        ASSERT_NE(b, nullptr);
        eng::Object* blocker = b->find("Blocker");
        ASSERT_NE(blocker, nullptr);
        // The two heights add up to the room view's 110: a board at 50, as the layout test
        // expects, needs its blocker at 60.
        EXPECT_FLOAT_EQ(b->localPosition().y + blocker->localPosition().y, 110) << tablet;
        EXPECT_EQ(blocker->size(), (eng::Vec2{1000, 860}));
        // Size alone is not enough: an image that is no raycast target would let the tap through
        // to the room.
        EXPECT_TRUE(blocker->get<eng::Image>()->raycastTarget());
        // The board must be gone before the next round, since open() looks it up by name and could
        // return the old one.
        g->scene().destroy(b);
        g.frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(DocumentBoards, EveryBoard,
                         ::testing::Values(BoardCase{"ZoomObakeBookBoard", "PlayBookTurnPageSound"},
                                           BoardCase{"ZoomBookBoard", "PlayBookTurnPageSound"},
                                           BoardCase{"ZoomMemoBoard", "PlayOpenMemoSound"}));

// ---- Layout per screen shape ----

struct Shape {
    const char* name;
    bool aspect34, aspect919;
};

// Opens three boards under four shapes, twelve openings in all, and compares the built positions
// with the template read from disk, so a code path that moves a child for one shape shows up.
TEST_F(BoardTest, EachBoardKeepsItsDrawnLayoutOnEveryScreenShape) {
    // The room layer moves and scales with the wall view, so a board never lays itself out anew.
    const Shape shapes[] = {
        {"3:4", true, false}, {"9:19", false, true}, {"3:4 first", true, true}, {"other", false, false}};
    struct Expect {
        const char* board;
        const char* content;  // the document child (book and memo)
    };
    const Expect boards[] = {
        {"ZoomObakeBookBoard", "Book"}, {"ZoomBookBoard", "Image"}, {"ZoomMemoBoard", "ItemRawImage"}};
    for (const auto& e : boards)
        for (const auto& shape : shapes) {
            SCOPED_TRACE(std::string(e.board) + " on " + shape.name);
            g.state().onAspect34 = shape.aspect34;
            g.state().onAspect919 = shape.aspect919;
            json data = loadTemplate(e.board);
            eng::Object* b = open(e.board);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->localPosition().y, 50);
            for (const char* child : {"CloseButton", "BG", e.content})
                EXPECT_EQ(b->find(child)->localPosition(), placed(data, child)) << child;
            EXPECT_EQ(b->find("BG")->size(), placedSize(data, "BG"));
            g->scene().destroy(b);
            g.frames(1);
        }
}

// ---- The ghost of the picture book ----

class GhostBookTest : public BoardTest {
protected:
    // Opens the book, looks up the two ghosts and drops the opening sound, so a test's first
    // take() returns only what it caused itself.
    GhostBookTest() {
        b = open("ZoomObakeBookBoard");
        hidden = b->find("Ghosts/HideObake");
        freed = b->find("Ghosts/Obake");
        sounds->take();
    }
    void tapGhost() { click(b, "Ghosts/HideObake"); }

    // These three point into the open board and must not be used once it has closed.
    eng::Object* b;
    eng::Object* hidden;
    eng::Object* freed;
};

TEST_F(GhostBookTest, OpensWithTheGhostHiddenInThePictureAndNoneFree) {
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(freed->activeSelf());
    EXPECT_EQ(freed->get<eng::Image>()->picture(), "ghosts/ghost2");
}

// Steps through the whole escape in 1/64 s frames: at 0.75 s the hidden ghost has faded and the
// free one is appearing, from 1 s it grows from 1 to 1.8, at 5.875 s it is still in place, by
// 6.125 s it moves with its voice, and at 6.625 s it rests at x -800.
TEST_F(GhostBookTest, TappingTheHiddenGhostFindsItOnceAndFreesIt) {
    tapGhost();
    EXPECT_EQ(g.state().eventInfo[Const::Event::kPictureBookGhost], Const::EventInfo::kOn);
    // No frame has run since the tap, so the event has to be saved by the tap itself and not at
    // the end of the flight.
    auto saved = g->store().readCommitted();
    EXPECT_EQ(std::get<std::string>(saved.at("EventInfo")), "010000000000000000000000000000");
    EXPECT_EQ(saved.count("HintInfo"), 0u);  // finding the ghost gives no clue flag
    for (int flag : g.state().hintInfo) EXPECT_EQ(flag, Const::HintInfo::kOff);
    EXPECT_EQ(screen300->take(), std::vector<std::string>{"SetObakeImage"});

    EXPECT_TRUE(freed->activeSelf());
    EXPECT_EQ(freed->localPosition(), (eng::Vec3{134.8f, 48.3f, 0}));
    EXPECT_EQ(alpha(freed), 0.f);
    EXPECT_EQ(alpha(hidden), 1.f);

    tapGhost();  // the event is on now: ignored
    EXPECT_TRUE(screen300->take().empty());

    run(0.75f);
    EXPECT_EQ(alpha(hidden), 0.f);
    EXPECT_GT(alpha(freed), 0.f);
    EXPECT_LT(alpha(freed), 1.f);
    EXPECT_EQ(freed->localScale(), (eng::Vec3{1, 1, 1}));  // grows from 1 s on
    run(2.25f);                                            // 3 s
    EXPECT_GT(freed->localScale().x, 1.f);
    EXPECT_LT(freed->localScale().x, 1.8f);
    run(2.875f);  // 5.875 s: grown and opaque, still in place and silent
    EXPECT_EQ(freed->localScale(), (eng::Vec3{1.8f, 1.8f, 1.8f}));
    EXPECT_EQ(alpha(freed), 1.f);
    EXPECT_EQ(freed->localPosition().x, 134.8f);
    EXPECT_TRUE(sounds->take().empty());
    run(0.25f);  // 6.125 s: it flies off with its voice
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlayObakeVoiceSound"});
    EXPECT_LT(freed->localPosition().x, 134.8f);
    run(0.5f);
    EXPECT_EQ(freed->localPosition().x, -800.f);
    EXPECT_EQ(freed->localPosition().y, 48.3f);

    tapGhost();
    run(1);
    EXPECT_TRUE(sounds->take().empty());
    EXPECT_TRUE(screen300->take().empty());
    EXPECT_EQ(freed->localPosition().x, -800.f);
    EXPECT_EQ(board("ZoomObakeBookBoard"), b);  // open until the player closes it
}

// Closes at 2 s and then runs 6.5 s more, well past the time at which the voice would sound. Only
// the close tap is heard, and the event stays on because it was set at the tap.
TEST_F(GhostBookTest, ClosingDuringTheFlightEndsItWithTheGhostFound) {
    tapGhost();
    run(2);
    click(b, "CloseButton");
    run(0.5f);
    EXPECT_EQ(board("ZoomObakeBookBoard"), nullptr);
    run(6);
    EXPECT_EQ(sounds->take(), std::vector<std::string>{"PlaySystemButtonTapSound"});
    EXPECT_EQ(g.state().eventInfo[Const::Event::kPictureBookGhost], Const::EventInfo::kOn);
}

// Uses the plain fixture, because the event has to be on before the board opens and GhostBookTest
// opens it in its constructor.
TEST_F(BoardTest, TheGhostPictureBookOpenedAgainAfterTheGhostIsFoundFreesNothing) {
    g.state().eventInfo[Const::Event::kPictureBookGhost] = Const::EventInfo::kOn;
    eng::Object* b = open("ZoomObakeBookBoard");
    sounds->take();
    eng::Object* freed = b->find("Ghosts/Obake");
    click(b, "Ghosts/HideObake");
    run(7);
    EXPECT_FALSE(freed->activeSelf());
    EXPECT_EQ(alpha(b->find("Ghosts/HideObake")), 1.f);
    EXPECT_TRUE(screen300->take().empty());
    EXPECT_TRUE(sounds->take().empty());
    // The event was set in memory only, so an EventInfo entry in the store could come only from
    // the tap.
    EXPECT_EQ(g->store().readCommitted().count("EventInfo"), 0u);
}

// ---- The book's pages ----

class BookPagesTest : public BoardTest {
protected:
    BookPagesTest() {
        b = open("ZoomBookBoard");
        book = b->componentByType("ZoomBookBoard");
        sounds->take();
    }
    // Calls the handler on the board directly, so a test can ask for a turn even at an end where
    // the arrow is hidden.
    void turn(const char* handler) {
        book->receive(handler, {});
        g.frames(1);
    }
    /// The open spread, checked against the arrows and the page marks.
    int shownPage() {
        int shown = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (b->find("Image/Page" + std::to_string(i + 1))->activeSelf()) {
                shown = i;
                ++count;
            }
        EXPECT_EQ(count, 1);
        // Spread 0 shows only the next arrow, 1 shows both and 2 only the previous one.
        EXPECT_EQ(b->find("Image/PrevButton")->activeSelf(), shown > 0);
        EXPECT_EQ(b->find("Image/NextButton")->activeSelf(), shown < 2);
        for (int i = 0; i < 3; ++i) {
            eng::Color mark = b->find("Image/Marks/Mark" + std::to_string(i + 1))->get<eng::Image>()->color();
            // Tested both ways: the open spread's mark must have the highlight colour and the
            // other two must not.
            EXPECT_EQ(mark == eng::Color::from8(232, 197, 71), i == shown) << "mark " << i;
        }
        return shown;
    }
    eng::Vec3 arrowScale(const char* arrow) {
        return b->find(std::string("Image/") + arrow + "/Image")->localScale();
    }

    eng::Object* b;
    eng::Component* book;
};

TEST_F(BookPagesTest, LeafsThroughItsSpreadsAndStopsAtBothEnds) {
    EXPECT_EQ(shownPage(), 0);
    struct Step {
        const char* handler;
        int page;
        bool turns;
    };
    // Walks 0, 1, 2 and back, with one extra turn at each end that must change nothing and make no
    // sound.
    const Step steps[] = {{"OnPrevButton", 0, false}, {"OnNextButton", 1, true}, {"OnNextButton", 2, true},
                          {"OnNextButton", 2, false}, {"OnPrevButton", 1, true}, {"OnPrevButton", 0, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.handler) + " to " + std::to_string(step.page));
        turn(step.handler);
        EXPECT_EQ(shownPage(), step.page);
        EXPECT_EQ(sounds->take(), step.turns ? std::vector<std::string>{"PlayBookTurnPageSound"}
                                             : std::vector<std::string>{});
    }
    click(b, "Image/NextButton");  // the arrows' buttons reach the board
    EXPECT_EQ(shownPage(), 1);
    click(b, "CloseButton");
    turn("OnNextButton");  // closing: the book no longer turns
    EXPECT_EQ(shownPage(), 1);
    EXPECT_EQ(sounds->take(),
              (std::vector<std::string>{"PlayBookTurnPageSound", "PlaySystemButtonTapSound"}));
}

// A second press that took the swollen size as its starting point would leave the arrow too large
// for good, so both scales must be back at exactly 1 after the presses end.
TEST_F(BookPagesTest, AQuickDoubleTurnLeavesTheArrowAtItsOwnSize) {
    turn("OnNextButton");
    g.frames(3);  // mid-swell
    turn("OnNextButton");
    g.frames(30);
    turn("OnPrevButton");
    g.frames(30);
    EXPECT_EQ(arrowScale("NextButton"), (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(arrowScale("PrevButton"), (eng::Vec3{1, 1, 1}));
}

// ---- What the boards show ----

TEST(DocumentBoardTexts, EveryTextHasAKeyInAllTwelveLanguagesAndFitsItsBox) {
    GameEngine g;
    eng::FontLibrary fonts(GHOSTROOM_ASSET_DIR, g.log);
    eng::TextRenderer renderer(fonts, g.log);
    const float pixelsPerUnit = 1.08f;  // a 1080-pixel-wide phone
    int texts = 0;
    for (const char* board : kBoards)
        walk(loadTemplate(board), "", [&](const json& node, const std::string& path) {
            for (const auto& c : node.value("components", json::array())) {
                if (c.value("type", "") != "Text") continue;
                ++texts;
                SCOPED_TRACE(std::string(board) + "/" + path);
                std::string key = c.value("key", "");
                ASSERT_FALSE(key.empty()) << "a text without a key is not translated";
                EXPECT_FALSE(c.contains("text"));
                for (const char* code : Const::Language::kCodes) {
                    ASSERT_TRUE(g->localization().hasText(code, key)) << code << " " << key;
                    // text(key) below answers in the language set here, so this has to come before
                    // measuring.
                    g->localization().setLanguage(code);
                    eng::TextStyle style;
                    // The fallbacks have to match those of the Text component, or another layout
                    // is measured than the game draws. The default font size of 40 becomes 43.2
                    // pixels.
                    style.family = c.value("font", "sans");
                    style.sizePx = c.value("fontSize", 40.f) * pixelsPerUnit;
                    style.minSizePx = c.value("minFontSize", 16.f) * pixelsPerUnit;
                    style.bestFit = c.value("bestFit", false);
                    style.wrap = c.value("wrap", true);
                    style.lineSpacing = c.value("lineSpacing", 1.f);
                    style.language = code;
                    // Cutting off the fraction makes the box at most a pixel too small, so the
                    // check errs on the strict side: 305 units give 329.4 and then 329.
                    int w = static_cast<int>(node["size"][0].get<float>() * pixelsPerUnit);
                    int h = static_cast<int>(node["size"][1].get<float>() * pixelsPerUnit);
                    eng::TextLayoutInfo info = renderer.measure(g->localization().text(key), style, w, h);
                    EXPECT_FALSE(info.overflow) << code << " " << key;
                    EXPECT_TRUE(info.missingGlyphs.empty()) << code << " " << key;
                }
            }
        });
    EXPECT_GT(texts, 0);
}

TEST(DocumentBoardPictures, ExistAndUseOnlyWhatTheRendererDraws) {
    namespace fs = std::filesystem;
    fs::path pictures = fs::path(GHOSTROOM_ASSET_DIR) / "pictures";
    for (const char* board : kBoards)
        walk(loadTemplate(board), "", [&](const json& node, const std::string& path) {
            for (const auto& c : node.value("components", json::array())) {
                std::string picture = c.value("picture", "");
                // The title ghosts' pictures are drawn with the title.
                if (picture.empty() || picture.rfind("ghosts/", 0) == 0) continue;
                EXPECT_TRUE(fs::exists(pictures / (picture + ".svg")))
                    << board << "/" << path << ": " << picture;
            }
        });
    // The pattern wants a space or a closing bracket after the name, so a longer name such as
    // textPath is not taken for text.
    const std::regex unsupported("<(text|filter|mask|clipPath|use|image)[\\s>]");
    // Gradient coordinates as plain fractions are read as pixels (STYLE.md).
    const std::regex fraction(
        "<(linear|radial)Gradient(?![^>]*userSpaceOnUse)[^>]*\\s(x1|x2|y1|y2|cx|cy|r|fx|fy)=\"[0-9.]+\"");
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(pictures / "books")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string svg = text.str();
        EXPECT_FALSE(std::regex_search(svg, unsupported)) << entry.path().filename();
        EXPECT_FALSE(std::regex_search(svg, fraction)) << entry.path().filename();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
