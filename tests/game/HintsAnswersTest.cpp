// The hint board and the answer board: the choice of hint from the progress, the hint and
// answer pages (start page, page buttons, recording of hint flags), the answer lookup, the
// board exchange on an answer request, the animated parts and the shipped hint data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/PuzzleTable.h"
#include "game/hints/AnswerBase.h"
#include "game/hints/AnswerBoard.h"
#include "game/hints/HintBase.h"
#include "game/hints/HintBoard.h"
#include "game/hints/HintTapImage.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using testing_support::GameEngine;
using testing_support::MessageRecorder;
using Messages = std::vector<std::string>;

// Step for the animations and the press feedback: settle() runs 20 of these, a third of a second.
constexpr float kFrame = 1.f / 60.f;

// ---- the choice of hint ---------------------------------------------------------------

enum class Kind { Event, Hint, Item };
// One entry of the order of play. kind chooses the array in the game state and index the place in
// it; hintNo is the hint expected while the step is open. The two numbers are independent: hint
// flag 8 leads to hint 27.
struct Step {
    Kind kind;
    int index;
    int hintNo;
};
// The order of play, written out independently of the board's own table.
const std::vector<Step> kOrder = {
    {Kind::Event, 1, 1},   {Kind::Event, 2, 2},   {Kind::Event, 10, 10}, {Kind::Hint, 8, 27},
    {Kind::Event, 8, 8},   {Kind::Event, 9, 9},   {Kind::Event, 11, 11}, {Kind::Event, 12, 12},
    {Kind::Event, 13, 13}, {Kind::Event, 18, 18}, {Kind::Event, 19, 19}, {Kind::Event, 20, 20},
    {Kind::Hint, 21, 21},  {Kind::Event, 21, 22}, {Kind::Event, 3, 3},   {Kind::Item, 1, 4},
    {Kind::Item, 2, 5},    {Kind::Event, 7, 6},   {Kind::Event, 14, 14}, {Kind::Event, 15, 15},
    {Kind::Event, 16, 16}, {Kind::Event, 17, 17}, {Kind::Item, 13, 26},  {Kind::Event, 22, 23},
    {Kind::Event, 0, 24},  {Kind::Event, 24, 25},
};

// Sets the step's own entry and nothing else. For an item, done means used up; a case further down
// shows that picked up and selected count as found too. at() throws on an index outside the array,
// so a wrong entry in kOrder fails instead of writing elsewhere.
void setDone(game::GameState& state, const Step& s, bool done) {
    auto i = static_cast<std::size_t>(s.index);
    switch (s.kind) {
        case Kind::Event:
            state.eventInfo.at(i) = done ? Const::EventInfo::kOn : Const::EventInfo::kOff;
            break;
        case Kind::Hint:
            state.hintInfo.at(i) = done ? Const::HintInfo::kOn : Const::HintInfo::kOff;
            break;
        case Kind::Item:
            state.itemInfo.at(i) = done ? Const::ItemInfo::kDeleteItem : Const::ItemInfo::kNoItem;
            break;
    }
}

// Loads the table the game ships with, so the choice tests also fail when a change to that data
// alters the order.
game::PuzzleTable shippedPuzzles() {
    eng::Log log;
    return game::PuzzleTable::load(eng::Assets(GHOSTROOM_ASSET_DIR), log);
}

// Calls the choice directly on a game state and the puzzle table; no engine or board is needed.
class HintChoiceTest : public ::testing::Test {
protected:
    int choose() const { return game::HintBoard::chooseHintNumber(state, puzzles); }

    game::GameState state;  // a new game's
    game::PuzzleTable puzzles = shippedPuzzles();
};

// Checks each step twice: with the later steps open, and with them done. At step 4, for example,
// events 1, 2 and 10 are done and hint flag 8 is off, so 27 is expected both times.
TEST_F(HintChoiceTest, EveryStepIsReachedInItsOrderAndWinsOverEveryLaterOne) {
    for (std::size_t k = 0; k < kOrder.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1));
        // Everything before k done, k and everything after it open.
        for (std::size_t j = 0; j < kOrder.size(); ++j) setDone(state, kOrder[j], j < k);
        EXPECT_EQ(choose(), kOrder[k].hintNo);
        // Only k open: still k.
        for (std::size_t j = k + 1; j < kOrder.size(); ++j) setDone(state, kOrder[j], true);
        EXPECT_EQ(choose(), kOrder[k].hintNo);
    }
}

TEST_F(HintChoiceTest, NothingLeftGivesHintZero) {
    // 0 stands for nothing left to do; the data test below asks for a template for it as well.
    for (const Step& s : kOrder) setDone(state, s, true);
    // Events and hint flags outside the order of play change nothing.
    for (int e : {4, 5, 6, 23}) state.eventInfo.at(static_cast<std::size_t>(e)) = Const::EventInfo::kOff;
    EXPECT_EQ(choose(), 0);
}

struct ChoiceCase {
    const char* name;
    // Changes the test's state member, so it must run after that has been reset.
    std::function<void()> setup;
    int hintNo;
};

TEST_F(HintChoiceTest, StatesFromPlay) {
    const std::vector<ChoiceCase> cases = {
        {"new game", [this] {}, 1},
        {"west curtain clue unseen although its puzzle is open",
         [this] {
             // These are the first three steps; the fourth, hint flag 8, is still off and is
             // answered with hint 27.
             for (int e : {1, 2, 10}) state.eventInfo.at(static_cast<std::size_t>(e)) = Const::EventInfo::kOn;
         },
         27},
        {"curtain clue seen: the gauge puzzle",
         [this] {
             for (int e : {1, 2, 10}) state.eventInfo.at(static_cast<std::size_t>(e)) = Const::EventInfo::kOn;
             state.hintInfo.at(8) = Const::HintInfo::kOn;
         },
         8},
        {"broom never found, bookshelf lock open",
         [this] {
             // Indices 0 to 14 end with event 3, so the next open step is item 1 with hint 4.
             for (std::size_t j = 0; j < 15; ++j) setDone(state, kOrder[j], true);
         },
         4},
        {"items only picked up, not used up, count as found",
         [this] {
             // With everything done, two items go back to merely picked up and selected. The 0
             // shows that neither state reopens its step.
             for (const Step& s : kOrder) setDone(state, s, true);
             state.itemInfo.at(Const::Item::kBroom) = Const::ItemInfo::kGetItem;
             state.itemInfo.at(Const::Item::kCrystalYellow) = Const::ItemInfo::kSelectItem;
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state = game::GameState{};
        c.setup();
        EXPECT_EQ(choose(), c.hintNo);
    }
}

// ---- boards built from their real templates -------------------------------------------

class HintBoardsTest : public ::testing::Test {
protected:
    HintBoardsTest() {
        sounds = g.recorder("AudioMixerController");
        game = g.controllerStandIn();
        g.build(R"json({"name": "Canvas", "tag": "CanvasUI", "children": [{"name": "UILayer"}]})json");
        g.build(R"json({"name": "UIController", "tag": "UIController",
            "components": [{"type": "UIController", "canvasUIParent": "/Canvas/UILayer"}]})json");
        g.frames(1);
    }
    void send(const char* message) {
        g->scene().sendToTag("UIController", message);
        g.frames(1);
    }
    /// Runs long enough for any press feedback to finish.
    void settle() { g.frames(20, kFrame); }
    eng::Object* layer() { return g->scene().findPath("/Canvas/UILayer"); }
    // A board that has been destroyed can still be listed among the children, so it is left out
    // here.
    std::vector<std::string> boards() {
        std::vector<std::string> names;
        for (eng::Object* o : layer()->children())
            if (!o->destroyed()) names.push_back(o->name());
        return names;
    }
    // Keeps the messages that begin with SaveHintInfo and drops the others, which take() has
    // removed from the record too. A second call therefore returns only what came after the first.
    Messages saved() {
        Messages out;
        for (const auto& m : game->take())
            if (m.rfind("SaveHintInfo", 0) == 0) out.push_back(m);
        return out;
    }

    GameEngine g;
    MessageRecorder* sounds;
    testing_support::ControllerStandIn* game;
};

TEST_F(HintBoardsTest, BoardShowsTheChosenHintAndRemembersIt) {
    // With events 1 and 2 done, event 10 is the next step, which gives hint 10.
    for (int e : {1, 2}) g.state().eventInfo.at(static_cast<std::size_t>(e)) = Const::EventInfo::kOn;
    send("DispHintBoard");
    eng::Object* board = g->scene().findWithTag("HintBoard");
    ASSERT_NE(board, nullptr);
    // The number is kept in the game state, where the answer board finds it later.
    EXPECT_EQ(g.state().hintNo, 10);
    eng::Object* hint = board->find("Hint10");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->localPosition().y, 50);
    EXPECT_EQ(board->get<game::HintBoard>()->hintNumber(), 10);
}

TEST_F(HintBoardsTest, AnswerRequestReplacesTheHintBoard) {
    // Only the bookshelf lock is open among the events and flags. The items are still missing, but
    // their steps come later in the order, so hint 3 wins.
    g.state().eventInfo.fill(Const::EventInfo::kOn);
    g.state().eventInfo.at(Const::Event::kBookshelfLock) = Const::EventInfo::kOff;
    g.state().hintInfo.fill(Const::HintInfo::kOn);
    send("DispHintBoard");
    ASSERT_EQ(g.state().hintNo, 3);
    send("DispAnswerBoard");
    // One frame after the request the hint board is already gone; the two are not shown together.
    EXPECT_EQ(boards(), (std::vector<std::string>{"AnswerBoard"}));
    eng::Object* board = layer()->find("AnswerBoard");
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->find("Answer3"), nullptr);
    EXPECT_EQ(g.state().hintNo, 3) << "the answer board does not choose again";
}

TEST_F(HintBoardsTest, AnswerButtonOnTheLastPageAsksForTheAnswer) {
    g.state().nowScreenNo = 130;  // hint 3 starts on its last page at the lock
    g.state().eventInfo.fill(Const::EventInfo::kOn);
    g.state().hintInfo.fill(Const::HintInfo::kOn);
    g.state().eventInfo.at(Const::Event::kBookshelfLock) = Const::EventInfo::kOff;
    send("DispHintBoard");
    eng::Object* hint = g->scene().findWithTag("HintBoard")->find("Hint3");
    ASSERT_TRUE(hint->find("HintAnswerButton")->activeSelf());
    sounds->take();
    hint->find("HintAnswerButton")->sendMessage("OnHintAnswerButton");
    EXPECT_EQ(sounds->take(), Messages{"PlaySystemButtonTapSound"});
    EXPECT_EQ(boards(), (std::vector<std::string>{"HintBoard"})) << "the answer waits for the press feedback";
    settle();
    EXPECT_EQ(boards(), (std::vector<std::string>{"AnswerBoard"}));
}

TEST_F(HintBoardsTest, CloseButtonsRemoveTheirBoardAfterThePress) {
    for (const char* request : {"DispHintBoard", "DispAnswerBoard"}) {
        SCOPED_TRACE(request);
        send(request);
        eng::Object* board = layer()->children().back();
        sounds->take();
        board->sendMessage("OnCloseButton");
        EXPECT_EQ(sounds->take(), Messages{"PlaySystemButtonTapSound"});
        // Two frames are too short for the press, so the board must still be there; settle()
        // outlasts it.
        g.frames(2);
        EXPECT_FALSE(board->destroyed());
        settle();
        EXPECT_TRUE(boards().empty());
    }
}

TEST_F(HintBoardsTest, HintButtonOpensTheBoardAfterItsPress) {
    eng::Object* button = g.build(R"json({"name": "HintButton", "size": [120, 120],
        "components": [{"type": "Image"}, {"type": "HintButton", "m_HintImageObj": "."}]})json");
    g.frames(1);
    button->sendMessage("OnHintButton");
    button->sendMessage("OnHintButton");  // guarded while the first press runs
    EXPECT_EQ(sounds->take(), Messages{"PlaySystemButtonTapSound"});
    EXPECT_TRUE(boards().empty());
    settle();
    EXPECT_EQ(boards(), (std::vector<std::string>{"HintBoard"}));
}

// ---- hint and answer pages on small templates -----------------------------------------

std::string pagesJson(int count) {
    std::string pages;
    // Each page ends with a comma, so a list of buttons has to follow or the JSON would be
    // invalid.
    for (int i = 0; i < count; ++i) pages += R"({"name": "Page)" + std::to_string(i) + R"("},)";
    return pages;
}
// The answer pages use these two alone. There is no comma at the end, so kButtons can add the
// answer button after them.
const char* kPageButtons = R"(
    {"name": "HintRightButton", "components": [{"type": "HintRightButton"}],
     "children": [{"name": "RightImageObj", "children": [{"name": "Image"}]}]},
    {"name": "HintLeftButton", "components": [{"type": "HintLeftButton"}],
     "children": [{"name": "LeftImageObj"}]})";
const std::string kButtons = std::string(kPageButtons) + R"(,
    {"name": "HintAnswerButton", "components": [{"type": "HintAnswerButton"}],
     "children": [{"name": "AnswerImageObj"}]})";

// Builds hint and answer pages from small JSON templates, so a test chooses page count, start page
// and recorded flags freely. One root is held at a time; a test that builds several destroys the
// old one first.
class PagesTest : public HintBoardsTest {
protected:
    // Defaults that a test overrides by name. hintNo and savePage are JSON arrays read side by
    // side: with [10, 16] and [1, 1], flags 10 and 16 are both recorded on page 1.
    struct Setup {
        int pages = 3;
        int screenNo = 0;
        int startPage = 0;
        bool onAnswer = false;
        bool onHint = true;
        std::string hintNo = "[10, 16]";
        std::string savePage = "[1, 1]";
    };
    eng::Object* hint(const Setup& s) {
        std::string refs;
        for (int i = 0; i < s.pages; ++i)
            refs += (i ? ", " : "") + std::string("\"Page") + std::to_string(i) + "\"";
        root = g.build(R"({"name": "Hint", "components": [{"type": "HintBase", "m_PageObj": [)" + refs +
                       R"(], "m_HintScreenNo": )" + std::to_string(s.screenNo) + R"(, "m_StartPageNo": )" +
                       std::to_string(s.startPage) + R"(, "m_OnAnswer": )" + (s.onAnswer ? "true" : "false") +
                       R"(, "m_OnHint": )" + (s.onHint ? "true" : "false") + R"(, "m_HintNo": )" + s.hintNo +
                       R"(, "m_SaveHintPageNo": )" + s.savePage + R"(}], "children": [)" +
                       pagesJson(s.pages) + kButtons + "]}");
        g.frames(1);
        return root;
    }
    // Like hint(), but with an AnswerBase: no screen, no start page and no answer button.
    eng::Object* answer(int pages, bool onHint, const std::string& hintNo, const std::string& savePage) {
        std::string refs;
        for (int i = 0; i < pages; ++i)
            refs += (i ? ", " : "") + std::string("\"Page") + std::to_string(i) + "\"";
        root = g.build(R"({"name": "Answer", "components": [{"type": "AnswerBase", "m_PageObj": [)" + refs +
                       R"(], "m_OnHint": )" + (onHint ? "true" : "false") + R"(, "m_HintNo": )" + hintNo +
                       R"(, "m_SaveHintPageNo": )" + savePage + R"(}], "children": [)" + pagesJson(pages) +
                       kPageButtons + "]}");
        g.frames(1);
        return root;
    }
    /// The shown page and buttons, e.g. "1 <>" (page 1, left and right shown), "2 <A".
    std::string view() {
        std::string out;
        int shown = 0, page = -1;
        // Stops at the first number without a page object. Unless exactly one page is active, the
        // text says how many are, which matches no expected view.
        for (int i = 0; eng::Object* p = root->find("Page" + std::to_string(i)); ++i)
            if (p->activeSelf()) ++shown, page = i;
        out = shown == 1 ? std::to_string(page) : "pages shown: " + std::to_string(shown);
        out += " ";
        if (root->find("HintLeftButton")->activeSelf()) out += "<";
        if (root->find("HintRightButton")->activeSelf()) out += ">";
        eng::Object* answerButton = root->find("HintAnswerButton");
        if (answerButton && answerButton->activeSelf()) out += "A";
        return out;
    }
    void turn(const char* button, const char* handler) {
        root->find(button)->sendMessage(handler);
        settle();
    }
    void right() { turn("HintRightButton", "OnHintRightButton"); }
    void left() { turn("HintLeftButton", "OnHintLeftButton"); }

    eng::Object* root = nullptr;
};

// The start page counts only while the player is at the hint's screen. Screen number 0 means no
// screen: even though 0 equals 0 in the third case, the hint opens on page 0.
TEST_F(PagesTest, StartPageOnlyAtTheHintsOwnScreen) {
    struct Case {
        const char* name;
        int screenNo, startPage, now;
        std::string view;
    };
    const std::vector<Case> cases = {
        {"at the hint's screen", 240, 2, 240, "2 <"},
        {"elsewhere", 240, 2, 250, "0 >"},
        {"hint without a screen on the title", 0, 2, 0, "0 >"},
        {"start page 1", 130, 1, 130, "1 <>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before the hint is built, since the page is chosen on opening.
        g.state().nowScreenNo = c.now;
        hint({.screenNo = c.screenNo, .startPage = c.startPage});
        EXPECT_EQ(view(), c.view);
        EXPECT_TRUE(saved().empty()) << "opening records nothing";
        g->scene().destroy(root);
        g.frames(1);
    }
}

// Page 0 has no left button, and on the last page the answer button takes the place of the right
// one.
TEST_F(PagesTest, PageButtonsFollowThePage) {
    hint({.onAnswer = true});
    EXPECT_EQ(view(), "0 >");
    right();
    EXPECT_EQ(view(), "1 <>");
    right();
    EXPECT_EQ(view(), "2 <A");
    left();
    EXPECT_EQ(view(), "1 <>");
}

// The first page is also the last, so neither arrow is shown.
TEST_F(PagesTest, OnePageHintShowsOnlyTheAnswerButton) {
    hint({.pages = 1, .onAnswer = true});
    EXPECT_EQ(view(), "0 A");
}

// Two taps in one frame turn one page, from 0 to 1 and not to 2, and sound once.
TEST_F(PagesTest, PageTurnsWaitForThePressAndIgnoreTapsMeanwhile) {
    hint({});
    sounds->take();
    root->find("HintRightButton")->sendMessage("OnHintRightButton");
    root->find("HintRightButton")->sendMessage("OnHintRightButton");
    EXPECT_EQ(sounds->take(), Messages{"PlaySystemButtonTapSound"});
    EXPECT_EQ(view(), "0 >");
    settle();
    EXPECT_EQ(view(), "1 <>");
}

// Page 1 is reached three times: by the first right turn, which records both flags, by a second
// right turn and by a left turn from page 2, which record nothing.
TEST_F(PagesTest, HintFlagsAreRecordedOnRightTurnsOntoTheirPageOnly) {
    hint({});
    right();
    EXPECT_EQ(saved(), (Messages{"SaveHintInfo 10", "SaveHintInfo 16"}));
    left();
    right();
    right();
    left();
    EXPECT_TRUE(saved().empty()) << "flags already on, and left turns never record";
}

TEST_F(PagesTest, OnlyOpenFlagsAreRecorded) {
    // Flag 10 is already on when the page is reached, so just 16 is sent.
    g.state().hintInfo.at(10) = Const::HintInfo::kOn;
    hint({});
    right();
    EXPECT_EQ(saved(), Messages{"SaveHintInfo 16"});
}

// Starting on page 2 lets page 1 be reached by a left turn first. Both flags are still off at that
// point, so the silence comes from the direction; the later right turn from page 0 does record.
TEST_F(PagesTest, LeftTurnOntoTheRecordingPageRecordsNothing) {
    g.state().nowScreenNo = 300;
    hint({.screenNo = 300, .startPage = 2});
    left();
    EXPECT_EQ(view(), "1 <>");
    EXPECT_TRUE(saved().empty());
    left();
    right();
    EXPECT_EQ(saved(), (Messages{"SaveHintInfo 10", "SaveHintInfo 16"}));
}

// For a hint, a first page entry of 0 switches the recording off as a whole: [0, 1] records
// nothing on page 1 either, although the second entry names it.
TEST_F(PagesTest, HintsThatRecordNothing) {
    struct Case {
        const char* name;
        bool onHint;
        std::string savePage;
    };
    for (const auto& c :
         std::vector<Case>{{"recording off", false, "[1, 1]"}, {"first page entry 0", true, "[0, 1]"}}) {
        SCOPED_TRACE(c.name);
        hint({.onHint = c.onHint, .savePage = c.savePage});
        right();
        right();
        EXPECT_TRUE(saved().empty());
        g->scene().destroy(root);
        g.frames(1);
    }
}

// Unlike a hint, an answer records on page 0 too, already at opening, and reads each entry on its
// own: flag 8 belongs to page 0 and flag 20 to page 2.
TEST_F(PagesTest, AnswerPagesRecordOnEveryPageReached) {
    answer(3, true, "[8, 20]", "[0, 2]");
    EXPECT_EQ(saved(), Messages{"SaveHintInfo 8"}) << "page 0 at opening";
    EXPECT_EQ(view(), "0 >");
    right();
    EXPECT_TRUE(saved().empty());
    right();
    EXPECT_EQ(saved(), Messages{"SaveHintInfo 20"});
    EXPECT_EQ(view(), "2 <");
    left();
    left();
    right();
    right();
    EXPECT_TRUE(saved().empty()) << "flags are on now";
}

TEST_F(PagesTest, AnswerLeftTurnRecordsToo) {
    g.state().hintInfo.at(8) = Const::HintInfo::kOn;
    answer(2, true, "[8, 16]", "[0, 0]");
    EXPECT_EQ(saved(), Messages{"SaveHintInfo 16"});
    g.state().hintInfo.at(16) = Const::HintInfo::kOff;  // as if it had not been stored
    right();
    // The left turn onto page 0 sends 16 again, because the direction does not matter for answers
    // and the flag is off once more.
    left();
    EXPECT_EQ(saved(), Messages{"SaveHintInfo 16"});
}

TEST_F(PagesTest, OnePageAnswerWithoutRecording) {
    answer(1, false, "[10]", "[0]");
    EXPECT_EQ(view(), "0 ");
    EXPECT_TRUE(saved().empty());
}

// ---- the answer lookup --------------------------------------------------------------

class AnswerLookupTest : public HintBoardsTest {
protected:
    // Takes four real answer templates but its own table of numbers. The entry at each place of
    // answerNo is the hint number that shows the answer at the same place.
    eng::Object* board(const std::string& answerNo) {
        eng::Object* b = g.build(R"({"name": "AnswerBoard", "components": [{"type": "AnswerBoard",
            "m_AnswerObj": ["answers/Answer3", "answers/Answer6", "answers/Answer8", "answers/Answer10"],
            "m_AnswerNo": )" + answerNo +
                                 "}]}");
        g.frames(1);
        return b;
    }
    std::vector<std::string> shown(eng::Object* b) {
        std::vector<std::string> names;
        for (eng::Object* o : b->children()) names.push_back(o->name());
        return names;
    }
};

// In [1, 12, 12, 0], hint 12 first matches at index 1, so Answer6 appears and the second 12 is
// never used. Hint 0 is an ordinary number here and finds Answer10; hint 5 finds nothing and the
// board stays without children.
TEST_F(AnswerLookupTest, FirstMatchWinsAndNoMatchShowsNothing) {
    struct Case {
        int hintNo;
        std::string answerNo;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {12, "[1, 12, 12, 0]", {"Answer6"}},
        {0, "[1, 12, 12, 0]", {"Answer10"}},
        {5, "[1, 12, 12, 0]", {}},
        {3, "[3, 3, 3, 3]", {"Answer3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hintNo);
        g.state().hintNo = c.hintNo;
        eng::Object* b = board(c.answerNo);
        EXPECT_EQ(shown(b), c.shown);
        if (!c.shown.empty()) {
            EXPECT_EQ(b->find(c.shown[0])->localPosition().y, 50);
        }
        g->scene().destroy(b);
        g.frames(1);
    }
}

// Works on a bare component without an engine. In {4, 7, 7} the number 7 gives index 1, the first
// match; 8 is not in the list and gives the reserved value.
TEST_F(AnswerLookupTest, FindAnswerGivesNinetyNineForNoMatch) {
    game::AnswerBoard lookup;
    lookup.answerNo_ = {4, 7, 7};
    EXPECT_EQ(lookup.findAnswer(7), 1);
    EXPECT_EQ(lookup.findAnswer(8), game::AnswerBoard::kNoAnswer);
}

// ---- animated parts -----------------------------------------------------------------

class AnimatedPartsTest : public HintBoardsTest {
protected:
    void run(float seconds) {
        // The half frame taken off absorbs rounding in the sum, which could otherwise add a frame:
        // 0.1 s gives t from 0 to 5/60 and so 6 frames.
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame) g.frames(1, kFrame);
    }
};

// The picture is checked about 0.05 s away from each change: off at 0.65 s, on at 0.75 s, off at
// 1.45 s and on at 2.15 s, with changes expected at 0.7, 1.4 and 2.1 s.
TEST_F(AnimatedPartsTest, PointerBlinksEveryPointSevenSecondsStartingOff) {
    eng::Object* tap = g.build(R"({"name": "Tap", "components": [{"type": "Image", "picture": "x"},
        {"type": "HintTapImage", "m_TapImage": ".", "m_TapSprite": "on", "m_TapOffSprite": "off"}]})");
    auto picture = [&] { return tap->get<eng::Image>()->picture(); };
    g.frames(1);
    EXPECT_EQ(picture(), "off");
    run(0.65f);
    EXPECT_EQ(picture(), "off");
    run(0.1f);
    EXPECT_EQ(picture(), "on");
    run(0.7f);
    EXPECT_EQ(picture(), "off");
    run(0.7f);
    EXPECT_EQ(picture(), "on");
    // No frame runs between hiding and showing, so the restart has to happen in the activation
    // itself.
    tap->setActive(false);
    tap->setActive(true);
    EXPECT_EQ(picture(), "off") << "showing it again starts over";
    EXPECT_FALSE(tap->get<game::HintTapImage>()->tapShown());
}

TEST_F(AnimatedPartsTest, RightButtonNudgesWhileShown) {
    eng::Object* button = g.build(R"({"name": "HintRightButton", "components": [{"type": "HintRightButton"}],
        "children": [{"name": "RightImageObj", "children": [{"name": "Image", "position": [0, 7]}]}]})");
    eng::Object* image = button->find("RightImageObj/Image");
    EXPECT_EQ(image->localPosition().x, -10);
    EXPECT_EQ(image->localPosition().y, 7);
    run(0.25f);
    float midway = image->localPosition().x;
    EXPECT_GT(midway, -10);
    EXPECT_LT(midway, 10);
    // After another half second the picture is at the same spot again, so that time holds a whole
    // number of loops.
    run(0.5f);
    EXPECT_NEAR(image->localPosition().x, midway, 0.5f) << "each loop starts again from -10";
    button->setActive(false);
    // Hidden, the picture keeps the place it had and stands still; showing it puts it back to -10
    // at once.
    float stopped = image->localPosition().x;
    run(0.3f);
    EXPECT_EQ(image->localPosition().x, stopped);
    button->setActive(true);
    EXPECT_EQ(image->localPosition().x, -10);
}

// The halves start at -100 and 100, have met by 2.05 s, hold, and at 4.05 s have just left the
// sides again. By 12.55 s the three runs are over and they stay at exactly 0.
TEST_F(AnimatedPartsTest, MemoHalvesSlideTogetherThreeTimes) {
    eng::Object* page = g.build(R"({"name": "Page", "components": [{"type": "Answer7Page",
        "ImageLeftObj": "L", "ImageRightObj": "R"}], "children": [{"name": "L"}, {"name": "R"}]})");
    eng::Object* l = page->find("L");
    eng::Object* r = page->find("R");
    EXPECT_EQ(l->localPosition().x, -100);
    EXPECT_EQ(r->localPosition().x, 100);
    run(2.05f);
    EXPECT_NEAR(l->localPosition().x, 0, 1);
    EXPECT_NEAR(r->localPosition().x, 0, 1);
    run(2.0f);  // the hold is over: the second run starts from the sides
    EXPECT_LT(l->localPosition().x, -90);
    EXPECT_GT(r->localPosition().x, 90);
    run(8.5f);
    EXPECT_EQ(l->localPosition().x, 0) << "after three runs the halves stay joined";
    EXPECT_EQ(r->localPosition().x, 0);
    page->setActive(false);
    page->setActive(true);
    EXPECT_EQ(l->localPosition().x, -100);
    EXPECT_EQ(r->localPosition().x, 100);
}

// ---- the shipped hint data ----------------------------------------------------------

nlohmann::json readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    if (!in) {
        // Reports the path and goes on with an empty object, so a loop over several files can name
        // more than one that is missing.
        ADD_FAILURE() << "missing " << p;
        return nlohmann::json::object();
    }
    return nlohmann::json::parse(in);
}

// Returns the first component of the type, or null if there is none. The pointer leads into o, so
// the caller has to keep that JSON in a variable while using it.
const nlohmann::json* component(const nlohmann::json& o, const std::string& type) {
    if (!o.contains("components")) return nullptr;
    for (const auto& c : o.at("components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// Goes through the whole tree. A Text without a key makes at() throw, which fails the test; a key
// used twice is kept once.
void collectKeys(const nlohmann::json& o, std::set<std::string>& keys) {
    for (const auto& c : o.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "Text") keys.insert(c.at("key").get<std::string>());
    for (const auto& child : o.value("children", nlohmann::json::array())) collectKeys(child, keys);
}

// Joins three things: the hints kOrder can choose, the list of templates on the board, and the
// recording set in each template. A hint whose flag a puzzle waits for must record exactly that
// flag on a page the player can turn to.
TEST(HintDataTest, EveryChosenHintHasAPagedTemplateRecordingItsGatedClue) {
    std::filesystem::path assets = GHOSTROOM_ASSET_DIR;
    auto board = readJson(assets / "templates/boards/HintBoard.json");
    auto names = component(board, "HintBoard")->at("m_HintObj").get<std::vector<std::string>>();
    ASSERT_EQ(names.size(), 29u);
    // Clues the puzzles wait for, and the hint that shows each.
    const std::map<int, int> gated = {{10, 10}, {27, 8}, {20, 20}, {21, 21}, {16, 16}};
    // 0 is not in kOrder but is what the choice gives when nothing is left.
    std::set<int> chosen = {0};
    for (const Step& s : kOrder) chosen.insert(s.hintNo);
    for (int n : chosen) {
        SCOPED_TRACE("hint " + std::to_string(n));
        ASSERT_FALSE(names.at(static_cast<std::size_t>(n)).empty());
        auto t = readJson(assets / "templates" / (names[static_cast<std::size_t>(n)] + ".json"));
        const auto* base = component(t, "HintBase");
        ASSERT_NE(base, nullptr);
        EXPECT_GE(base->at("m_PageObj").size(), 1u);
        auto it = gated.find(n);
        EXPECT_EQ(base->value("m_OnHint", false), it != gated.end());
        if (it != gated.end()) {
            EXPECT_EQ(base->at("m_HintNo"), nlohmann::json::array({it->second}));
            int page = base->at("m_SaveHintPageNo")[0].get<int>();
            EXPECT_GT(page, 0) << "a first page of 0 would record nothing";
            EXPECT_LT(page, static_cast<int>(base->at("m_PageObj").size()));
        }
    }
    // No step leads to 7 or 28, so their places in the list are kept but left empty.
    EXPECT_TRUE(names[7].empty());
    EXPECT_TRUE(names[28].empty());
}

TEST(HintDataTest, AnswersExistForTheirHintsAndEveryTextIsTranslated) {
    std::filesystem::path assets = GHOSTROOM_ASSET_DIR;
    auto board = readJson(assets / "templates/boards/AnswerBoard.json");
    const auto* c = component(board, "AnswerBoard");
    auto names = c->at("m_AnswerObj").get<std::vector<std::string>>();
    auto numbers = c->at("m_AnswerNo").get<std::vector<int>>();
    // Compared as a set, so neither the order nor a hint number entered twice matters; the check
    // after it makes sure there are as many templates as numbers.
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()),
              (std::set<int>{3, 6, 8, 10, 14, 16, 18, 20, 22, 23, 25}));
    ASSERT_EQ(names.size(), numbers.size());
    std::set<std::string> keys;
    collectKeys(board, keys);
    collectKeys(readJson(assets / "templates/boards/HintBoard.json"), keys);
    for (const auto& entry : std::filesystem::directory_iterator(assets / "templates/hints"))
        collectKeys(readJson(entry.path()), keys);
    for (const auto& name : names) collectKeys(readJson(assets / "templates" / (name + ".json")), keys);
    for (const char* code : Const::Language::kCodes) {
        SCOPED_TRACE(code);
        auto strings = readJson(assets / "locale" / code / "hints.json");
        for (const auto& key : keys) {
            ASSERT_TRUE(strings.contains(key)) << key;
            EXPECT_FALSE(strings[key].get<std::string>().empty()) << key;
        }
    }
}

// Every picture a page names, with the pointer and the view it sits in.
struct PageDrawing {
    std::vector<std::string> pictures;
    std::vector<std::string> pointersOutside;
};

// Gathers pictures from the whole tree, but tests pointers only when they are direct children of
// an object named View. path is carried along just for the failure text.
void collectDrawing(const nlohmann::json& o, const std::string& path, PageDrawing& d) {
    for (const auto& c : o.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "Image" && !c.value("picture", "").empty())
            d.pictures.push_back(c.at("picture").get<std::string>());
    const auto children = o.value("children", nlohmann::json::array());
    if (o.value("name", "") == "View") {
        // Positions count from the view's centre, so the limits are half the size less 30. A view
        // of 600 x 400 accepts x from -270 to 270 and y from -170 to 170.
        double halfW = o.at("size")[0].get<double>() / 2, halfH = o.at("size")[1].get<double>() / 2;
        for (const auto& child : children) {
            if (child.value("name", "") != "TapImage") continue;
            double x = child.at("position")[0].get<double>(), y = child.at("position")[1].get<double>();
            // the tip of the finger must land in the masked view, clear of its edge
            if (std::abs(x) > halfW - 30 || std::abs(y) > halfH - 30)
                d.pointersOutside.push_back(path + " at " + std::to_string(x) + ", " + std::to_string(y));
        }
    }
    for (const auto& child : children) collectDrawing(child, path + "/" + child.value("name", ""), d);
}

TEST(HintDataTest, EveryPageDrawsShippedPicturesAndPointsInsideItsView) {
    std::filesystem::path assets = GHOSTROOM_ASSET_DIR;
    std::vector<std::filesystem::path> templates;
    for (const char* folder : {"templates/hints", "templates/answers"})
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder))
            templates.push_back(entry.path());
    ASSERT_FALSE(templates.empty());
    for (const auto& file : templates) {
        SCOPED_TRACE(file.filename().string());
        PageDrawing d;
        collectDrawing(readJson(file), "", d);
        for (const auto& picture : d.pictures)
            EXPECT_TRUE(std::filesystem::exists(assets / "pictures" / (picture + ".svg"))) << picture;
        // front() is evaluated only when the check fails, and then the list is not empty.
        EXPECT_TRUE(d.pointersOutside.empty()) << d.pointersOutside.front();
    }
}

// Ties the drawn answer to the lock's own data, so changing the solution without the picture
// fails. The wanted picture is m_WheelPicture with {n} replaced by the wheel's number.
TEST(HintDataTest, TheTowerAnswerShowsTheFacesTheLockWants) {
    std::filesystem::path assets = GHOSTROOM_ASSET_DIR;
    auto screen = readJson(assets / "templates/screens/470.json");
    const auto* lock = component(screen, "CodeLock");
    ASSERT_NE(lock, nullptr);
    const auto solution = lock->at("m_Solution").get<std::vector<int>>();
    ASSERT_EQ(solution.size(), 5u) << "five pumpkins";
    const auto facePicture = lock->at("m_WheelPicture").get<std::string>();
    ASSERT_NE(facePicture.find("{n}"), std::string::npos);
    auto answer = readJson(assets / "templates/answers/Answer14.json");
    const nlohmann::json* page = nullptr;
    for (const auto& c : answer.at("children"))
        if (c.value("name", "") == "Page0") page = &c;
    ASSERT_NE(page, nullptr);
    std::map<std::string, std::string> drawn;  // object name -> picture, anywhere on the page
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
        if (const auto* image = component(o, "Image"))
            drawn[o.value("name", "")] = image->value("picture", "");
        for (const auto& child : o.value("children", nlohmann::json::array())) walk(child);
    };
    walk(*page);
    for (std::size_t k = 0; k < solution.size(); ++k) {
        SCOPED_TRACE(k);
        std::string wanted = facePicture;
        wanted.replace(wanted.find("{n}"), 3, std::to_string(solution[k]));
        // Pumpkins are numbered from 1 and marks from 0. A name that was not drawn gives an empty
        // string here and fails the comparison.
        EXPECT_EQ(drawn["Pumpkin" + std::to_string(k + 1)], wanted) << "the tower, top pumpkin first";
        EXPECT_EQ(drawn["Mark" + std::to_string(k)], wanted) << "the row below, left to right";
    }
}

}  // namespace

// A row whose order matters numbers its steps, so it reads in its order in a language written
// from right to left too: a disc under each step, 1 at the left, clear of the text below.
TEST(HintDataTest, SequenceAnswersNumberTheirStepsFromTheLeft) {
    std::filesystem::path assets = GHOSTROOM_ASSET_DIR;
    // answer -> its numbered steps (the hats: the four hooks, not the bat's perch)
    const std::map<int, std::size_t> sequences = {{6, 5}, {10, 6}, {14, 5}, {18, 6}, {22, 4}, {25, 5}};
    // y grows upwards and positions name the centre, so the lower edge is the centre less half the
    // height. A child at -60, 40 high, in a mark at 100 gives 100 - 60 - 20 = 20.
    auto bottom = [](const nlohmann::json& o, double parentY) {
        return parentY + o.at("position")[1].get<double>() - o.at("size")[1].get<double>() / 2;
    };
    for (const auto& [answer, steps] : sequences) {
        SCOPED_TRACE("answer " + std::to_string(answer));
        auto t = readJson(assets / "templates/answers" / ("Answer" + std::to_string(answer) + ".json"));
        const nlohmann::json* page = nullptr;
        for (const auto& c : t.at("children"))
            if (c.value("name", "") == "Page0") page = &c;
        ASSERT_NE(page, nullptr);
        std::vector<const nlohmann::json*> marks;
        double textTop = 0;
        for (const auto& c : page->at("children")) {
            if (c.value("name", "").rfind("Mark", 0) == 0) marks.push_back(&c);
            if (c.value("name", "") == "Text")
                textTop = c.at("position")[1].get<double>() + c.at("size")[1].get<double>() / 2;
        }
        // Ordered by place on the page and not by name, as the numbers must follow what the player
        // sees.
        std::sort(marks.begin(), marks.end(), [](const nlohmann::json* a, const nlohmann::json* b) {
            return a->at("position")[0].get<double>() < b->at("position")[0].get<double>();
        });
        // There may be more marks than steps; the extra ones to the right must not carry a number.
        ASSERT_GE(marks.size(), steps);
        for (std::size_t k = 0; k < marks.size(); ++k) {
            SCOPED_TRACE("mark " + std::to_string(k) + " from the left");
            const nlohmann::json* badge = nullptr;
            double lowest = bottom(*marks[k], 0);  // what the step draws, its own numbers included
            const double markY = marks[k]->at("position")[1].get<double>();
            const nlohmann::json noChildren = nlohmann::json::array();
            const auto& children = marks[k]->contains("children") ? marks[k]->at("children") : noChildren;
            for (const auto& child : children) {
                if (child.value("name", "") == "Step")
                    badge = &child;
                else
                    lowest = std::min(lowest, bottom(child, markY));
            }
            if (k >= steps) {
                EXPECT_EQ(badge, nullptr) << "only the ordered steps are numbered";
                continue;
            }
            ASSERT_NE(badge, nullptr);
            EXPECT_EQ(component(*badge, "Image")->value("picture", ""), "hints/step");
            std::set<std::string> keys;
            collectKeys(*badge, keys);
            // The leftmost mark, k = 0, must show hints.digit1, and its badge may hold no other
            // text.
            EXPECT_EQ(keys, std::set<std::string>{"hints.digit" + std::to_string(k + 1)});
            EXPECT_EQ(badge->at("position")[0].get<double>(), 0) << "centred under its step";
            const double badgeTop =
                markY + badge->at("position")[1].get<double>() + badge->at("size")[1].get<double>() / 2;
            // Both edges are in the page's coordinates, since markY was added in; touching is
            // allowed.
            EXPECT_LE(badgeTop, lowest) << "under the step and what it shows";
            EXPECT_GE(bottom(*badge, markY), textTop) << "clear of the answer's text";
        }
    }
}

namespace {

// Follows a path of names from o downwards, without o's own name, and returns null as soon as a
// part is missing. For Lock/Wheel1 the parts end at 4 and 11; then from is 12, past the length,
// and the loop stops.
const nlohmann::json* childAt(const nlohmann::json& o, const std::string& path) {
    const nlohmann::json* here = &o;
    std::size_t from = 0;
    while (from <= path.size()) {
        // For the last part find() gives npos, which min() turns into the length.
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, slash - from);
        const nlohmann::json* next = nullptr;
        if (here->contains("children"))
            for (const auto& c : here->at("children"))
                if (c.value("name", "") == name) next = &c;
        if (!next) return nullptr;
        here = next;
        from = slash + 1;
    }
    return here;
}

// Collects the objects named Screen that draw the given picture. The pointers lead into o, so the
// page has to outlive them.
void findCrops(const nlohmann::json& o, const std::string& picture, std::vector<const nlohmann::json*>& out) {
    const auto* image = component(o, "Image");
    if (o.value("name", "") == "Screen" && image && image->value("picture", "") == picture) out.push_back(&o);
    if (o.contains("children"))
        for (const auto& c : o.at("children")) findCrops(c, picture, out);
}

}  // namespace

// A number lock writes its wheels' digits at run time, so a page that shows the lock draws
// them itself: an answer the solution, a hint the wheels as a new game sets them, never the
// solution.
TEST(HintDataTest, PagesShowingANumberLockShowItsWheelsDigits) {
    struct Case {
        const char* page;
        int screen;
        bool solution;
    };
    const Case cases[] = {
        {"answers/Answer3", 130, true}, {"answers/Answer16", 250, true}, {"answers/Answer20", 430, true},
        {"hints/Hint3", 130, false},    {"hints/Hint11", 240, false},    {"hints/Hint16", 250, false},
        {"hints/Hint20", 430, false},
    };
    std::filesystem::path assets = GHOSTROOM_ASSET_DIR;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const std::string screen = std::to_string(c.screen);
        const auto lockScreen = readJson(assets / "templates/screens" / (screen + ".json"));
        const auto* lock = component(lockScreen, "CodeLock");
        ASSERT_NE(lock, nullptr);
        // The lock's own paths to its wheels are used again inside the page, so a copy of the
        // screen has to keep the same child names.
        const auto texts = lock->at("m_ButtonText").get<std::vector<std::string>>();
        const auto solution = lock->at("m_Solution").get<std::vector<int>>();
        std::vector<const nlohmann::json*> crops;
        const auto page = readJson(assets / "templates" / (std::string(c.page) + ".json"));
        findCrops(page, "screens/" + screen, crops);
        ASSERT_FALSE(crops.empty()) << "no page shows screen " << screen;
        for (const auto* crop : crops) {
            std::vector<int> shown;
            for (const auto& path : texts) {
                const auto* wheel = childAt(*crop, path);
                ASSERT_NE(wheel, nullptr) << path;
                const auto* text = component(*wheel, "Text");
                ASSERT_NE(text, nullptr) << path;
                const std::string key = text->value("key", "");
                ASSERT_EQ(key.rfind("hints.digit", 0), 0u) << path << ": " << key;
                // Takes the number after the prefix: hints.digit7 gives 7.
                shown.push_back(std::stoi(key.substr(std::string("hints.digit").size())));
            }
            // A hint passes as soon as one digit differs; the starting digits themselves are not
            // compared.
            if (c.solution)
                EXPECT_EQ(shown, solution);
            else
                EXPECT_NE(shown, solution) << "a hint gives the code away";
        }
    }
}

// The ghost picture's lock is read off the ghosts themselves: its hint points at the picture
// and at the buttons without drawing the ghosts or their ways.
TEST(HintDataTest, TheGhostPictureHintLeavesTheAnswerToTheAnswerBoard) {
    std::filesystem::path assets = GHOSTROOM_ASSET_DIR;
    PageDrawing hint;
    collectDrawing(readJson(assets / "templates/hints/Hint18.json"), "", hint);
    // The plain picture has to be there, or the checks below would pass on a hint that shows
    // something else.
    EXPECT_NE(std::find(hint.pictures.begin(), hint.pictures.end(), "screens/320"), hint.pictures.end());
    for (const auto& picture : hint.pictures) {
        // rfind with position 0 tests the beginning only, so screens/320 itself is allowed.
        EXPECT_EQ(picture.rfind("screens/320_ghost", 0), std::string::npos) << picture;
        EXPECT_EQ(picture.rfind("screens/320_way", 0), std::string::npos) << picture;
    }
}
