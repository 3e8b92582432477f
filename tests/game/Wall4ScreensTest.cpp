// The wall-4 screens built from their real templates: the mirror and its knocking ghost, the
// second pumpkin, the crystal box, the egg lock and the shaking mug.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/puzzles/CodeLock.h"
#include "game/screens/Screen420.h"
#include "game/screens/Screen421.h"
#include "game/screens/Screen450.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
namespace Item = Const::Item;
using testing_support::GameEngine;
using testing_support::MessageRecorder;
using Messages = std::vector<std::string>;
// Short names for the four item states, so that the case tables below can use them as columns.
// Tests write them into itemInfo through hold() before a press and read them back afterwards.
constexpr int kNo = Const::ItemInfo::kNoItem, kGet = Const::ItemInfo::kGetItem,
              kSel = Const::ItemInfo::kSelectItem, kDel = Const::ItemInfo::kDeleteItem;

// Shared base of the tests here. Messages for other objects land in recorders, so a test can press
// a button and then compare the exact lines and their order. GoogleTest builds a new fixture for
// each test, but the loops inside one test share it, which is why they reset the game state at the
// start of each round.
class Wall4Screens : public ::testing::Test {
protected:
    Wall4Screens() {
        sounds = g.recorder("AudioMixerController");
        tally = g.recorder("Screen300");
        wall5 = g.recorder("Screen460");
        controller = g.controllerStandIn();
        holder = g->scene().create("Screens");
    }
    // Builds the screen from its template and runs one frame, so the caller sees it after its
    // first frame. Anything the screen should find in the game state has to be set before this
    // call. That one frame also counts in later timing, as in the mug tests.
    eng::Object* open(int n) {
        eng::Object* s = g->scene().instantiate("screens/" + std::to_string(n), holder, {0, 0, 0});
        g.frames(1);
        return s;
    }
    // Runs one frame after the destroy, so the screen is gone before the next one opens. Object
    // pointers taken from the screen must not be used after this.
    void close(eng::Object* s) {
        g->scene().destroy(s);
        g.frames(1);
    }
    // Converts to frames at 60 per second: 0.95 gives 57, 0.1 gives 6 and 0.05 gives 3. Rounding
    // keeps a float product that falls just under a whole number from losing a frame.
    void seconds(float s) { g.frames(static_cast<int>(std::lround(s * 60))); }
    // The item is an index into itemInfo and is checked by at(), so a -1 such as the purple
    // crystal's entry in kItems must not get here.
    void hold(int item, int state) { g.state().itemInfo.at(static_cast<std::size_t>(item)) = state; }
    void setEvent(int e) { g.state().eventInfo.at(static_cast<std::size_t>(e)) = Const::EventInfo::kOn; }
    bool eventOn(int e) {
        return g.state().eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::kOn;
    }
    // Reads the object's own active flag, not that of its parents. The path must name an object
    // that the template contains.
    static bool shown(eng::Object* s, const char* path) { return s->find(path)->activeSelf(); }
    static std::string picture(eng::Object* s, const std::string& path) {
        return s->find(path)->get<eng::Image>()->picture();
    }
    // Opacity of the image's colour, from 0 for clear to 1 for solid. An object can be active and
    // still clear, so this is checked apart from shown().
    static float alpha(eng::Object* s, const std::string& path) {
        return s->find(path)->get<eng::Image>()->color().a;
    }
    // Counts exact matches wherever they stand in the list. Used where the number of messages
    // matters and their order does not.
    static long count(const Messages& m, const std::string& line) {
        return static_cast<long>(std::count(m.begin(), m.end(), line));
    }

    // Has to be ready before the constructor body runs, since the pointers below are all obtained
    // through it. The fixture itself never deletes them.
    GameEngine g;
    MessageRecorder* sounds;
    MessageRecorder* tally;
    MessageRecorder* wall5;
    testing_support::ControllerStandIn* controller;
    eng::Object* holder;
};

// ---- mirror corner and pumpkin 2 ----

TEST_F(Wall4Screens, MirrorCornerShowsCurtainMirrorAndRibbonByTheState) {
    struct Case {
        int curtain;
        bool wiped, cut;
    };
    const Case cases[] = {{Const::Curtain::kClose, false, false},
                          {Const::Curtain::kOpen, false, false},
                          {Const::Curtain::kClose, true, true},
                          {Const::Curtain::kOpen, true, true},
                          {Const::Curtain::kOpen, false, true}};
    for (const auto& c : cases) {
        // Clears the flags set by the previous round. This must come before the case's own
        // settings, and those before open().
        g.state() = game::GameState{};
        g.state().westCurtainOpen = c.curtain;
        if (c.wiped) setEvent(Const::Event::kMirrorGhost);
        if (c.cut) setEvent(Const::Event::kSecondPumpkinGhost);
        bool curtainOpen = c.curtain == Const::Curtain::kOpen;
        eng::Object* s = open(420);
        EXPECT_EQ(shown(s, "CurtainOpen"), curtainOpen);
        EXPECT_EQ(shown(s, "MirrorWiped"), c.wiped);
        // The cut ribbon has two pictures, and the curtain decides which one is used. With the
        // ribbon cut and the curtain open, RibbonCutMoonlit is shown and RibbonCut stays hidden;
        // with it closed, the reverse.
        EXPECT_EQ(shown(s, "RibbonCut"), c.cut && !curtainOpen);
        EXPECT_EQ(shown(s, "RibbonCutMoonlit"), c.cut && curtainOpen);
        // A ribbon that was cut earlier shows its cut picture but does not bring the ghost back.
        // The ghost belongs to the moment of cutting.
        EXPECT_FALSE(shown(s, "PumpkinGhost"));
        close(s);
    }
}

TEST_F(Wall4Screens, PumpkinTwoIsCutOnlyWithTheSelectedScissorsAndKeepsThemForTheFirstRibbon) {
    struct Case {
        const char* name;
        int scissors;
        bool firstCut, alreadyCut;
        // The messages expected at the controller, in order. An empty list also means that no cut
        // is expected, and the checks below derive their expectations from that.
        Messages controllerGets;
    };
    const Case cases[] = {
        {"first ribbon still whole", kSel, false, false, {"SaveEventInfo 13"}},
        {"both ribbons cut", kSel, true, false, {"SaveEventInfo 13", "DeleteItem 6"}},
        {"scissors only held", kGet, true, false, {}},
        {"no scissors", kNo, false, false, {}},
        {"already cut", kSel, true, true, {}},
    };
    for (const auto& c : cases) {
        g.state() = game::GameState{};
        hold(Item::kScissors, c.scissors);
        if (c.firstCut) setEvent(Const::Event::kPumpkinGhost);
        if (c.alreadyCut) setEvent(Const::Event::kSecondPumpkinGhost);
        eng::Object* s = open(420);
        s->get<game::Screen420>()->onPumpkinButton();
        bool cuts = !c.controllerGets.empty();
        EXPECT_EQ(controller->take(), c.controllerGets) << c.name;
        // A press that cuts nothing has two outcomes: an already cut ribbon is silent, while a
        // whole ribbon without selected scissors gives the refusal sound.
        const Messages refused = c.alreadyCut ? Messages{} : Messages{"PlayNotYetSound"};
        EXPECT_EQ(sounds->take(), cuts ? Messages{"PlayCutScissorsSound"} : refused) << c.name;
        EXPECT_EQ(tally->take(), cuts ? Messages{"SetObakeImage"} : Messages{}) << c.name;
        EXPECT_EQ(wall5->take(), cuts ? Messages{"OpenPumpkin"} : Messages{}) << c.name;
        // Relies on the default game state having the curtain closed; with it open the cut would
        // show as RibbonCutMoonlit instead.
        EXPECT_EQ(shown(s, "RibbonCut"), cuts || c.alreadyCut) << c.name;
        EXPECT_EQ(shown(s, "PumpkinGhost"), cuts) << c.name;
        // The scissors are used up only by the cut that leaves both ribbons cut. In the first case
        // they are still kSel afterwards, in the second they become kDel, and in the refused cases
        // they keep the state they had.
        EXPECT_EQ(g.state().itemInfo[Item::kScissors], c.firstCut && cuts ? kDel : c.scissors) << c.name;
        close(s);
    }
}

TEST_F(Wall4Screens, PumpkinGhostRisesThenFliesOffWithItsVoice) {
    // Selected scissors are what make the press below cut the ribbon and start the ghost.
    hold(Item::kScissors, kSel);
    eng::Object* s = open(420);
    s->get<game::Screen420>()->onPumpkinButton();
    // Discards the scissors sound. take() empties the recorder, so the later checks see just what
    // came after this point.
    sounds->take();
    eng::Object* ghost = s->find("PumpkinGhost");
    // The ghost starts at a fifth of its size and fully clear, then grows and fades in together
    // over about a second.
    EXPECT_NEAR(ghost->localScale().x, 0.2f, 1e-3);
    EXPECT_NEAR(alpha(s, "PumpkinGhost"), 0, 1e-3);
    seconds(0.95f);  // nearly risen (the moves ease out)
    EXPECT_TRUE(sounds->take().empty());
    EXPECT_NEAR(alpha(s, "PumpkinGhost"), 1, 0.01f);
    EXPECT_NEAR(ghost->localScale().y, 1, 0.01f);
    EXPECT_NEAR(ghost->localPosition().x, -202, 1e-3);
    EXPECT_NEAR(ghost->localPosition().y, 110, 1);
    // Steps across the one-second mark, from 0.95 s to 1.05 s. The rise has ended by then, the
    // voice has been heard once and the flight to the right has begun.
    seconds(0.1f);
    EXPECT_EQ(sounds->take(), Messages{"PlayObakeVoiceSound"});
    EXPECT_GT(ghost->localPosition().x, -202);
    seconds(0.5f);
    EXPECT_NEAR(ghost->localPosition().x, 500, 1e-3);
    seconds(0.05f);
    EXPECT_FALSE(ghost->activeSelf()) << "gone, not left half off the edge of the view";
}

// ---- the mirror ----

TEST_F(Wall4Screens, OnlyTheHandkerchiefWipesTheMirrorAndOnlyOnce) {
    // One row per choice of selected item. Merely holding the handkerchief is not enough, as the
    // second and third rows show.
    struct Case {
        const char* name;
        int handkerchief, scissors;
        bool wipes;
    };
    const Case cases[] = {
        {"handkerchief selected", kSel, kGet, true},
        {"scissors selected", kGet, kSel, false},
        {"nothing selected", kGet, kGet, false},
    };
    for (const auto& c : cases) {
        g.state() = game::GameState{};
        hold(Item::kHandkerchief, c.handkerchief);
        hold(Item::kScissors, c.scissors);
        eng::Object* s = open(421);
        EXPECT_FALSE(shown(s, "MirrorWiped"));
        auto* mirror = s->get<game::Screen421>();
        mirror->onMirrorButton();
        EXPECT_EQ(controller->take(), c.wipes ? (Messages{"SaveEventInfo 9", "DeleteItem 5"}) : Messages{})
            << c.name;
        EXPECT_EQ(sounds->take(), c.wipes ? Messages{"PlayWipeSound"} : Messages{"PlayNotYetSound"})
            << c.name;
        EXPECT_EQ(tally->take(), c.wipes ? Messages{"SetObakeImage"} : Messages{}) << c.name;
        EXPECT_EQ(shown(s, "MirrorWiped"), c.wipes) << c.name;
        EXPECT_EQ(shown(s, "MirrorGhost"), c.wipes) << c.name;
        hold(Item::kHandkerchief, kSel);  // even with a second handkerchief, a wiped mirror stays as it is
        // A press on a wiped mirror is ignored without even the refusal sound, which separates it
        // from a press with the wrong item.
        if (c.wipes) {
            mirror->onMirrorButton();
            EXPECT_TRUE(controller->take().empty()) << c.name;
            EXPECT_EQ(sounds->take(), Messages{}) << c.name;
        }
        close(s);
        // The game state is kept between closing and reopening here, so the wiped mirror comes
        // from the saved event. The ghost does not play a second time.
        if (c.wipes) {
            eng::Object* again = open(421);
            EXPECT_TRUE(shown(again, "MirrorWiped"));
            EXPECT_FALSE(shown(again, "MirrorGhost"));
            close(again);
        }
    }
}

TEST_F(Wall4Screens, MirrorGhostKnocksFiveTimesThenLeavesFacingAway) {
    hold(Item::kHandkerchief, kSel);
    eng::Object* s = open(421);
    s->get<game::Screen421>()->onMirrorButton();
    // Drops the wipe sound so that the list gathered below starts with the ghost's own sounds.
    // Frame 0 of the checks is this moment.
    sounds->take();
    eng::Object* ghost = s->find("MirrorGhost");
    // per frame, from the wipe: knocks heard so far, squashes begun, voice
    int squashes = 0;
    // Remembers the previous frame's result, so a squash that lasts several frames is counted
    // once, on the frame where it begins.
    bool squashed = false;
    // A row of the timeline. The counts are totals since the wipe, not since the row before. NAN
    // marks a position or angle that is not checked because the ghost is in motion then.
    struct Check {
        int frame;  // 60 per second
        long knocks, voices;
        float x, y, rotZ;
    };
    // resting points between the moves: before the first rise, after the first dip, after the
    // fifth knock, back in the middle, and out of the mirror
    const Check checks[] = {
        {30, 0, 0, 5, 196.8f, 0},   {105, 0, 0, 5, 196.8f, 0},  {140, 0, 0, 5, 196.8f, 0},
        {155, 1, 0, NAN, NAN, NAN}, {173, 2, 0, NAN, NAN, NAN}, {191, 3, 0, NAN, NAN, NAN},
        {209, 4, 0, NAN, NAN, NAN}, {227, 5, 0, NAN, NAN, NAN}, {270, 5, 0, -34.0f, 233.9f, 40},
        {420, 5, 0, 5, 196.8f, 0},  {447, 5, 1, NAN, NAN, NAN}, {630, 5, 1, 500, 260, NAN},
    };
    Messages heard;
    int frame = 0;
    for (const auto& c : checks) {
        // Steps frame by frame instead of jumping to the next row, because the squash count and
        // the clearance over the glass have to be sampled on the way.
        while (frame < c.frame) {
            g.frames(1);
            ++frame;
            // Below 0.8 of full height counts as squashed. At the resting points the height scale
            // is back at 1.
            bool now = ghost->localScale().y < 0.8f;
            if (now && !squashed) ++squashes;
            squashed = now;
            // take() empties the recorder, so the messages are collected here to give running
            // totals.
            for (auto& m : sounds->take()) heard.push_back(m);
            // The code written on the glass (4753, below y 56) is never covered.
            const float ghostBottom = ghost->localPosition().y - 173 / 2.f * std::abs(ghost->localScale().y);
            // Half the height of 173 is 86.5, so at rest the lower edge is at 196.8 - 86.5 =
            // 110.3, well clear. The lowest value allowed is 48, which leaves 8 units of
            // tolerance. The absolute value keeps the sum right if the scale is negative.
            EXPECT_GT(ghostBottom, 56 - 8) << "frame " << frame;
        }
        EXPECT_EQ(count(heard, "PlayKnockingWallSound"), c.knocks) << c.frame;
        EXPECT_EQ(count(heard, "PlayObakeVoiceSound"), c.voices) << c.frame;
        // NAN compares false with everything, so checking against it would fail; such rows have to
        // be skipped.
        if (!std::isnan(c.x)) {
            EXPECT_NEAR(ghost->localPosition().x, c.x, 0.01f) << c.frame;
            EXPECT_NEAR(ghost->localPosition().y, c.y, 0.01f) << c.frame;
            EXPECT_NEAR(ghost->localScale().y, 1, 1e-3) << c.frame;
        }
        if (!std::isnan(c.rotZ)) {
            EXPECT_NEAR(ghost->localEulerAngles().z, c.rotZ, 0.01f) << c.frame;
        }
    }
    EXPECT_EQ(squashes, 5);
    // Turned half round about the vertical axis by the end, so the ghost leaves with its back to
    // its starting side.
    EXPECT_NEAR(ghost->localEulerAngles().y, 180, 1e-3);
}

// ---- the crystal box ----

class CrystalBox : public Wall4Screens {
protected:
    // These three tables share one index, the crystal number: 0 purple, 1 blue, 2 yellow, 3 white,
    // 4 red. crystalStatus uses the same index and holds the slot where that crystal belongs at
    // present. {0, 1, 4, 2, 3} thus puts yellow in slot 4 and white in slot 2.
    static constexpr const char* kImages[] = {"CrystalPurple", "CrystalBlue", "CrystalYellow", "CrystalWhite",
                                              "CrystalRed"};
    static constexpr const char* kNames[] = {"purple", "blue", "yellow", "white", "red"};
    // the item of each crystal; the purple one has none
    static constexpr int kItems[] = {-1, Item::kCrystalBlue, Item::kCrystalYellow, Item::kCrystalWhite,
                                     Item::kCrystalRed};
    // Sets places and item states before the screen is opened. The first entry of items is
    // ignored: the loop starts at 1 because the purple crystal has no item and its index would be
    // -1.
    void openBox(std::array<int, 5> status, std::array<int, 5> items) {
        g.state().crystalStatus = status;
        for (int c = 1; c < 5; ++c) hold(kItems[c], items[static_cast<std::size_t>(c)]);
        s = open(425);
    }
    // Slots count from 0 and the handlers from 1, so tap(2) sends OnButton3.
    void tap(int slot) { s->sendMessage("OnButton" + std::to_string(slot + 1)); }
    // The picture name carries both colour and slot, for example screens/425_yellow_4 for yellow
    // in slot 4. Crystals that are not in the box are checked too, since they keep a slot of their
    // own.
    void expectSprites() {
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(picture(s, kImages[c]),
                      std::string("screens/425_") + kNames[c] + "_" +
                          std::to_string(g.state().crystalStatus[static_cast<std::size_t>(c)]))
                << c;
    }
    // Both signs have to be there: the unlocked picture on the screen and the event in the game
    // state.
    bool opened() {
        return picture(s, "Lock") == "screens/425_unlock" && eventOn(Const::Event::kCrystalsPlaced);
    }

    eng::Object* s = nullptr;
};

TEST_F(CrystalBox, OpensShowingEachCrystalAtItsSlotAndUnfoundOnesClear) {
    openBox({0, 1, 4, 2, 3}, {0, kGet, kDel, kNo, kDel});
    expectSprites();
    // Purple is visible without an item. Of the others, just those in state kDel, meaning used up
    // by being set into the box, are visible: yellow and red here. Blue is merely held and white
    // not owned, so both are clear.
    const float alphas[] = {1, 0, 1, 0, 1};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(alpha(s, kImages[c]), alphas[c]) << c;
    EXPECT_FALSE(shown(s, "Marker"));
}

TEST_F(CrystalBox, TappingAnEmptyPlaceFirstDoesNothing) {
    openBox({0, 1, 4, 2, 3}, {0, kGet, kGet, kGet, kGet});
    // Slot 0 is left out because the purple crystal lies there and a tap would pick it up. The
    // other four belong to crystals that are held but not placed.
    for (int slot : {1, 2, 3, 4}) tap(slot);
    EXPECT_TRUE(sounds->take().empty());
    EXPECT_FALSE(shown(s, "Marker"));
    EXPECT_EQ(g.state().crystalStatus, (std::array<int, 5>{0, 1, 4, 2, 3}));
}

TEST_F(CrystalBox, TappingTheSameCrystalTwicePutsItBack) {
    openBox({0, 1, 4, 2, 3}, {0, kDel, kDel, kDel, kDel});
    // Slot 2 holds the white crystal, number 3 in the status. The first tap picks it up and puts
    // the marker on its slot; the second lets it go.
    tap(2);
    EXPECT_TRUE(shown(s, "Marker"));
    EXPECT_NEAR(s->find("Marker")->localPosition().x, 2.5f, 1e-3);
    EXPECT_NEAR(s->find("Marker")->localPosition().y, 39, 1e-3);
    tap(2);
    EXPECT_FALSE(shown(s, "Marker"));
    EXPECT_EQ(sounds->take(), (Messages{"PlayButtonTapSound", "PlayButtonTapSound"}));
    EXPECT_EQ(g.state().crystalStatus, (std::array<int, 5>{0, 1, 4, 2, 3}));
    EXPECT_TRUE(controller->take().empty());
}

TEST_F(CrystalBox, PickedCrystalsSwapWithPlacedOnesAndWithEmptyPlaces) {
    struct Case {
        const char* name;
        std::array<int, 5> items;
        int first, second;
        std::array<int, 5> after;
    };
    // A swap exchanges the slots of two crystals, even if one is not in the box, so no two ever
    // share a slot. Tapping 0 then 4 on {0, 1, 4, 2, 3} sends purple to 4 and yellow to 0, giving
    // {4, 1, 0, 2, 3}.
    const Case cases[] = {
        {"two placed crystals", {0, kDel, kDel, kDel, kDel}, 0, 4, {4, 1, 0, 2, 3}},
        {"onto the empty place of the white one", {0, kDel, kDel, kGet, kDel}, 0, 2, {2, 1, 4, 0, 3}},
        {"the purple one onto blue's empty place", {0, kNo, kDel, kDel, kDel}, 0, 1, {1, 0, 4, 2, 3}},
    };
    for (const auto& c : cases) {
        g.state() = game::GameState{};
        openBox({0, 1, 4, 2, 3}, c.items);
        tap(c.first);
        tap(c.second);
        EXPECT_EQ(g.state().crystalStatus, c.after) << c.name;
        EXPECT_EQ(sounds->take(), (Messages{"PlayButtonTapSound", "PlayButtonTapSound"})) << c.name;
        EXPECT_FALSE(shown(s, "Marker")) << c.name;
        expectSprites();
        // Moving crystals about uses up no item and saves no event as long as the arrangement is
        // not the right one.
        EXPECT_TRUE(controller->take().empty()) << c.name;
        close(s);
    }
}

TEST_F(CrystalBox, ASelectedCrystalIsSetIntoTheEmptyPlaceTapped) {
    struct Case {
        const char* name;
        int slot;
        std::array<int, 5> after;
    };
    // blue selected, yellow not yet found: blue's own place is 1, yellow's empty place is 4
    const Case cases[] = {
        {"its own empty place", 1, {0, 1, 4, 2, 3}},
        {"another crystal's empty place", 4, {0, 4, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        g.state() = game::GameState{};
        openBox({0, 1, 4, 2, 3}, {0, kSel, kGet, kDel, kDel});
        tap(2);  // a crystal picked up beforehand is dropped by the placing
        sounds->take();
        tap(c.slot);
        EXPECT_EQ(g.state().crystalStatus, c.after) << c.name;
        EXPECT_EQ(sounds->take(), Messages{"PlayButtonTapSound"}) << c.name;
        EXPECT_EQ(controller->take(), Messages{"DeleteItem 14"}) << c.name;
        EXPECT_EQ(alpha(s, "CrystalBlue"), 1) << c.name;
        EXPECT_EQ(alpha(s, "CrystalYellow"), 0) << c.name;
        EXPECT_FALSE(shown(s, "Marker")) << c.name;
        expectSprites();
        // the next tap on the box is a fresh pick-up, not a swap with the dropped crystal
        tap(3);
        EXPECT_TRUE(shown(s, "Marker")) << c.name;
        EXPECT_EQ(g.state().crystalStatus, c.after) << c.name;
        close(s);
    }
}

TEST_F(CrystalBox, TheBoxOpensOnTheTapThatCompletesTheArrangement) {
    struct Case {
        const char* name;
        std::array<int, 5> status, items;
        std::vector<int> taps;
        int opensOn;  // index into taps, -1: stays shut
    };
    // The box opens at {2, 0, 1, 3, 4} with the crystals placed. In the first row the places are
    // already right and setting red into slot 4 completes them. In the second, tapping 3 and 4
    // exchanges red and white. In the last, red is set into its own slot but the places are wrong,
    // so the box stays shut.
    const Case cases[] = {
        {"placing the last crystal", {2, 0, 1, 3, 4}, {0, kDel, kDel, kDel, kSel}, {0, 4}, 1},
        {"exchanging two crystals", {2, 0, 1, 4, 3}, {0, kDel, kDel, kDel, kDel}, {3, 4}, 1},
        {"right places, one crystal missing", {2, 0, 1, 4, 3}, {0, kDel, kDel, kDel, kGet}, {3, 4}, -1},
        {"placed but wrong places", {0, 1, 4, 2, 3}, {0, kDel, kDel, kDel, kSel}, {3}, -1},
    };
    for (const auto& c : cases) {
        g.state() = game::GameState{};
        openBox(c.status, c.items);
        for (std::size_t k = 0; k < c.taps.size(); ++k) {
            tap(c.taps[k]);
            // Checked after every tap, so opening too early fails as well. With opensOn 1 the box
            // must be shut after tap 0 and open after tap 1. The test for >= 0 is needed because
            // any k is greater than -1.
            EXPECT_EQ(opened(), c.opensOn >= 0 && static_cast<int>(k) >= c.opensOn) << c.name << " tap " << k;
        }
        auto heard = controller->take();
        EXPECT_EQ(count(heard, "SaveEventInfo 22"), c.opensOn >= 0 ? 1 : 0) << c.name;
        if (c.opensOn >= 0) {
            // once open, the box takes no more taps
            auto before = g.state().crystalStatus;
            sounds->take();
            // Slots 0 and 1 hold blue and yellow by now, so on a shut box these two taps would
            // exchange them.
            tap(0);
            tap(1);
            EXPECT_EQ(g.state().crystalStatus, before);
            EXPECT_TRUE(sounds->take().empty());
        }
        close(s);
    }
}

// ---- the egg lock ----

class EggLock : public Wall4Screens {
protected:
    // The digits go into the game state first because the wheels take their starting position from
    // it. One character per wheel, leftmost first.
    void openLock(const std::string& pass) {
        g.state().eggWheelLockDigits = pass;
        s = open(430);
        lock = s->get<game::CodeLock>();
    }
    void turn(int wheel) { lock->turn(static_cast<std::size_t>(wheel)); }
    std::string digit(int wheel) {
        // Wheels count from 0 here and from 1 in the template: wheel 1 is Wheel2/Digit.
        return s->find("Wheel" + std::to_string(wheel + 1) + "/Digit")->get<eng::Text>()->text();
    }
    bool egg(int wheel) { return s->find("Egg" + std::to_string(wheel + 1))->activeSelf(); }
    bool opened() {
        return picture(s, "Lock") == "screens/430_unlock" && eventOn(Const::Event::kEggWheelLock);
    }
    // Turns each wheel forward by the value of its digit, so it reaches the code only from 0000.
    // Dialling 3514 takes 3 + 5 + 1 + 4 = 13 turns.
    void dial(const std::string& code) {
        for (int w = 0; w < 4; ++w)
            for (int k = 0; k < code[static_cast<std::size_t>(w)] - '0'; ++k) turn(w);
    }

    eng::Object* s = nullptr;
    game::CodeLock* lock = nullptr;
};

TEST_F(EggLock, WheelsShowTheirDigitsAndTheEggOnlyAtZero) {
    openLock("0905");
    const char* digits[] = {"0", "9", "0", "5"};
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(digit(w), digits[w]) << w;
        // In 0905 the zeros stand on wheels 0 and 2, so the even wheels show an egg.
        EXPECT_EQ(egg(w), w % 2 == 0) << w;
    }
    turn(1);  // 9 turns round to 0
    EXPECT_EQ(digit(1), "0");
    EXPECT_TRUE(egg(1));
    turn(0);
    EXPECT_EQ(digit(0), "1");
    EXPECT_FALSE(egg(0));
    EXPECT_EQ(sounds->take(), (Messages{"PlayButtonTapSound", "PlayButtonTapSound"}));
    close(s);
    // Starting at 0905, wheel 1 went from 9 to 0 and wheel 0 from 0 to 1. The new digits must
    // still be in the game state once the screen is gone.
    EXPECT_EQ(g.state().eggWheelLockDigits, "1005");
}

TEST_F(EggLock, TheRightCodeOpensNothingUntilTheEggsGaveTheClue) {
    openLock("0000");
    dial("3514");
    EXPECT_FALSE(opened());
    EXPECT_TRUE(controller->take().empty());
    Messages heard = sounds->take();
    // 13 turns make 13 tap sounds, and the refusal after the last turn is the fourteenth message.
    EXPECT_EQ(heard.size(), 14u) << "a tap each turn";
    EXPECT_EQ(heard.back(), "PlayNotYetSound") << "the right code before its clue is not called wrong";
}

TEST_F(EggLock, AfterTheClueAFullTurnOfOneWheelOpensOnTheTenthTap) {
    openLock("3514");  // set before the clue was known
    g.state().hintInfo.at(Const::Hint::kEggWheelLock) = Const::HintInfo::kOn;
    // Wheel 2 starts at its right digit, 1. The first turn moves it to 2, the ninth to 0, and the
    // tenth brings it back to 1, completing the code again.
    for (int k = 1; k <= 10; ++k) {
        turn(2);
        EXPECT_EQ(opened(), k == 10) << k;
    }
    EXPECT_EQ(controller->take(), Messages{"SaveEventInfo 20"});
    sounds->take();
    turn(0);  // an open lock turns no more
    EXPECT_EQ(digit(0), "3");
    EXPECT_TRUE(sounds->take().empty());
}

// ---- the shaking mug ----

class Mug : public Wall4Screens {
protected:
    /// Per frame over `frames` frames, whether the mug is away from where it stands.
    std::vector<bool> watch(eng::Object* mug, int frames) {
        // One entry per frame, with index 0 for the first frame after the call. The position is
        // compared with the standing place, ignoring differences up to 0.001.
        std::vector<bool> moved;
        for (int k = 0; k < frames; ++k) {
            g.frames(1);
            eng::Vec3 p = mug->localPosition();
            moved.push_back(std::abs(p.x - rest.x) > 1e-3f || std::abs(p.y - rest.y) > 1e-3f);
        }
        return moved;
    }
    // Looks at the frames from `from` up to but not including `to`, which must not exceed the
    // number of frames watched.
    static bool any(const std::vector<bool>& v, int from, int to) {
        for (int k = from; k < to; ++k)
            if (v[static_cast<std::size_t>(k)]) return true;
        return false;
    }
    // Where the mug stands in the template. If it is moved there, this has to follow, or watch()
    // would report movement in every frame.
    eng::Vec3 rest{133, 118, 0};
};

TEST_F(Mug, ShakesASecondAfterOpeningAndThenEveryFiveSeconds) {
    eng::Object* s = open(450);
    // open() has already run one frame, so index 0 is the second frame. Index 300 is therefore 302
    // / 60, about 5.03 s. The ranges below leave a few frames free around each start and stop.
    auto moved = watch(s->find("Mug"), 60 * 12);
    // frame k is at (k + 2) / 60 s after opening
    EXPECT_FALSE(any(moved, 0, 55));     // still for the first second
    EXPECT_TRUE(any(moved, 58, 180));    // shaking from 1 s to 3 s
    EXPECT_FALSE(any(moved, 182, 295));  // still again
    EXPECT_TRUE(any(moved, 300, 418));   // the timer passed 5 s: shaking to about 7 s
    EXPECT_FALSE(any(moved, 422, 595));
    EXPECT_TRUE(any(moved, 600, 718));
    EXPECT_FALSE(shown(s, "MugGhost"));
}

TEST_F(Mug, FreeingTheGhostSpinsItOutAndTheMugShakesNoMore) {
    eng::Object* s = open(450);
    eng::Object* mug = s->find("Mug");
    // Between the first shake, over at about 3 s, and the next, due at 5 s, so the mug is standing
    // still when the ghost is freed.
    seconds(3.5f);
    s->get<game::Screen450>()->onGhostButton();
    EXPECT_EQ(controller->take(), Messages{"SaveEventInfo 2"});
    EXPECT_EQ(tally->take(), Messages{"SetObakeImage"});
    eng::Object* ghost = s->find("MugGhost");
    EXPECT_TRUE(ghost->activeSelf());
    EXPECT_NEAR(ghost->localScale().x, 0.2f, 1e-3);
    seconds(0.95f);  // nearly there (the moves ease out)
    EXPECT_TRUE(sounds->take().empty());
    EXPECT_NEAR(alpha(s, "MugGhost"), 1, 0.01f);
    EXPECT_NEAR(ghost->localEulerAngles().z, 160, 0.5f);
    EXPECT_NEAR(ghost->localPosition().x, -164, 1.5f);
    EXPECT_NEAR(ghost->localPosition().y, -71, 1.5f);
    seconds(0.1f);
    EXPECT_EQ(sounds->take(), Messages{"PlayObakeVoiceSound"});
    seconds(0.5f);
    EXPECT_NEAR(ghost->localPosition().x, 500, 0.01f);
    // Ten seconds from about 5 s after opening, long enough to cover the shakes that would
    // otherwise start at 5 s and 10 s.
    EXPECT_FALSE(any(watch(mug, 60 * 10), 0, 600));
    s->get<game::Screen450>()->onGhostButton();
    EXPECT_TRUE(controller->take().empty());
    close(s);

    s = open(450);  // the ghost once freed, the mug stands still from the start
    EXPECT_FALSE(shown(s, "MugGhost"));
    // Seven seconds take in both the shake that would start after 1 s and the one after 5 s. The
    // freed ghost is known from the game state, which was not reset.
    EXPECT_FALSE(any(watch(s->find("Mug"), 60 * 7), 0, 420));
}

}  // namespace
