// The wall-5 screens built from their real templates and opened through the real wall: the
// west curtain and its clue flag, the ribbon of pumpkin 2, the pumpkin tower and its way to
// the match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "support/GameFixture.h"
#include "support/WallStand.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using testing_support::GameEngine;
using testing_support::MessageRecorder;
using Messages = std::vector<std::string>;

class Wall5Test : public ::testing::Test {
protected:
    Wall5Test() {
        sounds = g.recorder("AudioMixerController");
        tally = g.recorder("Screen300");
        controller = g.controllerStandIn();
        // One digit per pumpkin, pumpkin 1 first. It is set here, before a screen opens, so tower
        // tests that set nothing themselves start from faces 1 4 5 3 4.
        g.state().pumpkinTowerFaces = "14534";
        g.frames(1);
    }
    eng::Object* open(int n) { return wall.open(n); }
    eng::Object* current() { return wall.current(); }
    std::string shown() { return wall.shown(); }
    void tap(const std::string& handler, int times = 1) {
        for (int i = 0; i < times; ++i) {
            wall.send(handler);
            g.frames(1);
        }
    }
    /// Taps a screen's own button as the player does (its Button's action).
    void tapButton(const std::string& path) {
        // The path is looked up in whatever screen is current at the moment of the tap. After a
        // back button has changed the screen, the same path therefore refers to the new screen's
        // object.
        current()->find(path)->get<eng::Button>()->click();
        g.frames(1);
    }
    bool active(const std::string& path) { return wall.active(path); }
    std::string picture(const std::string& path) { return wall.picture(path); }
    // Collects the pictures in pumpkin order, 1 to 5, so the result compares directly with
    // facePictures().
    std::vector<std::string> faces() {
        std::vector<std::string> out;
        for (int k = 1; k <= 5; ++k) out.push_back(picture("Pumpkin" + std::to_string(k)));
        return out;
    }
    // Turns face numbers into picture names in the given order: {1, 4} becomes
    // "screens/470_face1", "screens/470_face4".
    static std::vector<std::string> facePictures(std::vector<int> numbers) {
        std::vector<std::string> out;
        for (int n : numbers) out.push_back("screens/470_face" + std::to_string(n));
        return out;
    }
    // Writes the flag straight into the state and sends no request, so a following
    // controller->take() holds just what the screen itself asked for. An index out of range throws
    // through at().
    void event(int e, int v = Const::EventInfo::kOn) {
        g.state().eventInfo.at(static_cast<std::size_t>(e)) = v;
    }
    bool eventOn(int e) const {
        return g.state().eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::kOn;
    }
    void item(int i, int state) { g.state().itemInfo.at(static_cast<std::size_t>(i)) = state; }

    // Must stay declared before the wall stand: members are built in declaration order and the
    // stand is constructed from the engine. It also outlives the stand, since destruction runs in
    // reverse.
    GameEngine g;
    testing_support::WallStand wall{g, "PanelWall5"};
    MessageRecorder* sounds;
    MessageRecorder* tally;
    testing_support::ControllerStandIn* controller;
};

// ---- 460: the wall view ----

TEST_F(Wall5Test, WallViewShowsTheCurtainAndTheRibbonFromTheState) {
    // Curtain and ribbon are independent of each other, so the table runs through all four
    // combinations: the closed curtain shows by the curtain value alone, the cut ribbon by the
    // event alone.
    struct Case {
        int curtain, ribbonCut;
        bool curtainShown, cutShown;
    };
    const Case cases[] = {
        {Const::Curtain::kClose, Const::EventInfo::kOff, true, false},
        {Const::Curtain::kOpen, Const::EventInfo::kOff, false, false},
        {Const::Curtain::kClose, Const::EventInfo::kOn, true, true},
        {Const::Curtain::kOpen, Const::EventInfo::kOn, false, true},
    };
    for (const Case& c : cases) {
        // The state goes in before open(), because the view is expected to take both values as it
        // opens.
        g.state().westCurtainOpen = c.curtain;
        event(Const::Event::kSecondPumpkinGhost, c.ribbonCut);
        ASSERT_EQ(open(460)->name(), "Screen460");
        EXPECT_EQ(active("CurtainClosed"), c.curtainShown) << c.curtain << c.ribbonCut;
        EXPECT_EQ(active("RibbonCut"), c.cutShown) << c.curtain << c.ribbonCut;
    }
}

TEST_F(Wall5Test, RibbonCutFromTheOtherSideShowsOnTheWallViewAtOnce) {
    open(460);
    ASSERT_FALSE(active("RibbonCut"));
    // The message goes to the view by its tag while it is the open screen. No frame runs before
    // the check, so the picture has to change within the call itself, and showing it must not ask
    // the controller to save anything.
    g->scene().sendToTag("Screen460", "OpenPumpkin");
    EXPECT_TRUE(active("RibbonCut"));
    EXPECT_TRUE(controller->take().empty());
}

// ---- 480: the west curtain ----

TEST_F(Wall5Test, OpeningTheCurtainRecordsItsClueOnceAndStoresEveryChange) {
    open(480);
    ASSERT_TRUE(active("CurtainClosed"));
    // The steps run on one open screen and build on each other, so their order matters. The first
    // opening asks for the clue to be saved; the second opening, in the third step, finds it
    // recorded and asks for nothing.
    struct Step {
        int curtain;
        bool closedShown;
        Messages requests;
    };
    const Step steps[] = {
        {Const::Curtain::kOpen, false, {"SaveHintInfo 8"}},
        {Const::Curtain::kClose, true, {}},
        {Const::Curtain::kOpen, false, {}},
        {Const::Curtain::kClose, true, {}},
    };
    for (const Step& s : steps) {
        tapButton("Curtain");
        EXPECT_EQ(g.state().westCurtainOpen, s.curtain);
        EXPECT_EQ(active("CurtainClosed"), s.closedShown);
        EXPECT_EQ(controller->take(), s.requests);
        EXPECT_EQ(sounds->take(), Messages{"PlayOpenCurtainSound"});
        // The fallback of -1 is what a key that was not written would read as. The next check
        // wants the store flushed as well, so a curtain change has to be on record after the tap
        // and not just pending.
        EXPECT_EQ(g.store().getInt("NishiCurtainOpen", -1), s.curtain);
        EXPECT_FALSE(g.store().hasUnsavedChanges());
    }
    // The flag itself has to be on at the end, not merely requested, because it is what keeps
    // later openings quiet.
    EXPECT_EQ(g.state().hintInfo.at(Const::Hint::kGaugeLock), Const::HintInfo::kOn);
}

TEST_F(Wall5Test, ARecordedClueIsNotRecordedAgain) {
    // With the clue already on, the curtain still opens and its state still changes; only the save
    // request drops out.
    g.state().hintInfo.at(Const::Hint::kGaugeLock) = Const::HintInfo::kOn;
    open(480);
    tapButton("Curtain");
    EXPECT_EQ(g.state().westCurtainOpen, Const::Curtain::kOpen);
    EXPECT_TRUE(controller->take().empty());
}

TEST_F(Wall5Test, CurtainViewShowsTheCutRibbonVariantForTheCurtain) {
    // The cut ribbon has two pictures here, one per curtain position. With the ribbon cut exactly
    // one of them shows, matching the curtain; with it whole neither does.
    struct Case {
        int curtain, ribbonCut;
        bool closed, cutOpen, cutClosed;
    };
    const Case cases[] = {
        {Const::Curtain::kClose, Const::EventInfo::kOff, true, false, false},
        {Const::Curtain::kOpen, Const::EventInfo::kOff, false, false, false},
        {Const::Curtain::kClose, Const::EventInfo::kOn, true, false, true},
        {Const::Curtain::kOpen, Const::EventInfo::kOn, false, true, false},
    };
    for (const Case& c : cases) {
        g.state().westCurtainOpen = c.curtain;
        event(Const::Event::kSecondPumpkinGhost, c.ribbonCut);
        open(480);
        EXPECT_EQ(active("CurtainClosed"), c.closed) << c.curtain << c.ribbonCut;
        EXPECT_EQ(active("RibbonCutOpen"), c.cutOpen) << c.curtain << c.ribbonCut;
        EXPECT_EQ(active("RibbonCutClosed"), c.cutClosed) << c.curtain << c.ribbonCut;
        // A ribbon found already cut on opening must not play the ghost's escape again.
        EXPECT_FALSE(active("PumpkinGhost"));
    }
}

// ---- 480: the ribbon of pumpkin 2 ----

TEST_F(Wall5Test, ThePumpkinSaysNotYetToTapsWithoutTheSelectedScissors) {
    // Owning the scissors is not enough: of the item states used here, kSelectItem is the one that
    // cuts. Each of these three must leave the event off, show neither cut picture nor ghost and
    // send no request.
    for (int state : {Const::ItemInfo::kNoItem, Const::ItemInfo::kGetItem, Const::ItemInfo::kDeleteItem}) {
        item(Const::Item::kScissors, state);
        open(480);
        tapButton("Pumpkin");
        EXPECT_FALSE(eventOn(Const::Event::kSecondPumpkinGhost)) << state;
        EXPECT_FALSE(active("RibbonCutClosed")) << state;
        EXPECT_FALSE(active("PumpkinGhost")) << state;
        EXPECT_EQ(sounds->take(), Messages{"PlayNotYetSound"}) << state;
        EXPECT_TRUE(controller->take().empty()) << state;
    }
}

TEST_F(Wall5Test, CuttingTheRibbonFreesTheGhostAndUsesUpTheScissorsWithTheOtherRibbon) {
    // The scissors serve both ribbons. With the other ribbon still whole they are kept, so only
    // event 13 is saved; with it already cut, this is the last use and "DeleteItem 6" follows the
    // save.
    struct Case {
        int otherRibbon;  // event 12: the ribbon of pumpkin 1
        Messages requests;
    };
    const Case cases[] = {
        {Const::EventInfo::kOff, {"SaveEventInfo 13"}},
        {Const::EventInfo::kOn, {"SaveEventInfo 13", "DeleteItem 6"}},
    };
    for (const Case& c : cases) {
        // Starts each round from a fresh state, since the round before has cut this ribbon. It
        // must come before the event and item lines, which it would otherwise wipe out. The
        // curtain is closed by default, hence the closed variant of the cut picture below.
        g.state() = game::GameState{};
        event(Const::Event::kPumpkinGhost, c.otherRibbon);
        item(Const::Item::kScissors, Const::ItemInfo::kSelectItem);
        open(480);
        tapButton("Pumpkin");
        EXPECT_EQ(controller->take(), c.requests);
        EXPECT_EQ(tally->take(), Messages{"SetObakeImage"});
        EXPECT_EQ(sounds->take(), Messages{"PlayCutScissorsSound"});
        EXPECT_TRUE(active("RibbonCutClosed"));
        EXPECT_FALSE(active("RibbonCutOpen"));

        eng::Object* ghost = current()->find("PumpkinGhost");
        ASSERT_TRUE(ghost->activeSelf());
        g.frames(58);  // the rise is nearly over: full size, opaque, above the pumpkin
        EXPECT_NEAR(ghost->localScale().x, 1, 0.01);
        EXPECT_NEAR(ghost->get<eng::Image>()->color().a, 1, 0.01);
        EXPECT_NEAR(ghost->localPosition().x, 223, 3);
        EXPECT_TRUE(sounds->take().empty()) << "the voice waits for the flight";
        // Counting the frame inside tapButton, 1 + 58 + 35 = 94 frames have passed since the cut.
        // The flight has reached its end point, so the position is checked tightly here, while the
        // check during the rise allows 3 units.
        g.frames(35);
        EXPECT_EQ(sounds->take(), Messages{"PlayObakeVoiceSound"});
        EXPECT_NEAR(ghost->localPosition().x, -500, 1e-3);
        EXPECT_NEAR(ghost->localPosition().y, 170, 1e-3);
        g.frames(2);
        EXPECT_FALSE(ghost->activeSelf()) << "gone, not left half off the edge of the view";

        // The tap must stay silent altogether: a pumpkin already cut does not even give the
        // not-yet sound.
        tapButton("Pumpkin");  // never cut twice
        EXPECT_TRUE(controller->take().empty());
        EXPECT_TRUE(sounds->take().empty());
    }
}

TEST_F(Wall5Test, CutWithTheCurtainOpenThenClosingSwitchesTheCutPicture) {
    g.state().westCurtainOpen = Const::Curtain::kOpen;
    item(Const::Item::kScissors, Const::ItemInfo::kSelectItem);
    open(480);
    tapButton("Pumpkin");
    EXPECT_TRUE(active("RibbonCutOpen"));
    EXPECT_FALSE(active("RibbonCutClosed"));
    // The ribbon was cut with the curtain open, so the open variant shows first. Closing the
    // curtain has to swap the variants on the same screen, without opening it again.
    tapButton("Curtain");
    EXPECT_FALSE(active("RibbonCutOpen"));
    EXPECT_TRUE(active("RibbonCutClosed"));
    EXPECT_TRUE(active("CurtainClosed"));
}

TEST_F(Wall5Test, CuttingHereShowsTheCutRibbonOnTheWallViewNextTime) {
    // Opening the wall view first proves that the ribbon was whole there, so the picture at the
    // end can only come from the cut made on 480.
    open(460);
    ASSERT_FALSE(active("RibbonCut"));
    item(Const::Item::kScissors, Const::ItemInfo::kSelectItem);
    open(480);
    tapButton("Pumpkin");
    EXPECT_TRUE(eventOn(Const::Event::kSecondPumpkinGhost));
    open(460);
    EXPECT_TRUE(active("RibbonCut"));
}

// ---- 470 / 471: the pumpkin tower ----

TEST_F(Wall5Test, TowerStartsFromTheKeptFacesOrStandsSolved) {
    // While unsolved, the faces are read digit by digit from the kept string: "05123" gives 0 5 1
    // 2 3, which covers both ends of the face range. Once solved, the string is ignored and the
    // tower stands at 4 2 4 4 2 without its lock, even with "14534" still kept.
    struct Case {
        const char* kept;
        int solved;
        std::vector<int> faces;
        bool lock;
    };
    const Case cases[] = {
        {"14534", Const::EventInfo::kOff, {1, 4, 5, 3, 4}, true},
        {"05123", Const::EventInfo::kOff, {0, 5, 1, 2, 3}, true},
        {"14534", Const::EventInfo::kOn, {4, 2, 4, 4, 2}, false},
    };
    for (const Case& c : cases) {
        g.state().pumpkinTowerFaces = c.kept;
        event(Const::Event::kPumpkinTowerLock, c.solved);
        item(Const::Item::kMatch, Const::ItemInfo::kGetItem);  // the solved tower opens as 470
        ASSERT_EQ(open(470)->name(), "Screen470");
        EXPECT_EQ(faces(), facePictures(c.faces)) << c.kept;
        EXPECT_EQ(active("Lock"), c.lock) << c.kept;
    }
}

TEST_F(Wall5Test, EachPumpkinTurnsThroughSixFacesAndBack) {
    open(470);
    const std::vector<int> start = {1, 4, 5, 3, 4};
    for (int k = 0; k < 5; ++k) {
        std::string button = "Pumpkin" + std::to_string(k + 1);
        std::vector<int> seen;
        for (int t = 0; t < 6; ++t) {
            tapButton(button);
            // Face numbers have a single digit, so the last character of the picture name is the
            // number: "screens/470_face5" gives 5.
            seen.push_back(picture(button).back() - '0');
        }
        std::vector<int> expected;
        // Faces run from 0 to 5 and wrap. Pumpkin 3 starts at 5, so its six taps show 0, 1, 2, 3,
        // 4, 5 and end where they began.
        for (int t = 1; t <= 6; ++t) expected.push_back((start[static_cast<std::size_t>(k)] + t) % 6);
        EXPECT_EQ(seen, expected) << button;
        EXPECT_EQ(faces(), facePictures(start)) << "only " << button << " turned, and it is back";
    }
    // Five pumpkins with six taps each make 30 tap sounds. Other sounds are left out of the count.
    int taps = 0;
    for (const auto& m : sounds->take()) taps += m == "PlayButtonTapSound";
    EXPECT_EQ(taps, 30);
    // All five starting faces differ from the solution, so turning one pumpkin at a time cannot
    // solve the tower on the way.
    EXPECT_TRUE(controller->take().empty());
    EXPECT_TRUE(active("Lock"));
}

TEST_F(Wall5Test, TheCompletingTapOpensTheTowerAndItsBackButtonLeadsToTheMatch) {
    open(470);
    // 1 4 5 3 4 -> 4 2 4 4 2: pumpkin 1 three taps, 2 four, 3 five, 4 one, 5 four; the last
    // tap of pumpkin 5 completes it.
    const int taps[] = {3, 4, 5, 1, 3};
    for (int k = 0; k < 5; ++k)
        for (int t = 0; t < taps[k]; ++t) tapButton("Pumpkin" + std::to_string(k + 1));
    // Pumpkin 5 has had three of its four taps, 4 to 5, 0, 1, and needs a 2. One wrong face is
    // enough to keep the lock shut and the save unsent.
    EXPECT_TRUE(controller->take().empty());
    EXPECT_EQ(picture("Lock"), "screens/470_lock");
    tapButton("Pumpkin5");
    EXPECT_EQ(controller->take(), Messages{"SaveEventInfo 14"});
    EXPECT_EQ(picture("Lock"), "screens/470_unlock");
    EXPECT_EQ(faces(), facePictures({4, 2, 4, 4, 2}));
    // Drops the sounds of the completing tap so that the next check sees just what the solved
    // tower does.
    sounds->take();

    tapButton("Pumpkin1");  // a solved tower turns no more
    EXPECT_EQ(picture("Pumpkin1"), "screens/470_face4");
    EXPECT_TRUE(sounds->take().empty());

    // The match has not been taken, so the back button of the solved tower leads to 471 rather
    // than to the wall view.
    tapButton("BackButton");
    EXPECT_EQ(shown(), "Screen471");
    EXPECT_EQ(sounds->take(), Messages{"PlaySystemButtonTapSound"});
    EXPECT_TRUE(active("Match/ItemImage"));
}

TEST_F(Wall5Test, TheUnsolvedTowerStepsBackToTheWallViewKeepingItsFaces) {
    open(470);
    tapButton("Pumpkin1");
    tapButton("Pumpkin3");
    tapButton("Pumpkin3");
    tapButton("BackButton");
    EXPECT_EQ(shown(), "Screen460");
    // Pumpkin 1 went from 1 to 2 and pumpkin 3 from 5 through 0 to 1, which turns "14534" into
    // "24134". Opening the tower again has to start from that string.
    EXPECT_EQ(g.state().pumpkinTowerFaces, "24134");
    open(470);
    EXPECT_EQ(faces(), facePictures({2, 4, 1, 3, 4}));
}

TEST_F(Wall5Test, TheOpenedTowerShowsOnlyWhileTheMatchLiesInIt) {
    struct Case {
        int solved, match;
        const char* screen;
    };
    const Case cases[] = {
        {Const::EventInfo::kOff, Const::ItemInfo::kNoItem, "Screen470"},
        {Const::EventInfo::kOn, Const::ItemInfo::kNoItem, "Screen471"},
        {Const::EventInfo::kOn, Const::ItemInfo::kGetItem, "Screen470"},
        {Const::EventInfo::kOn, Const::ItemInfo::kDeleteItem, "Screen470"},
    };
    // Every round asks for 470. The name that comes back tells whether the request was redirected
    // to 471, which happens only with the lock solved and the match still at kNoItem.
    for (const Case& c : cases) {
        event(Const::Event::kPumpkinTowerLock, c.solved);
        item(Const::Item::kMatch, c.match);
        EXPECT_EQ(open(470)->name(), c.screen) << c.solved << c.match;
    }
    // The redirection works the other way too: asking for 471 while the tower is locked gives 470.
    event(Const::Event::kPumpkinTowerLock, Const::EventInfo::kOff);
    EXPECT_EQ(open(471)->name(), "Screen470");
}

TEST_F(Wall5Test, PickingUpTheMatchAndSteppingBackReopensTheSolvedTower) {
    event(Const::Event::kPumpkinTowerLock);
    ASSERT_EQ(open(470)->name(), "Screen471");
    tapButton("Match");
    EXPECT_EQ(controller->take(), Messages{"GetItem 7"});
    EXPECT_FALSE(active("Match/ItemImage"));
    tapButton("BackButton");
    EXPECT_EQ(shown(), "Screen460");
    // The same request that led to 471 at the start now gives 470, because the match has been
    // taken in between.
    EXPECT_EQ(open(470)->name(), "Screen470");
    EXPECT_EQ(faces(), facePictures({4, 2, 4, 4, 2}));
    // A tower reopened after solving has no active lock at all, whereas right after the completing
    // tap the lock is still there with its unlocked picture.
    EXPECT_FALSE(active("Lock"));
}

}  // namespace
