// The wall-2 screens with the eggs, the pumpkin and the colour plate, built from their real
// templates: egg pictures and breaking, the pumpkin cut, the plate's code and its way back,
// and the knocking ghost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/puzzles/SequenceLock.h"
#include "game/screens/Screen211.h"
#include "game/screens/Screen220.h"
#include "game/screens/Screen230.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using testing_support::GameEngine;
using testing_support::MessageRecorder;
using Messages = std::vector<std::string>;

// Opens single wall-2 screens with recorders in place of the neighbours they talk to. A test sets
// the state, opens a screen, calls its handlers and reads back what the sound mixer, the wall
// panel, the ghost tally and the controller were sent. Several screens can be open under one
// holder, so a test destroys its own.
class Wall2Screens : public ::testing::Test {
protected:
    // Runs before a test opens its first screen, so the receivers are in place when a screen sends
    // something on opening, as 231 does.
    Wall2Screens() {
        sounds = g.recorder("AudioMixerController");
        wall = g.recorder("PanelWall2");
        tally = g.recorder("Screen300");
        controller = g.controllerStandIn();
        holder = g->scene().create("Screens");
    }
    // Runs one frame before returning. The timed tests count that frame, which is why their frame
    // counters start at 1.
    eng::Object* open(int n) {
        eng::Object* s = g->scene().instantiate("screens/" + std::to_string(n), holder, {0, 0, 0});
        g.frames(1);
        return s;
    }
    static std::string picture(eng::Object* screen, const std::string& path) {
        return screen->find(path)->get<eng::Image>()->picture();
    }
    // Writes the item state straight into the game state. No message is sent, so the recorders
    // stay empty.
    void hold(int item, int state) { g.state().itemInfo.at(static_cast<std::size_t>(item)) = state; }
    void selectHammer() { hold(Const::Item::kHammer, Const::ItemInfo::kSelectItem); }
    void setEvent(int e) { g.state().eventInfo.at(static_cast<std::size_t>(e)) = Const::EventInfo::kOn; }

    GameEngine g;
    MessageRecorder* sounds;
    MessageRecorder* wall;
    MessageRecorder* tally;
    testing_support::ControllerStandIn* controller;
    eng::Object* holder;
};

// The index is the egg's number everywhere below: in eggStatus, in the saved digits and in the tap
// order.
const char* const kEggs[] = {"EggA", "EggB", "EggC", "EggD"};

// ---- eggs ----

TEST_F(Wall2Screens, EggViewsShowEachEggWholeBrokenOrWithTheCrystal) {
    struct Case {
        std::array<int, 4> status;
        int crystal;  // item state of the yellow crystal
        const char* pictures[4];
    };
    // Egg c is the special one. Broken with the crystal not yet taken it shows the crystal; with
    // the crystal held or used up it shows the empty shell. The last row has the crystal held but
    // the eggs whole, and the eggs still look whole.
    const Case cases[] = {
        {{0, 0, 0, 0}, Const::ItemInfo::kNoItem, {"egg_a", "egg_b", "egg_c", "egg_d"}},
        {{1, 0, 1, 0}, Const::ItemInfo::kNoItem, {"egg_a_broken", "egg_b", "egg_c_crystal", "egg_d"}},
        {{0, 1, 1, 1}, Const::ItemInfo::kGetItem, {"egg_a", "egg_b_broken", "egg_c_broken", "egg_d_broken"}},
        {{1, 1, 1, 1},
         Const::ItemInfo::kDeleteItem,
         {"egg_a_broken", "egg_b_broken", "egg_c_broken", "egg_d_broken"}},
        {{0, 0, 0, 0}, Const::ItemInfo::kGetItem, {"egg_a", "egg_b", "egg_c", "egg_d"}},
    };
    // The far view 210 and the near view 211 have to agree on the same state.
    for (int n : {210, 211})
        for (const auto& c : cases) {
            // Set before opening, because the pictures are checked right after the opening frame
            // without a tap.
            g.state().eggStatus = c.status;
            hold(Const::Item::kCrystalYellow, c.crystal);
            eng::Object* s = open(n);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(picture(s, kEggs[k]), std::string("screens/") + c.pictures[k]) << n << " egg " << k;
            g->scene().destroy(s);
            g.frames(1);
        }
}

TEST_F(Wall2Screens, EggTapsWithoutTheSelectedHammerDoNothing) {
    // These are the hammer's states other than selected; holding it in the bar is not enough.
    for (int state : {Const::ItemInfo::kNoItem, Const::ItemInfo::kGetItem, Const::ItemInfo::kDeleteItem}) {
        hold(Const::Item::kHammer, state);
        eng::Object* s = open(211);
        auto* screen = s->get<game::Screen211>();
        screen->onButton1();
        screen->onButton2();
        screen->onButton3();
        screen->onButton4();
        EXPECT_EQ(g.state().eggStatus, (std::array<int, 4>{0, 0, 0, 0})) << state;
        EXPECT_TRUE(sounds->take().empty()) << state;
        EXPECT_TRUE(controller->take().empty()) << state;
        // A refused tap must not write the store either. The key appears with the first real
        // break.
        EXPECT_FALSE(g.store().hasKey("TamagoStatus"));
        EXPECT_EQ(picture(s, "EggA"), "screens/egg_a");
        g->scene().destroy(s);
        g.frames(1);
    }
}

TEST_F(Wall2Screens, BreakingTheEggsInAnyOrderFinishesOnlyOnTheFourthBreak) {
    using Order = std::array<int, 4>;
    // The last egg differs from row to row: d, then a, then b. Finishing therefore depends on the
    // number broken and not on a particular egg.
    const Order orders[] = {{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}};
    for (const Order& order : orders) {
        g.state() = game::GameState{};
        // The saved digits live in the store, outside GameState, so resetting the state would
        // leave those of the previous order behind.
        g.store().deleteKey("TamagoStatus");
        selectHammer();
        // With the crystal already held, the second tap on egg c has nothing to give. Otherwise it
        // would send GetItem and upset the controller checks below.
        hold(Const::Item::kCrystalYellow, Const::ItemInfo::kGetItem);
        eng::Object* s = open(211);
        auto* screen = s->get<game::Screen211>();
        auto tap = [screen](int egg) {
            switch (egg) {
                case 0:
                    return screen->onButton1();
                case 1:
                    return screen->onButton2();
                case 2:
                    return screen->onButton3();
                default:
                    return screen->onButton4();
            }
        };
        std::string digits = "0000";
        for (int i = 0; i < 4; ++i) {
            int egg = order[static_cast<std::size_t>(i)];
            tap(egg);
            tap(egg);  // a broken egg does not break again
            // For the order 2, 0, 3, 1 the saved text goes "0010", "1010", "1011", "1111".
            digits[static_cast<std::size_t>(egg)] = '1';
            // One sound for two taps shows that the second was ignored.
            EXPECT_EQ(sounds->take(), Messages{"PlayBreakEggSound"}) << egg;
            EXPECT_EQ(g.store().getString("TamagoStatus", ""), digits);
            // Each break is on disk at once, with no later save needed to keep it.
            EXPECT_FALSE(g.store().hasUnsavedChanges());
            // egg c breaks onto its crystal; its tap right after is inert here, the crystal being held
            EXPECT_EQ(picture(s, kEggs[egg]), egg == 2
                                                  ? std::string("screens/egg_c_crystal")
                                                  : std::string("screens/egg_") + "abcd"[egg] + "_broken");
            if (i < 3) {
                EXPECT_TRUE(controller->take().empty()) << egg;
            }
        }
        // The event comes first, then the hammer (item 9) is used up, then the hint is recorded.
        // The comparison includes this order.
        EXPECT_EQ(controller->take(), (Messages{"SaveEventInfo 19", "DeleteItem 9", "SaveHintInfo 20"}));
        g->scene().destroy(s);
        g.frames(1);
    }
}

TEST_F(Wall2Screens, TheLastBreakSkipsWhatIsAlreadyRecorded) {
    struct Case {
        bool event19, hint20;
        Messages expected;
    };
    // DeleteItem goes with the event and not with the hint: when event 19 is already on, the
    // hammer is not used up a second time.
    const Case cases[] = {{true, false, {"SaveHintInfo 20"}},
                          {false, true, {"SaveEventInfo 19", "DeleteItem 9"}},
                          {true, true, {}}};
    for (const auto& c : cases) {
        g.state() = game::GameState{};
        // Three eggs are broken beforehand, so the single tap on egg d is the last break.
        g.state().eggStatus = {1, 1, 1, 0};
        if (c.event19) setEvent(Const::Event::kEggsBroken);
        if (c.hint20) g.state().hintInfo[Const::Hint::kEggWheelLock] = Const::HintInfo::kOn;
        selectHammer();
        eng::Object* s = open(211);
        s->get<game::Screen211>()->onButton4();
        EXPECT_EQ(controller->take(), c.expected);
        g->scene().destroy(s);
        g.frames(1);
    }
}

TEST_F(Wall2Screens, EggCGivesTheCrystalOnTheTapAfterItBreaks) {
    selectHammer();
    eng::Object* s = open(211);
    auto* screen = s->get<game::Screen211>();
    // The crystal is not held in a fresh state, so this break leaves it lying in the shell.
    // Breaking and taking are two separate taps.
    screen->onButton3();
    EXPECT_EQ(picture(s, "EggC"), "screens/egg_c_crystal");
    EXPECT_EQ(sounds->take(), Messages{"PlayBreakEggSound"});
    EXPECT_TRUE(controller->take().empty());

    // Taking makes no break sound and asks the controller for item 13, the yellow crystal.
    screen->onButton3();
    EXPECT_EQ(controller->take(), Messages{"GetItem 13"});
    EXPECT_EQ(picture(s, "EggC"), "screens/egg_c_broken");
    EXPECT_TRUE(sounds->take().empty());

    screen->onButton3();  // taken: nothing more in there
    EXPECT_TRUE(controller->take().empty());

    // Another visit shows the empty shell too.
    g->scene().destroy(s);
    g.frames(1);
    // 210 is the other view and a new object, so its picture can come from the state alone.
    EXPECT_EQ(picture(open(210), "EggC"), "screens/egg_c_broken");
}

TEST(Wall2Eggs, TheEggStatesSurviveARestart) {
    // Declared ahead of both engines, so the directory is removed after they are gone.
    testing_support::TempDir data;
    testing_support::EngineOptions o;
    o.dataDir = data.str();
    {
        // The inner block ends this engine before the next one opens the same directory. Nothing
        // can carry over in memory.
        GameEngine g(o);
        g.state().itemInfo[Const::Item::kHammer] = Const::ItemInfo::kSelectItem;
        eng::Object* s = g->scene().instantiate("screens/211", nullptr, {0, 0, 0});
        g.frames(1);
        // Breaking b and d sets the second and fourth digits, which gives the uneven "0101" and
        // would reveal a reversed order.
        s->get<game::Screen211>()->onButton2();
        s->get<game::Screen211>()->onButton4();
    }
    GameEngine again(o);  // a new engine reads the store file afresh
    EXPECT_EQ(again.store().getString("TamagoStatus", ""), "0101");
}

// ---- pumpkin ----

TEST_F(Wall2Screens, PumpkinCutWithTheScissors) {
    struct Case {
        const char* name;
        int scissors;
        bool cut, otherCut;
        Messages controllerGets, soundsGet;
    };
    // The scissors (item 6) go only when the other pumpkin is already cut. Without them selected
    // the tap gets the "not yet" sound, while a pumpkin already cut answers with nothing at all.
    const Case cases[] = {
        {"first pumpkin",
         Const::ItemInfo::kSelectItem,
         false,
         false,
         {"SaveEventInfo 12"},
         {"PlayCutScissorsSound"}},
        {"last pumpkin",
         Const::ItemInfo::kSelectItem,
         false,
         true,
         {"SaveEventInfo 12", "DeleteItem 6"},
         {"PlayCutScissorsSound"}},
        {"not selected", Const::ItemInfo::kGetItem, false, false, {}, {"PlayNotYetSound"}},
        {"already cut", Const::ItemInfo::kSelectItem, true, false, {}, {}},
    };
    for (const auto& c : cases) {
        g.state() = game::GameState{};
        setEvent(Const::Event::kColourPlateGhost);  // keep the inner ghost out of the way
        hold(Const::Item::kScissors, c.scissors);
        if (c.cut) setEvent(Const::Event::kPumpkinGhost);
        if (c.otherCut) setEvent(Const::Event::kSecondPumpkinGhost);
        eng::Object* s = open(220);
        // Checked before the tap: the opened pumpkin on a later visit comes from the event, and
        // the ghost does not come back with it.
        EXPECT_EQ(s->find("PumpkinOpen")->activeSelf(), c.cut) << c.name;
        EXPECT_FALSE(s->find("PumpkinGhost")->activeSelf()) << c.name;
        s->get<game::Screen220>()->onPumpkinButton();
        // The table needs no column of its own for this: a real cut is a case in which the
        // controller hears something.
        bool cuts = !c.controllerGets.empty();
        EXPECT_EQ(controller->take(), c.controllerGets) << c.name;
        EXPECT_EQ(sounds->take(), c.soundsGet) << c.name;
        EXPECT_EQ(tally->take(), cuts ? Messages{"SetObakeImage"} : Messages{}) << c.name;
        EXPECT_EQ(s->find("PumpkinOpen")->activeSelf(), c.cut || cuts) << c.name;
        EXPECT_EQ(s->find("RibbonPieces")->activeSelf(), c.cut || cuts) << c.name;
        // The ghost belongs to the moment of cutting. A pumpkin cut earlier is open, with its
        // ribbon in pieces, but without a ghost.
        EXPECT_EQ(s->find("PumpkinGhost")->activeSelf(), cuts) << c.name;
        g->scene().destroy(s);
        g.frames(1);
    }
}

TEST_F(Wall2Screens, PumpkinGhostJumpsOutThenFliesOffWithItsVoice) {
    setEvent(Const::Event::kColourPlateGhost);
    hold(Const::Item::kScissors, Const::ItemInfo::kSelectItem);
    eng::Object* s = open(220);
    s->get<game::Screen220>()->onPumpkinButton();
    // Throws away the sound of the cut, so that what is left at the end is the ghost's own.
    sounds->take();
    eng::Object* ghost = s->find("PumpkinGhost");
    struct Step {
        float at;
        float x, y;
    };
    // Seconds from the opening frame, then the ghost's place. It bobs between -73 and -26, rises,
    // and is off to the right at 7.5 s.
    const Step steps[] = {
        {0.5f, -213, -73}, {2.5f, -213, -26}, {5, -213, -73}, {6.3f, -213, 70}, {7.5f, 500, 220}};
    int frame = 1;
    for (const auto& step : steps) {
        // Turns the time into a frame number at 60 a second and runs the difference: 0.5 s is
        // frame 30, so 29 more frames after the first, then 150 - 30 = 120 for 2.5 s. Adding a
        // half rounds instead of cutting off.
        g.frames(static_cast<int>(step.at * 60 + 0.5f) - frame);
        frame = static_cast<int>(step.at * 60 + 0.5f);
        EXPECT_NEAR(ghost->localPosition().x, step.x, 2) << step.at;
        EXPECT_NEAR(ghost->localPosition().y, step.y, 2) << step.at;
        // The voice must not come before 6.25 s. Looking at messages without taking them leaves
        // the voice for the check after the loop.
        if (step.at < 6.25f) {
            EXPECT_TRUE(sounds->messages.empty()) << step.at;
        }
    }
    EXPECT_EQ(sounds->take(), Messages{"PlayObakeVoiceSound"});
}

TEST_F(Wall2Screens, InnerGhostDriftsOnlyUntilThePlateGhostIsFound) {
    eng::Object* s = open(220);
    eng::Object* inner = s->find("InnerGhost");
    ASSERT_TRUE(inner->activeSelf());
    // Read one frame after opening, when the fade-in has barely begun.
    EXPECT_LT(inner->get<eng::Image>()->color().a, 0.1f);
    g.frames(90);  // 1.5 s: faded in and moved to its first stop
    EXPECT_NEAR(inner->get<eng::Image>()->color().a, 1, 1e-3);
    EXPECT_NEAR(inner->localPosition().x, 79, 1);
    EXPECT_NEAR(inner->localPosition().y, 145, 1);
    g.frames(60 * 8);  // 9.5 s
    EXPECT_NEAR(inner->localPosition().x, -23, 1);
    EXPECT_NEAR(inner->localPosition().y, 186, 1);
    // 90 + 480 + 150 frames make 720, which is 12 s. The ghost stays an active object here and is
    // faded out by its alpha.
    g.frames(150);  // 12 s: gone again
    EXPECT_LT(inner->get<eng::Image>()->color().a, 1e-3);
    g->scene().destroy(s);
    g.frames(1);

    // The event hides the ghost from the opening frame on, so the drift is not started and then
    // stopped.
    setEvent(Const::Event::kColourPlateGhost);
    EXPECT_FALSE(open(220)->find("InnerGhost")->activeSelf());
}

// ---- colour plate ----

TEST_F(Wall2Screens, ColourPlateOpensOnTheLastSixPressesOnlyWithItsClue) {
    using game::SequenceLock;
    const char *R = "red", *G = "green", *Y = "yellow";
    using Press = const char*;
    struct Case {
        const char* name;
        bool clue;
        std::vector<Press> presses;
        bool opens;
        Messages answers;  // the sounds besides each press's tap
    };
    const char *wrong = "PlayWrongTrySound", *notYet = "PlayNotYetSound", *unlock = "PlayUnlockKeySound";
    // In the longer run the last six presses are wrong after the sixth, seventh and eighth press,
    // yet one wrong sound is expected. The ninth leaves green, red, red, yellow, yellow, green and
    // opens. Five presses get no answer, and the correct code without the clue gets the "not yet"
    // sound instead of the wrong one.
    const Case cases[] = {
        {"right code", true, {G, R, R, Y, Y, G}, true, {unlock}},
        {"right code at the end of a longer run", true, {Y, R, G, G, R, R, Y, Y, G}, true, {wrong, unlock}},
        {"right code without the clue", false, {G, R, R, Y, Y, G}, false, {notYet}},
        {"one off", true, {G, R, Y, Y, Y, G}, false, {wrong}},
        {"too short", true, {R, R, Y, Y, G}, false, {}},
        {"right code then more", true, {G, R, R, Y, Y, G, R}, true, {unlock}},
    };
    for (const auto& c : cases) {
        g.state() = game::GameState{};
        if (c.clue) g.state().hintInfo[Const::Hint::kColourPlateGhost] = Const::HintInfo::kOn;
        eng::Object* s = open(230);
        auto* plate = s->get<SequenceLock>();
        int accepted = 0;
        for (Press p : c.presses) {
            // Read before the press, because the press that opens the plate still counts as
            // accepted. For the seven presses of the last case this gives six taps.
            bool before = plate->opened();
            plate->press(p);
            if (!before) ++accepted;
        }
        EXPECT_EQ(plate->opened(), c.opens) << c.name;
        EXPECT_EQ(picture(s, "Latch"), c.opens ? "screens/230_unlock" : "screens/230_lock") << c.name;
        // Sorts the sounds into two lists and keeps the order within each, so the answers can be
        // compared without the taps between them.
        Messages taps, answers;
        for (const std::string& sound : sounds->take())
            (sound == "PlayButtonTapSound" ? taps : answers).push_back(sound);
        EXPECT_EQ(taps.size(), static_cast<std::size_t>(accepted)) << c.name;
        EXPECT_EQ(answers, c.answers) << c.name;
        EXPECT_TRUE(controller->take().empty()) << c.name;  // solved only when 231 shows
        g->scene().destroy(s);
        g.frames(1);
    }
}

TEST_F(Wall2Screens, ColourButtonsLightForAMomentEachPress) {
    eng::Object* s = open(230);
    auto* plate = s->get<game::SequenceLock>();
    for (const char* b : {"RedButton/Off", "GreenButton/Off", "YellowButton/Off"})
        EXPECT_TRUE(s->find(b)->activeSelf());
    // Both presses fall within one frame, so the second light must not put out the first.
    plate->press("green");
    plate->press("red");
    EXPECT_FALSE(s->find("GreenButton/Off")->activeSelf());
    EXPECT_FALSE(s->find("RedButton/Off")->activeSelf());
    EXPECT_TRUE(s->find("YellowButton/Off")->activeSelf());
    g.frames(6);  // 0.1 s
    EXPECT_TRUE(s->find("GreenButton/Off")->activeSelf());
    EXPECT_TRUE(s->find("RedButton/Off")->activeSelf());
    // The row holds the last six presses, oldest first, with 0 where nothing was pressed yet.
    // Green is 2 and red is 1.
    EXPECT_EQ(plate->presses_, (std::vector<int>{0, 0, 0, 0, 2, 1}));
}

TEST_F(Wall2Screens, PlateBackLeadsToTheOpenedBoxOnlyOnceOpened) {
    // Without the clue the six presses further down would leave the plate shut, and both ways back
    // would lead to 220.
    g.state().hintInfo[Const::Hint::kColourPlateGhost] = Const::HintInfo::kOn;
    eng::Object* s = open(230);
    auto* plate = s->get<game::Screen230>();
    // The same handler is called before and after opening, so the difference in target comes from
    // the lock alone.
    plate->onBackButton();
    EXPECT_EQ(wall->take(), Messages{"OnScreenButton 220"});
    for (const char* p : {"green", "red", "red", "yellow", "yellow", "green"})
        s->get<game::SequenceLock>()->press(p);
    plate->onBackButton();
    EXPECT_EQ(wall->take(), Messages{"OnScreenButton 231"});
    g->scene().destroy(s);
    g.frames(1);
    // Leaving another way forgets the opened plate.
    open(230)->get<game::Screen230>()->onBackButton();
    EXPECT_EQ(wall->take(), Messages{"OnScreenButton 220"});
}

// ---- knocking ghost ----

TEST_F(Wall2Screens, KnockingGhostPlaysOnceAndIsFound) {
    eng::Object* s = open(231);
    eng::Object* ghost = s->find("KnockingGhost");
    EXPECT_TRUE(ghost->activeSelf());
    // No tap is needed: showing 231 already records the ghost and tells the tally.
    EXPECT_EQ(controller->take(), Messages{"SaveEventInfo 10"});
    EXPECT_EQ(tally->take(), Messages{"SetObakeImage"});
    // Frame by frame from the opening frame: the shape at each step's end, and the frame on
    // which each sound comes.
    struct Step {
        float at;
        float y, sx, sy;
    };
    // The ghost widens to double at 0.7 s, springs up and is pressed to 0.6 of its height at 1.0
    // s, is back down by 1.2 s and leaves upwards after 2.5 s.
    const Step steps[] = {{0.5f, -46, 1, 1},       {0.7f, -46, 2, 1}, {0.8f, -46, 1, 1}, {0.9f, 134.2f, 1, 1},
                          {1.0f, 182.2f, 1, 0.6f}, {1.2f, -46, 1, 1}, {2.5f, -46, 1, 1}, {3.1f, 200, 1, 1}};
    std::vector<std::pair<std::string, float>> heard;
    int frame = 1;
    for (const auto& step : steps) {
        // One frame at a time, so each sound can be given the time of its own frame. A longer run
        // would only tell between which two steps it came.
        while (frame < static_cast<int>(step.at * 60 + 0.5f)) {
            g.frames(1);
            ++frame;
            for (const auto& m : sounds->take()) heard.emplace_back(m, frame / 60.f);
        }
        EXPECT_NEAR(ghost->localPosition().y, step.y, 3) << step.at;
        EXPECT_NEAR(ghost->localScale().x, step.sx, 0.05) << step.at;
        EXPECT_NEAR(ghost->localScale().y, step.sy, 0.05) << step.at;
    }
    // Must stop the test here, as the lines below read both entries.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "PlayKnockingWallSound");
    // 0.03 s allows a little under two frames either way.
    EXPECT_NEAR(heard[0].second, 0.9f, 0.03f);
    EXPECT_EQ(heard[1].first, "PlayObakeVoiceSound");
    EXPECT_NEAR(heard[1].second, 2.5f, 0.03f);
    // It ends far to the left, whereas the pumpkin's ghost leaves to the right.
    EXPECT_NEAR(ghost->localPosition().x, -500, 1);
    g->scene().destroy(s);
    g.frames(1);

    // Found: the next visit shows the empty box.
    eng::Object* again = open(231);
    // The recorded event hides the ghost on the second visit, and the checks below show that it is
    // not recorded or counted twice.
    EXPECT_FALSE(again->find("KnockingGhost")->activeSelf());
    EXPECT_TRUE(controller->take().empty());
    EXPECT_TRUE(tally->take().empty());
}

}  // namespace
