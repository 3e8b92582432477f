// The wall-3 screens built from their real templates: the base view drawn from the state, the
// south curtain, the ghost picture lock, and the corridor walked through the real wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/puzzles/SequenceLock.h"
#include "game/screens/Screen320.h"
#include "game/screens/Screen380.h"
#include "support/GameFixture.h"
#include "support/WallStand.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using testing_support::GameEngine;
using testing_support::MessageRecorder;
using Messages = std::vector<std::string>;

// Recorders take the place of the objects the screens send messages to, so a test reads what a
// screen sent instead of running the real sound, interface and notices. The wall stand opens and
// leaves screens by number, and the small helpers below forward to it.
class Wall3Test : public ::testing::Test {
protected:
    Wall3Test() {
        sounds = g.recorder("AudioMixerController");
        ui = g.recorder("UIController");
        notices = g.recorder("NoticeLine");
        game = g.controllerStandIn();
        g.frames(1);
    }
    eng::Object* open(int n) { return wall.open(n); }
    eng::Object* current() { return wall.current(); }
    std::string shown() { return wall.shown(); }
    void tap(const std::string& handler, int times = 1) { wall.send(handler, times); }
    bool active(const std::string& path) { return wall.active(path); }
    std::string picture(const std::string& path) { return wall.picture(path); }
    // Counts exact matches, and take() empties the recorder as it goes. Other messages recorded so
    // far are lost too, and a second call counts only what came in between.
    int taken(const std::string& message, MessageRecorder* from) {
        int n = 0;
        for (const auto& m : from->take()) n += m == message;
        return n;
    }
    // at() checks the range, so a bad event number throws instead of writing beside the table.
    void event(int e) { g.state().eventInfo.at(static_cast<std::size_t>(e)) = Const::EventInfo::kOn; }
    // Finds ghosts in the order of kGhosts, from the first on. A count of 5 thus leaves out just
    // the last one, kColourPlateGhost, and a count above the size of the set must not be passed.
    void findGhosts(int count) {
        for (int k = 0; k < count; ++k) event(Const::Event::kGhosts[static_cast<std::size_t>(k)]);
    }

    // Must stay declared before the wall stand, which is built from it: members are initialised in
    // the order of declaration.
    GameEngine g;
    testing_support::WallStand wall{g, "PanelWall3"};
    MessageRecorder* sounds;
    MessageRecorder* ui;
    MessageRecorder* notices;
    testing_support::ControllerStandIn* game;
};

// Index k is the picture of kGhosts[k], so index 0 is Image300c and index 5 is Image300h. The
// loops rely on this order.
const char* const kGhost300[] = {"Image300c", "Image300d", "Image300e",
                                 "Image300f", "Image300g", "Image300h"};
// Same order as the wall's pictures: index k here and there means the same ghost.
const char* const kGhost320[] = {"GhostC", "GhostD", "GhostE", "GhostF", "GhostG", "GhostH"};

// ---- 300: the wall view ----

TEST_F(Wall3Test, WallViewShowsCurtainMemoAndEachFoundGhostInItsPlace) {
    struct Case {
        const char* name;
        int curtain;
        int memo;
        std::vector<int> ghosts;  // indices into the ghost set
    };
    const Case cases[] = {
        {"new game", Const::Curtain::kOpen, Const::ItemInfo::kNoItem, {}},
        {"curtain drawn, memo taken", Const::Curtain::kClose, Const::ItemInfo::kGetItem, {0}},
        {"memo used up, some ghosts", Const::Curtain::kOpen, Const::ItemInfo::kDeleteItem, {1, 3, 5}},
        {"the last ghost alone", Const::Curtain::kClose, Const::ItemInfo::kNoItem, {5}},
    };
    for (const auto& c : cases) {
        // A fresh state for each row, or the ghost of the second row would still show in the
        // third. The row's values must be in place before the screen opens, because the view is
        // drawn from them then.
        g.state() = game::GameState{};
        g.state().southCurtainOpen = c.curtain;
        g.state().itemInfo[Const::Item::kMemoFirstHalf] = c.memo;
        for (int k : c.ghosts) event(Const::Event::kGhosts[static_cast<std::size_t>(k)]);
        open(300);
        EXPECT_EQ(active("Image300a"), c.curtain == Const::Curtain::kClose) << c.name;
        // Only kNoItem leaves the memo on the wall; both having it and having used it up hide it.
        EXPECT_EQ(active("WebMemo/ItemImage"), c.memo == Const::ItemInfo::kNoItem) << c.name;
        for (int k = 0; k < 6; ++k) {
            bool found = std::find(c.ghosts.begin(), c.ghosts.end(), k) != c.ghosts.end();
            EXPECT_EQ(active(kGhost300[k]), found) << c.name << " ghost " << k;
        }
        // No row finds more than three ghosts. The last row has ghost index 5 alone, so it is the
        // full set that stops the voice, not that particular ghost.
        EXPECT_EQ(taken("StopSpotSound", game), 0) << c.name;
    }
}

TEST_F(Wall3Test, AGhostFoundElsewhereAppearsAtOnceAndTheSixthStopsTheVoice) {
    findGhosts(5);
    open(300);
    EXPECT_FALSE(active("Image300h"));
    // Setting the event changes only the state. The open view follows when SetObakeImage asks it
    // to look again.
    event(Const::Event::kColourPlateGhost);
    g->scene().sendToTag("Screen300", "SetObakeImage");
    EXPECT_TRUE(active("Image300h"));
    // This count also empties the recorder, so the 1 expected after the reopening below is a
    // second, new message.
    EXPECT_EQ(taken("StopSpotSound", game), 1);
    open(310);
    open(300);  // every later view of the wall says it again
    EXPECT_EQ(taken("StopSpotSound", game), 1);
}

// ---- 310: the south curtain ----

TEST_F(Wall3Test, CurtainTogglesRecordsItsClueOnceAndStoresEachState) {
    g.state().southCurtainOpen = Const::Curtain::kOpen;  // as a new game starts
    open(310);
    EXPECT_FALSE(active("Image311"));
    struct Step {
        int curtain;
        bool drawn;
    };
    // From an open curtain three taps give closed, open, closed. That makes two closes, which is
    // what shows that the clue is recorded only once.
    const Step steps[] = {
        {Const::Curtain::kClose, true}, {Const::Curtain::kOpen, false}, {Const::Curtain::kClose, true}};
    for (const auto& s : steps) {
        tap("OnCurtainButton");
        EXPECT_EQ(active("Image311"), s.drawn);
        EXPECT_EQ(g.state().southCurtainOpen, s.curtain);
        // The fallback of -1 marks a missing entry, so a curtain that was never stored cannot pass
        // as one of its two states.
        EXPECT_EQ(g.store().getInt(Const::StoreKey::MinamiCurtainOpen, -1), s.curtain);
        // Opening and closing share one sound, and the whole list is compared, so a second sound
        // for one tap would fail.
        EXPECT_EQ(sounds->take(), Messages{"PlayOpenCurtainSound"});
    }
    EXPECT_EQ(game->take(), Messages{"SaveHintInfo 21"});  // only the first close
    // The last step left the curtain drawn, and both the wall and the close-up must show that when
    // built anew from the state.
    open(300);
    EXPECT_TRUE(active("Image300a"));
    open(310);
    EXPECT_TRUE(active("Image311"));
}

TEST_F(Wall3Test, TheStoredCurtainSurvivesARestart) {
    // Declared outside the inner block so that the folder outlives both engines that use it.
    testing_support::TempDir data;
    {
        // The block ends the first engine before the second one starts on the same folder, as a
        // restart would.
        testing_support::EngineOptions o;
        o.dataDir = data.str();
        GameEngine first(o);
        first.state().southCurtainOpen = Const::Curtain::kOpen;
        first.controllerStandIn();
        first.build(R"json({"name": "S", "children": [{"template": "screens/310"}]})json");
        first.frames(1);
        first->scene().findPath("/S/Screen310")->sendMessage("OnCurtainButton");
    }
    testing_support::EngineOptions o;
    o.dataDir = data.str();
    GameEngine second(o);
    // Nothing in the second engine touched the curtain, so this value can only come from what the
    // first one left in the folder.
    EXPECT_EQ(second.store().getInt(Const::StoreKey::MinamiCurtainOpen, -1), Const::Curtain::kClose);
}

// ---- 320: the ghost picture lock ----

TEST_F(Wall3Test, GhostPictureOpensOnTheLastSixPressesOnlyWithAllSixGhosts) {
    const char *L = "left", *R = "right";
    using Press = const char*;
    struct Case {
        const char* name;
        int ghosts;
        std::vector<Press> presses;
        bool opens;
    };
    // The code is right, left, left, left, right, left. With a wrong left in front there are seven
    // presses, and the oldest drops out of the six that count. Five presses leave the oldest place
    // empty and open nothing.
    const Case cases[] = {
        {"right code", 6, {R, L, L, L, R, L}, true},
        {"right code after a wrong start", 6, {L, R, L, L, L, R, L}, true},
        {"five ghosts", 5, {R, L, L, L, R, L}, false},
        {"no ghosts", 0, {R, L, L, L, R, L}, false},
        {"mirror image", 6, {L, R, R, R, L, R}, false},
        {"too short", 6, {L, L, L, R, L}, false},
        {"one wrong in the middle", 6, {R, L, R, L, R, L}, false},
    };
    for (const auto& c : cases) {
        // This also clears a lock solved by the row before; with that event still on, opening 320
        // would give the swung picture instead.
        g.state() = game::GameState{};
        findGhosts(c.ghosts);
        open(320);
        auto* lock = current()->get<game::SequenceLock>();
        // The latch appears only with the full set of ghosts, while each ghost found has its own
        // picture.
        EXPECT_EQ(active("Latch"), c.ghosts == 6) << c.name;
        for (int k = 0; k < 6; ++k) EXPECT_EQ(active(kGhost320[k]), k < c.ghosts) << c.name;
        EXPECT_FALSE(active("Button321")) << c.name;
        for (Press p : c.presses) lock->press(p);
        // Each press sounds, whether or not the lock can open and whether or not the press is
        // right.
        EXPECT_EQ(taken("PlayButtonTapSound", sounds), static_cast<int>(c.presses.size())) << c.name;
        EXPECT_EQ(g.state().eventInfo[Const::Event::kGhostPictureLock] == Const::EventInfo::kOn, c.opens)
            << c.name;
        EXPECT_EQ(active("Button321"), c.opens) << c.name;
        // The picture is read even where the latch is hidden; with too few ghosts it must still be
        // the locked one.
        EXPECT_EQ(picture("Latch"), c.opens ? "screens/320_unlock" : "screens/320_lock") << c.name;
        Messages saved = c.opens ? Messages{"SaveEventInfo 18"} : Messages{};
        EXPECT_EQ(game->take(), saved) << c.name;
        // Leaving for the wall makes the next row open a new lock with no presses in it. With six
        // ghosts the wall sends StopSpotSound, so the recorder is emptied before the next row
        // compares its whole content.
        open(300);
        game->take();
    }
}

TEST_F(Wall3Test, PressesBeforeTheSixthGhostCountButCannotOpen) {
    findGhosts(5);
    open(320);
    auto* lock = current()->get<game::SequenceLock>();
    for (const char* p : {"right", "left", "left"}) lock->press(p);
    // The record always holds six places, newest last, with 0 for no press, 1 for left and 2 for
    // right. Right, left, left therefore ends in 2, 1, 1.
    EXPECT_EQ(lock->presses_, (std::vector<int>{0, 0, 0, 2, 1, 1}));
    EXPECT_FALSE(current()->get<game::Screen320>()->allGhostsShown_);
}

TEST_F(Wall3Test, OnceOpenThePictureIgnoresPressesAndReopensAsTheSwungPicture) {
    findGhosts(6);
    open(320);
    // The same right code, this time through the button handlers of the screen rather than
    // straight into the lock.
    for (const char* h :
         {"OnRightButton", "OnLeftButton", "OnLeftButton", "OnLeftButton", "OnRightButton", "OnLeftButton"})
        tap(h);
    sounds->take();
    // Waits until the last pressed button has come up again, so that the checks below see the
    // effect of the two ignored taps alone.
    g.frames(6);
    tap("OnLeftButton");
    tap("OnRightButton");
    EXPECT_TRUE(sounds->take().empty());
    EXPECT_TRUE(active("LeftButton/Off"));  // no flash
    EXPECT_TRUE(active("RightButton/Off"));
    open(300);
    // The solved lock is kept in the state, so asking for 320 now yields 321.
    EXPECT_EQ(open(320)->name(), "Screen321");
}

TEST_F(Wall3Test, PictureButtonsSinkForAMomentEachPress) {
    // No ghost has been found here: the buttons move even while the lock cannot open.
    open(320);
    tap("OnLeftButton");
    EXPECT_FALSE(active("LeftButton/Off"));
    EXPECT_TRUE(active("RightButton/Off"));
    g.frames(6);  // 0.1 s
    EXPECT_TRUE(active("LeftButton/Off"));
}

TEST_F(Wall3Test, ThePictureFacesAreTheClueOfItsLock) {
    // Ghosts 1..6 stand in the set's order; each picture is the one drawn facing its way.
    findGhosts(6);
    open(320);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(picture(kGhost320[k]), "screens/320_ghost" + std::to_string(k + 1));
}

// ---- 370-372: the exit door ----

TEST_F(Wall3Test, TheLastKeyOpensTheExitDoorIntoTheCorridor) {
    open(370);
    current()->find("Spot371")->sendMessage("OnButton");
    // The change of screen is checked after a frame, here and after the other moves in this test.
    g.frames(1);
    EXPECT_EQ(shown(), "Screen371");
    // The keyhole is tried with the key selected, not merely owned.
    g.state().itemInfo[Const::Item::kLastKey] = Const::ItemInfo::kSelectItem;
    current()->find("Keyhole")->sendMessage("OnUseKeyButton");
    g.frames(1);
    EXPECT_EQ(g.state().eventInfo[Const::Event::kExitDoor], Const::EventInfo::kOn);
    EXPECT_EQ(shown(), "Screen372");
    open(370);
    EXPECT_EQ(open(371)->name(), "Screen372");  // the door stays open
    current()->find("Spot380")->sendMessage("OnButton");
    g.frames(1);
    EXPECT_EQ(shown(), "Screen380");
}

// ---- 380-384: the corridor ----

class CorridorTest : public Wall3Test {
protected:
    /// Goes through room after room: two taps on the chosen door each. 'L' or 'R'.
    void walk(const std::string& doors) {
        // The first tap only opens a door and the second walks through it. The frame afterwards
        // lets the next room take over, so that the next pair of taps lands there. Any letter
        // other than L counts as right.
        for (char d : doors) {
            const char* h = d == 'L' ? "OnLeftButton" : "OnRightButton";
            tap(h);
            tap(h);
            g.frames(1);
        }
    }
    // At 60 frames a second this is about 2.7 s, long enough for the fade and the change to the
    // outside view.
    void finishFlash() { g.frames(160); }
    // One second, after which a failed walk has been put back at the wall.
    void endLostWalk() { g.frames(60); }
};

TEST_F(CorridorTest, FirstTapOpensTheDoorSecondWalksThrough) {
    open(380);
    EXPECT_FALSE(active("LeftDoor/Open"));
    EXPECT_FALSE(active("RightDoor/Open"));
    tap("OnLeftButton");
    EXPECT_TRUE(active("LeftDoor/Open"));
    EXPECT_FALSE(active("RightDoor/Open"));
    EXPECT_EQ(sounds->take(), Messages{"PlayOpenDoorSound"});
    EXPECT_EQ(shown(), "Screen380");
    tap("OnLeftButton");
    g.frames(1);
    EXPECT_EQ(shown(), "Screen381");
    EXPECT_TRUE(current()->find("BackButton") == nullptr);
}

TEST_F(CorridorTest, OnlyTheLastRoomDecides) {
    struct Case {
        const char* name;
        const char* doors;
        bool escapes;
    };
    const Case cases[] = {
        {"the sampler's way", "RLLRR", true}, {"all right", "RRRRR", false},
        {"wrong last door", "RLLRL", false},  {"mirror image", "LRRLL", false},
        {"wrong first door", "LLLRR", false},
    };
    for (const auto& c : cases) {
        g.state() = game::GameState{};
        open(380);
        // The first four doors go one at a time to show that each room leads on, right door or
        // wrong: k = 0 arrives in 381 and k = 3 in 384.
        for (std::size_t k = 0; k < 4; ++k) {
            walk(std::string(1, c.doors[k]));
            EXPECT_EQ(shown(), "Screen" + std::to_string(381 + k)) << c.name;  // wrong doors lead on too
        }
        // Drops earlier interface messages, so the escape is compared with exactly the two it
        // sends, in their order.
        ui->take();
        walk(std::string(1, c.doors[4]));
        if (!c.escapes) {
            EXPECT_EQ(shown(), "Screen384") << c.name << ": a moment in the last room";
            endLostWalk();
            EXPECT_EQ(shown(), "Screen300") << c.name;
            EXPECT_EQ(notices->take(), Messages{"ShowNotice 3"}) << c.name;
            EXPECT_EQ(g.state().eventInfo[Const::Event::kCorridorSolved], Const::EventInfo::kOff) << c.name;
            continue;
        }
        // The event is already on when the flash begins, not only once the outside view appears.
        EXPECT_EQ(g.state().eventInfo[Const::Event::kCorridorSolved], Const::EventInfo::kOn) << c.name;
        EXPECT_EQ(shown(), "Screen384") << c.name;  // the flash first
        EXPECT_TRUE(active("Flash")) << c.name;
        finishFlash();
        EXPECT_EQ(shown(), "Screen391") << c.name;
        EXPECT_EQ(ui->take(), (Messages{"UnDispGamePlay", "DispGameClear"})) << c.name;
    }
}

TEST_F(CorridorTest, TheFlashFadesToWhiteBeforeTheWayOut) {
    open(380);
    walk("RLLR");
    EXPECT_FALSE(active("Flash"));
    walk("R");
    auto* flash = current()->find("Flash")->get<eng::Image>();
    // walk() ends with one frame, so the fade has started but is still almost clear.
    EXPECT_LT(flash->color().a, 0.05f);  // one frame into the fade
    g.frames(75);                        // 1.25 s
    EXPECT_GT(flash->color().a, 0.1f);
    EXPECT_LT(flash->color().a, 0.9f);
    EXPECT_EQ(shown(), "Screen384");
    // Empties the recorder of the door sounds of the walk, so a sound from the tap below would
    // stand out.
    sounds->take();
    tap("OnLeftButton");  // nothing more once on the way
    EXPECT_TRUE(sounds->take().empty());
}

TEST_F(CorridorTest, AGoodWalkAfterAFailedOneSucceeds) {
    // After the failed walk, opening 380 again must give a full new try without resetting the
    // state.
    open(380);
    walk("LRRLL");
    endLostWalk();
    ASSERT_EQ(shown(), "Screen300");
    open(380);
    walk("RLLRR");
    EXPECT_EQ(g.state().eventInfo[Const::Event::kCorridorSolved], Const::EventInfo::kOn);
    finishFlash();
    EXPECT_EQ(shown(), "Screen391");
}

TEST_F(CorridorTest, EveryWalkStartsFromAnEmptyRecord) {
    // The first walk takes the right doors in rooms 0 to 3; the second takes the right door
    // only in room 4. Together they would make the whole way.
    open(380);
    walk("RLLRL");
    endLostWalk();
    ASSERT_EQ(shown(), "Screen300");
    // Right is recorded as 2 and left as 1. The record outlives the failed walk and is cleared
    // only when room 380 opens again.
    EXPECT_EQ(g.state().corridorDoors, (std::array<int, 5>{2, 1, 1, 2, 0}));  // a wrong door records nothing
    open(380);
    EXPECT_EQ(g.state().corridorDoors, (std::array<int, 5>{0, 0, 0, 0, 0}));
    // Only the last door is right. Added to the old record 2, 1, 1, 2, 0 it would give 2, 1, 1, 2,
    // 2, the complete way out.
    walk("LRRLR");
    endLostWalk();
    EXPECT_EQ(shown(), "Screen300");
    EXPECT_EQ(g.state().eventInfo[Const::Event::kCorridorSolved], Const::EventInfo::kOff);
}

TEST_F(CorridorTest, RoomsKnowTheirNumberTheirDoorAndTheNextRoom) {
    // The same way as the string RLLRR used by the walks above.
    const int correct[] = {game::Screen380::kRightDoor, game::Screen380::kLeftDoor,
                           game::Screen380::kLeftDoor, game::Screen380::kRightDoor,
                           game::Screen380::kRightDoor};
    for (int room = 0; room < 5; ++room) {
        open(380 + room);
        auto* r = current()->get<game::Screen380>();
        EXPECT_EQ(r->doorNo_, room);
        EXPECT_EQ(r->correctDoor_, correct[room]);
        EXPECT_EQ(current()->get<eng::Image>()->picture(), "screens/" + std::to_string(380 + room));
        // The last room is left out because where it leads depends on the whole walk.
        if (room < 4) {
            EXPECT_EQ(r->moveToScreenNo_, 381 + room);
        }
    }
}

// ---- 391: outside ----

TEST(Wall3Outside, ViewFitsTallAndTabletScreens) {
    struct Case {
        const char* name;
        bool aspect34;
        bool aspect919;
        eng::Vec3 view;
        bool fillers;
    };
    const Case cases[] = {
        {"9:16", false, false, {0, 0, 0}, false},
        {"9:19.5", false, true, {0, -120, 0}, true},
        {"3:4", true, false, {0, -230, 0}, false},
    };
    for (const auto& c : cases) {
        // Each row gets its own engine, and the display flags are set before the view is built,
        // since its layout depends on them.
        GameEngine g;
        g.state().onAspect34 = c.aspect34;
        g.state().onAspect919 = c.aspect919;
        g.build(R"json({"name": "S", "children": [{"template": "screens/391"}]})json");
        g.frames(1);
        eng::Object* s = g->scene().findPath("/S/Screen391");
        eng::Vec3 p = s->find("View")->localPosition();
        EXPECT_FLOAT_EQ(p.x, c.view.x) << c.name;
        EXPECT_FLOAT_EQ(p.y, c.view.y) << c.name;
        // The fillers cover the space above and below the view, and only the tall display needs
        // them; the tablet view is shifted just the same but has none.
        EXPECT_EQ(s->find("View/Top")->activeSelf(), c.fillers) << c.name;
        EXPECT_EQ(s->find("View/Bottom")->activeSelf(), c.fillers) << c.name;
    }
}

}  // namespace
