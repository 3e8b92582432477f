// The arrangement kind configured from a template: a made-up five-piece puzzle on the table's
// "EggLock" row (event 20, clue hint 20), its pieces standing in the crystal box's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/PuzzleTable.h"
#include "game/puzzles/Arrangement.h"
#include "game/screens/HatPlaces.h"
#include "support/GameFixture.h"

namespace {

namespace Const = game::Const;
using testing_support::GameEngine;
using testing_support::MessageRecorder;
using Messages = std::vector<std::string>;
using Places = std::array<int, 5>;

// Piece k is an image with no button. The name it gets here is the one m_PieceObj lists at index
// k, so the two must change together.
std::string piece(int k) {
    return R"({"name": "Piece)" + std::to_string(k) + R"(", "components": [{"type": "Image"}]})";
}
// Place k stands at x = 100 * k and its button calls the handler numbered k + 1. Place 1, for
// instance, is at x 100 and calls OnButton2; the marker check further down relies on that x.
std::string place(int k) {
    return R"({"name": "Place)" + std::to_string(k) + R"(", "position": [)" + std::to_string(100 * k) +
           R"(, -50], "components": [{"type": "Image"}, {"type": "Button", "onClick": ["..:Arrangement.OnButton)" +
           std::to_string(k + 1) + R"("]}]})";
}

/// The puzzle's template; `extra` adds fields to the Arrangement.
std::string arrangementTemplate(const std::string& puzzle, const std::string& extra) {
    // Marker starts inactive and Door active, so a later change in either can only come from the
    // Arrangement.
    std::string children = R"({"name": "Lock"}, {"name": "Marker", "active": false}, {"name": "Door"})";
    for (int k = 0; k < 5; ++k) children += ", " + piece(k) + ", " + place(k);
    // The text in `extra` is pasted straight after the last field of the component, so it has to
    // begin with a comma. Naming "hat" for piece 4 is what lets item() decide whether that piece
    // is already set.
    return R"({"name": "Box", "components": [{"type": "Arrangement", "m_Puzzle": ")" + puzzle +
           R"(", "m_State": "crystalStatus", "m_Solution": [0, 1, 2, 3, 4],
             "m_PieceItems": ["", "", "", "", "hat"],
             "m_PieceObj": ["Piece0", "Piece1", "Piece2", "Piece3", "Piece4"],
             "m_PiecePictures": ["screens/hat_cap_", "screens/hat_bat_", "screens/hat_silkhat_",
                                 "screens/hat_ears_", "screens/hat_witch_"],
             "m_PlaceObj": ["Place0", "Place1", "Place2", "Place3", "Place4"],
             "m_LockImageObj": "Lock", "m_HideWhenSolvedObj": ["Door"])" +
           extra + R"(}], "children": [)" + children + "]}";
}

// Builds the puzzle in a headless game and taps it by message. Recorders stand in for the sound
// mixer, the controller and the lock, so a test can read what the Arrangement told each of them.
class ArrangementTest : public ::testing::Test {
protected:
    ArrangementTest() {
        sounds = g.recorder("AudioMixerController");
        controller = g.controllerStandIn();
    }
    // Overwrites the order in the state before building the box, so the Arrangement meets `places`
    // from its first frame on. Calls to clue() or item() that should count from the start belong
    // before this one.
    void open(Places places, const std::string& puzzle = "EggLock", const std::string& extra = "") {
        g.state().crystalStatus = places;
        box = g.build(arrangementTemplate(puzzle, extra));
        // The box takes ownership of the recorder and `lock` only points at it. The cast holds
        // because the component added is of exactly that type.
        lock = static_cast<MessageRecorder*>(
            box->find("Lock")->addComponent(std::make_unique<MessageRecorder>()));
        g.frames(1);
    }
    // Sends the handler messages directly to the box, without going through the buttons. Places
    // count from 0 here and handlers from 1, so taps({0, 2}) sends OnButton1 and OnButton3, with
    // no frame in between.
    void taps(const std::vector<int>& places) {
        for (int p : places) box->sendMessage("OnButton" + std::to_string(p + 1));
    }
    void clue() { g.state().hintInfo.at(20) = Const::HintInfo::kOn; }
    void item(int state) { g.state().itemInfo.at(Const::Item::kHat) = state; }
    bool solved() const { return g.state().eventInfo.at(20) == Const::EventInfo::kOn; }
    // take() empties the recorder, so a second call counts only newer taps, and other sounds
    // recorded until then are dropped as well.
    int tapSounds() {
        int n = 0;
        for (const auto& m : sounds->take()) n += m == "PlayButtonTapSound";
        return n;
    }
    std::string picture(const std::string& path) const {
        return box->find(path)->get<eng::Image>()->picture();
    }
    // Tells whether a piece is set: the tests expect 0 while its space is empty and 1 once the
    // piece is in.
    float alpha(const std::string& path) const { return box->find(path)->get<eng::Image>()->color().a; }

    GameEngine g;
    MessageRecorder* sounds;
    testing_support::ControllerStandIn* controller;
    MessageRecorder* lock = nullptr;
    // Both `box` and `lock` are invalid once a test destroys the box, until open() assigns them
    // again.
    eng::Object* box = nullptr;
};

TEST_F(ArrangementTest, ExchangesCountOnlyWithTheClueAndEveryPieceSet) {
    struct Case {
        const char* name;
        // Entry k is the place where piece k stands. In {1, 0, 2, 3, 4} piece 0 is on place 1 and
        // piece 1 on place 0, so tapping places 0 and 2 exchanges pieces 1 and 2 and gives {1, 2,
        // 0, 3, 4}.
        Places start;
        bool clueKnown;
        int capState;
        std::vector<int> taps;
        Places after;
        bool opens;
        // Tap sounds expected. This can be lower than the number of taps, because a first tap on
        // an empty space picks nothing up and stays silent.
        int sounds;
        Messages answers;  // sounds besides the taps, once the lock has answered
    };
    const Messages none, solve{"PlaySolveSound"}, notYet{"PlayNotYetSound"};
    // With kDeleteItem the hat has been used up and piece 4 counts as set; with kGetItem the
    // player still holds it and its space is empty.
    constexpr int kDel = Const::ItemInfo::kDeleteItem, kGet = Const::ItemInfo::kGetItem;
    const Case cases[] = {
        {"a wrong exchange", {1, 0, 2, 3, 4}, true, kDel, {0, 2}, {1, 2, 0, 3, 4}, false, 2, none},
        {"the solution before the clue",
         {1, 0, 2, 3, 4},
         false,
         kDel,
         {0, 1},
         {0, 1, 2, 3, 4},
         false,
         2,
         notYet},
        {"the solution with the clue", {1, 0, 2, 3, 4}, true, kDel, {0, 1}, {0, 1, 2, 3, 4}, true, 2, solve},
        {"the solution with a piece not set",
         {1, 0, 2, 3, 4},
         true,
         kGet,
         {0, 1},
         {0, 1, 2, 3, 4},
         false,
         2,
         none},
        {"an empty space is only a partner",
         {1, 0, 2, 3, 4},
         true,
         kGet,
         {4, 0, 4},
         {1, 4, 2, 3, 0},
         false,
         2,
         none},
    };
    for (const auto& c : cases) {
        // The reset comes first because clue(), item() and open() all write into this state.
        g.state() = game::GameState{};
        if (c.clueKnown) clue();
        item(c.capState);
        open(c.start);
        taps(c.taps);
        // The event is on right after the solving tap, but the answering sound needs some frames
        // to arrive.
        g.frames(30);
        EXPECT_EQ(g.state().crystalStatus, c.after) << c.name;
        EXPECT_EQ(solved(), c.opens) << c.name;
        EXPECT_EQ(lock->take(), c.opens ? Messages{"UnlockKey"} : Messages{}) << c.name;
        EXPECT_EQ(controller->take(), c.opens ? Messages{"SaveEventInfo 20"} : Messages{}) << c.name;
        EXPECT_EQ(box->find("Door")->activeSelf(), !c.opens) << c.name;
        // Taken once into a local because two checks need it: the number of taps, and whatever
        // remains after the taps are erased.
        Messages heard = sounds->take();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "PlayButtonTapSound"), c.sounds) << c.name;
        std::erase(heard, "PlayButtonTapSound");
        EXPECT_EQ(heard, c.answers) << c.name;
        // A piece's picture ends in the digit of its place, so with piece 0 on place 1 the name
        // must end in '1', and '1' - '0' is 1. This works while places have a single digit.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(picture("Piece" + std::to_string(k)).back() - '0', c.after[static_cast<std::size_t>(k)])
                << c.name << k;
        g->scene().destroy(box);
        g.frames(1);
    }
}

// The pieces start in the solved order and no exchange is made, so putting a piece back is the
// only thing that can trigger the check.
TEST_F(ArrangementTest, PuttingAPieceBackChecksAgainOnlyWhereTheTemplateSaysSo) {
    for (bool putBackChecks : {false, true}) {
        g.state() = game::GameState{};
        item(Const::ItemInfo::kDeleteItem);
        open({0, 1, 2, 3, 4}, "EggLock", putBackChecks ? R"(, "m_PutBackChecks": true)" : "");
        taps({3, 3});  // in order before the clue: stays shut
        clue();
        taps({2});
        EXPECT_FLOAT_EQ(box->find("Piece2")->localPosition().y, 100) << putBackChecks;  // lifted
        taps({2});
        EXPECT_FLOAT_EQ(box->find("Piece2")->localPosition().y, 0) << putBackChecks;
        // No frame has run since the tap, so the solve must be recorded within the tap itself.
        EXPECT_EQ(solved(), putBackChecks);
        g->scene().destroy(box);
        g.frames(1);
    }
}

TEST_F(ArrangementTest, TheSelectedItemIsSetIntoItsPiecesEmptySpace) {
    clue();
    item(Const::ItemInfo::kSelectItem);
    // Piece 3 stands on place 4 and the empty space of piece 4 is on place 3, so one exchange is
    // still needed after the hat is set.
    open({0, 1, 2, 4, 3}, "EggLock", R"(, "m_MarkerObj": "Marker")");
    EXPECT_EQ(alpha("Piece4"), 0.f);
    taps({1});  // picked up: the marker stands on place 1
    EXPECT_TRUE(box->find("Marker")->activeSelf());
    EXPECT_FLOAT_EQ(box->find("Marker")->localPosition().x, 100);
    taps({3});  // piece 4's empty space: the item is set, the pick-up dropped
    EXPECT_EQ(controller->take(), Messages{"DeleteItem 10"});
    EXPECT_EQ(alpha("Piece4"), 1.f);
    EXPECT_FALSE(box->find("Marker")->activeSelf());
    // Piece 4 can now be picked up like the others. Exchanging places 3 and 4 turns {0, 1, 2, 4,
    // 3} into the solution.
    taps({3, 4});
    EXPECT_TRUE(solved());
    EXPECT_EQ(controller->take(), Messages{"SaveEventInfo 20"});
    EXPECT_EQ(tapSounds(), 4);
    taps({0, 1});  // solved: no more taps
    EXPECT_EQ(g.state().crystalStatus, (Places{0, 1, 2, 3, 4}));
    EXPECT_EQ(tapSounds(), 0);
    EXPECT_TRUE(controller->take().empty());
}

TEST_F(ArrangementTest, SettingTheLastPieceInAWrongOrderBuzzesOnceNotAtEveryLaterExchange) {
    clue();
    item(Const::ItemInfo::kSelectItem);
    open({0, 1, 2, 4, 3});
    taps({3});  // the hat is set where it does not belong: every piece is in, in a wrong order
    // Reads the messages without taking them and counts only the buzz, since the tap is recorded
    // there too.
    EXPECT_EQ(std::count(sounds->messages.begin(), sounds->messages.end(), "PlayWrongTrySound"), 1);
    sounds->take();
    // The first pair gives {1, 0, 2, 4, 3} and the second returns to {0, 1, 2, 4, 3}. Comparing
    // the whole list with four tap sounds then rules out another buzz.
    taps({0, 1, 1, 0});  // two more wrong orders
    EXPECT_EQ(sounds->take(), Messages(4, "PlayButtonTapSound"));
    EXPECT_FALSE(solved());
}

TEST_F(ArrangementTest, ASolveCanOpenItsSolvedViewOnceTheSolveHasBeenSeen) {
    for (bool showsSolvedView : {false, true}) {
        g.state() = game::GameState{};
        auto* wall = g.recorder("PanelWall4");  // the EggLock row's wall; its solved view is 431
        clue();
        item(Const::ItemInfo::kDeleteItem);
        open({1, 0, 2, 3, 4}, "EggLock", showsSolvedView ? R"(, "m_ShowsSolvedView": true)" : "");
        taps({0, 1});
        ASSERT_TRUE(solved());
        // The view has to stay closed for these 30 frames and open at some point in the next 60.
        // Without the field it must still be closed after all 90.
        g.frames(30);
        EXPECT_TRUE(wall->take().empty()) << "the solve is seen first";
        g.frames(60);
        EXPECT_EQ(wall->take(), showsSolvedView ? Messages{"OnScreenButton 431"} : Messages{});
        g->scene().destroy(box);
        // The wall recorder is made anew on each pass, so its object goes too; otherwise two walls
        // of the same name would stand in the scene.
        g->scene().destroy(&wall->object());
        g.frames(1);
    }
}

TEST_F(ArrangementTest, AnUnknownPuzzleIsLoggedAndTheArrangementDoesNothing) {
    const std::size_t errors = g.log.errorCount();
    clue();
    item(Const::ItemInfo::kDeleteItem);
    open({1, 0, 2, 3, 4}, "NoSuchPuzzle");
    EXPECT_EQ(g.log.errorCount(), errors + 1);
    // With the clue known and the hat used, these taps would solve the EggLock row, so the silence
    // comes from the puzzle name alone.
    taps({0, 1});
    EXPECT_EQ(g.state().crystalStatus, (Places{1, 0, 2, 3, 4}));
    EXPECT_EQ(tapSounds(), 0);
    EXPECT_TRUE(controller->take().empty());
    EXPECT_TRUE(lock->take().empty());
}

TEST(HatRack, TheRackViewsDrawTheSolutionThePuzzleChecks) {
    GameEngine g;
    eng::Object* screen = g->scene().instantiate("screens/280", nullptr);
    g.frames(1);
    const auto* rack = screen->get<game::Arrangement>();
    ASSERT_NE(rack, nullptr);
    // The solution is held both in the screen's template and in HatPlaces. This fails when only
    // one of them is changed.
    EXPECT_EQ(rack->solution_,
              std::vector<int>(game::HatPlaces::kSolved.begin(), game::HatPlaces::kSolved.end()));
}

}  // namespace
