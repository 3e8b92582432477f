// The screens of the bookshelf wall: the blinking cat, the trembling book, the five-wheel lock
// of the compartment and the box's left/right dial, built from their real templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Graphics.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/screens/Screen100.h"
#include "game/screens/Screen140.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using testing_support::GameEngine;
using testing_support::MessageRecorder;
using Messages = std::vector<std::string>;

// Fixture for the bookshelf-wall screens. It instantiates a screen's template directly under a
// holder object and has plain recorders in place of the sound, game and UI controllers. A recorded
// save request does not change the state, so a test that needs its effect sets the event itself.
// The game state outlives a closed screen, which lets tests reopen one and see what was kept.
class WallOneTest : public ::testing::Test {
protected:
    WallOneTest() {
        sounds = g.recorder("AudioMixerController");
        controller = g.recorder("GameController");
        ui = g.recorder("UIController");
        holder = g->scene().create("Screens");
    }
    // Holds one screen at a time: the pointer is overwritten, so close() has to come before the
    // next open(). State the screen reads on opening must be set before the call, as one frame
    // already runs here.
    eng::Object* open(int n) {
        screen = g->scene().instantiate("screens/" + std::to_string(n), holder);
        g.frames(1);
        return screen;
    }
    // Leaves the pointer null, so at() and picture() must not be used until the next open().
    // Object pointers taken from the old screen are stale as well.
    void close() {
        g->scene().destroy(screen);
        g.frames(1);
        screen = nullptr;
    }
    eng::Object* at(const std::string& path) const { return screen->find(path); }
    std::string picture(const std::string& path) const { return at(path)->get<eng::Image>()->picture(); }
    /// Advances game time to `t` seconds after `from`, in small frames.
    float runTo(float from, float t) {
        // Stopping within half a step of the target keeps rounding from adding or losing a frame:
        // from 0 to 1.0 takes 100 frames. The steps must stay small, since the blinking handles
        // one toggle per frame. The returned time is passed into the next call, so the samples
        // share one running clock.
        while (from + 0.005f < t) {
            g.frames(1, 0.01f);
            from += 0.01f;
        }
        return from;
    }
    // The index is not checked here, so it must be a valid item number. The value goes straight
    // into the state without any message.
    void setItem(int item, int state) { g.state().itemInfo[static_cast<std::size_t>(item)] = state; }
    void setEvent(int e) { g.state().eventInfo[static_cast<std::size_t>(e)] = Const::EventInfo::kOn; }

    GameEngine g;
    MessageRecorder* sounds;
    MessageRecorder* controller;
    MessageRecorder* ui;
    eng::Object* holder;
    eng::Object* screen = nullptr;
};

// ---- the cat's eyes on 100 and 110

TEST_F(WallOneTest, CatsEyesCloseForTheFourBlinksOfEachCycle) {
    struct Sample {
        float t;
        bool open;
    };
    // Seconds after the screen opened; the cycle restarts at 15.7 s.
    const Sample samples[] = {
        {1.0f, true},  {2.95f, true},  {3.1f, false},  {3.25f, true},  {9.45f, true},  {9.6f, false},
        {9.75f, true}, {14.95f, true}, {15.1f, false}, {15.35f, true}, {15.6f, false}, {15.8f, true},
        {18.6f, true}, {18.8f, false}, {18.95f, true}, {25.3f, false}, {31.3f, false}, {31.5f, true},
    };
    // Both screens follow the same blink timetable, so one table serves them.
    for (int n : {100, 110}) {
        open(n);
        float t = 0;
        // The samples have to stay in rising order, because runTo() only moves forward. Those past
        // 15.7 s check the second cycle: 18.8 s is 3.1 s into it and 25.3 s is 9.6 s into it, both
        // shut just as in the first.
        for (const auto& s : samples) {
            t = runTo(t, s.t);
            EXPECT_EQ(at("NekoNoMe")->activeSelf(), s.open) << "screen " << n << " at " << s.t;
        }
        close();
    }
}

TEST_F(WallOneTest, ALongFrameTogglesTheEyesOnlyOnce) {
    open(100);
    auto* blink = screen->get<game::Screen100>();
    // Ten seconds in one frame pass several toggle times at once, but just the first is carried
    // out. The index moves by one, and the eyes stay shut until the next frame.
    g.frames(1, 10.0f);
    EXPECT_FALSE(at("NekoNoMe")->activeSelf());
    EXPECT_EQ(blink->nextIndex_, 1);
    g.frames(1, 0.01f);  // 3.2 s passed long ago: the next toggle comes now, one at a time
    EXPECT_TRUE(at("NekoNoMe")->activeSelf());
    EXPECT_EQ(blink->nextIndex_, 2);
}

// ---- the trembling book on 120

TEST_F(WallOneTest, TheBookShakesAndOpensTheGhostPictureBookUntilItsGhostIsFound) {
    open(120);
    eng::Object* book = at("Book");
    // Taken right after opening, while the book is still, since its first shake is a second away.
    // It is compared exactly later on, so after a shake the book has to return to precisely this
    // height.
    const eng::Vec3 rest = book->localPosition();
    // Only the length of the window counts: time runs on from the previous call, so the windows
    // below must follow one another without gaps. It captures by reference and therefore follows
    // the book pointer when that is set again after reopening. Sideways movement fails in any
    // frame.
    auto movesWithin = [&](float from, float to) {
        bool moved = false;
        for (float t = from; t < to; t += 0.02f) {
            g.frames(1, 0.02f);
            moved = moved || book->localPosition().y != rest.y;
            EXPECT_EQ(book->localPosition().x, rest.x);
        }
        return moved;
    };
    EXPECT_FALSE(movesWithin(0, 0.9f));    // the first shake waits a second
    EXPECT_TRUE(movesWithin(0.9f, 3.1f));  // then trembles for two
    EXPECT_FALSE(movesWithin(3.1f, 4.9f));
    EXPECT_TRUE(movesWithin(4.9f, 6.0f));  // and again every five seconds
    screen->sendMessage("OnBookButton");
    EXPECT_EQ(ui->take(), Messages{"DispZoomObakeBookBoard"});

    // Set before the screen is opened again, so the new one starts with the ghost already found.
    setEvent(Const::Event::kPictureBookGhost);
    close();
    open(120);
    // The old book went with the closed screen, so the pointer has to be fetched again before the
    // lambda uses it. The rest position still serves, as the new book comes from the same
    // template.
    book = at("Book");
    EXPECT_FALSE(movesWithin(0, 12.0f));
    screen->sendMessage("OnBookButton");
    EXPECT_TRUE(ui->take().empty());
}

// ---- the trembling book on 110

TEST_F(WallOneTest, OnTheShelfTheRedBookTremblesALittleUntilItsGhostIsFound) {
    struct Case {
        bool ghostFound;
        bool trembles;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.ghostFound ? "ghost found" : "ghost still in the book");
        // Clears the flags so that each case depends on its own ghost setting alone.
        g.state().eventInfo.fill(0);
        if (c.ghostFound) setEvent(Const::Event::kPictureBookGhost);
        open(110);
        eng::Object* book = at("Book");
        const eng::Vec3 rest = book->localPosition();
        // The loop keeps the largest distance from rest and counts the moments the book leaves
        // rest. The distance tells whether it trembles at all and bounds how far; the count shows
        // that it starts again.
        float farthest = 0;
        int shakes = 0;
        bool wasAtRest = true;
        for (float t = 0; t < 6.5f; t += 0.02f) {
            g.frames(1, 0.02f);
            const float off = std::abs(book->localPosition().y - rest.y);
            EXPECT_EQ(book->localPosition().x, rest.x);
            farthest = std::max(farthest, off);
            if (off > 0 && wasAtRest) ++shakes;
            wasAtRest = off == 0;
        }
        EXPECT_EQ(farthest > 0, c.trembles);
        // Checked in both cases: a still book has a distance of 0 and passes as well.
        EXPECT_LE(farthest, 8.f) << "a small shake: the book stays on its shelf";
        if (c.trembles) {
            EXPECT_GE(shakes, 2) << "a second after opening and again a few seconds later";
        }
        close();
    }
}

// ---- the five-wheel lock on 130

TEST_F(WallOneTest, WheelsTurnCheckTheCodeAndKeepTheirPositions) {
    struct Case {
        const char* start;
        int wheel;  // 1..5
        const char* after;
        bool opens;
    };
    // The code is 30625, and the last three rows reach it by turning a different wheel. A wheel at
    // 9 wraps to 0 without touching its neighbour: "90000" becomes "00000" and "30629" becomes
    // "30620".
    const Case cases[] = {
        {"00000", 1, "10000", false}, {"90000", 1, "00000", false}, {"30629", 5, "30620", false},
        {"29625", 1, "39625", false}, {"30624", 5, "30625", true},  {"20625", 1, "30625", true},
        {"30525", 3, "30625", true},
    };
    for (const auto& c : cases) {
        g.state().eventInfo.fill(0);
        // The digits must be in the state before opening, because the wheels take their start from
        // them.
        g.state().bookshelfLockDigits = c.start;
        open(130);
        // Throws away whatever opening the screen sent, so the lists below hold the messages of
        // the single turn.
        sounds->take();
        controller->take();
        screen->sendMessage("OnButton" + std::to_string(c.wheel));
        std::string shown;
        for (int k = 1; k <= 5; ++k)
            shown += at("Lock/Wheel" + std::to_string(k) + "/Text")->get<eng::Text>()->text();
        EXPECT_EQ(shown, c.after) << c.start << " wheel " << c.wheel;
        const Messages tapOnly{"PlayButtonTapSound"};
        const Messages tapAndUnlock{"PlayButtonTapSound", "PlayUnlockKeySound"};
        EXPECT_EQ(sounds->take(), c.opens ? tapAndUnlock : tapOnly) << c.start;
        EXPECT_EQ(controller->take(), c.opens ? Messages{"SaveEventInfo 3"} : Messages()) << c.start;
        EXPECT_EQ(picture("Lock"), c.opens ? "screens/130_lock_open" : "screens/130_lock") << c.start;
        close();
        // Compared after the screen is closed: the digits that remain in the state have to equal
        // those the wheels showed.
        EXPECT_EQ(g.state().bookshelfLockDigits, c.after);
    }
}

// The lower half of each wheel turns it back, as on the other number locks.
TEST_F(WallOneTest, LowerHalvesTurnTheirWheelBack) {
    struct Case {
        const char* start;
        const char* button;
        const char* after;
        bool opens;
    };
    // Turning back from 0 gives 9 without borrowing from another wheel. The last row starts on the
    // code itself and turns away from it: being there on opening does not unlock anything, and
    // 30525 must not either.
    const Case cases[] = {
        {"00000", "Lock/Wheel1/Lower", "90000", false},
        {"30626", "Lock/Wheel5/Lower", "30625", true},
        {"31625", "Lock/Wheel2/Lower", "30625", true},
        {"30625", "Lock/Wheel3/Lower", "30525", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.button);
        g.state().eventInfo.fill(0);
        g.state().bookshelfLockDigits = c.start;
        open(130);
        controller->take();
        // Goes through the button itself rather than a message to the screen, so the wiring of the
        // lower halves in the template is covered too.
        at(c.button)->get<eng::Button>()->click();
        std::string shown;
        for (int k = 1; k <= 5; ++k)
            shown += at("Lock/Wheel" + std::to_string(k) + "/Text")->get<eng::Text>()->text();
        EXPECT_EQ(shown, c.after);
        EXPECT_EQ(controller->take(), c.opens ? Messages{"SaveEventInfo 3"} : Messages());
        close();
    }
}

TEST_F(WallOneTest, AnOpenedLockIgnoresFurtherTurns) {
    g.state().bookshelfLockDigits = "30624";
    open(130);
    screen->sendMessage("OnButton5");
    setEvent(Const::Event::kBookshelfLock);  // what the game controller does on saveEventInfo
    sounds->take();
    controller->take();
    // One turn of each wheel: with the event on, all of them must be ignored without a sound or a
    // request, and the digits must still read 30625 after closing.
    for (int k = 1; k <= 5; ++k) screen->sendMessage("OnButton" + std::to_string(k));
    EXPECT_TRUE(sounds->take().empty());
    EXPECT_TRUE(controller->take().empty());
    close();
    EXPECT_EQ(g.state().bookshelfLockDigits, "30625");
}

TEST_F(WallOneTest, ReopenedLockShowsTheDigitsItWasLeftAt) {
    g.state().bookshelfLockDigits = "00000";
    open(130);
    // Two turns of wheel 2 and one of wheel 4 make "02010". Wheel 1 is checked as one that was not
    // touched.
    for (const char* b : {"OnButton2", "OnButton2", "OnButton4"}) screen->sendMessage(b);
    close();
    open(130);
    EXPECT_EQ(at("Lock/Wheel2/Text")->get<eng::Text>()->text(), "2");
    EXPECT_EQ(at("Lock/Wheel4/Text")->get<eng::Text>()->text(), "1");
    EXPECT_EQ(at("Lock/Wheel1/Text")->get<eng::Text>()->text(), "0");
}

// ---- the dial lock on 140

class DialTest : public WallOneTest {
protected:
    // Gives both memo halves the same state. The dial does not turn without them, so tests that
    // expect movement call this before turning.
    void holdMemos(int state = Const::ItemInfo::kGetItem) {
        setItem(Const::Item::kMemoFirstHalf, state);
        setItem(Const::Item::kMemoSecondHalf, state);
    }
    // One character is one notch: 'L' turns left and any other character turns right.
    void turn(const std::string& taps) {
        for (char c : taps) screen->sendMessage(c == 'L' ? "OnLeftButton" : "OnRightButton");
    }
    /// The guide marks as "10000": lit ones show the on colour at full size.
    std::string marks() const {
        auto* dial = screen->get<game::Screen140>();
        std::string out;
        for (int i = 1; i <= 5; ++i) {
            eng::Object* m = at("GuideObj/CheckImage" + std::to_string(i));
            // The colour decides whether a mark counts as lit, and the size has to agree with it.
            // An unlit mark must have exactly the off colour, so a colour in between fails too.
            bool lit = m->get<eng::Image>()->color() == dial->guideColorOn_;
            EXPECT_EQ(m->localScale().x, lit ? 1.0f : 0.6f) << i;
            if (!lit) {
                EXPECT_EQ(m->get<eng::Image>()->color(), dial->guideColorOff_) << i;
            }
            out += lit ? '1' : '0';
        }
        return out;
    }
    static std::string n(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }
};

TEST_F(DialTest, WithoutBothMemoHalvesTurnsOnlySayNotYet) {
    // Zero stands for holding neither half; the other two values are item numbers, each held
    // alone.
    for (int held : {0, Const::Item::kMemoFirstHalf, Const::Item::kMemoSecondHalf}) {
        g.state().itemInfo.fill(0);
        if (held) setItem(held, Const::ItemInfo::kGetItem);
        open(140);
        sounds->take();
        // This is the full solution, so nothing but the missing memo keeps the box shut. It has 3
        // + 7 + 4 + 3 + 4 = 21 notches, and each one must answer with the not-yet sound.
        turn("RRR" + n('L', 7) + n('L', 4) + "RRR" + "LLLL");
        EXPECT_EQ(sounds->take(), Messages(21, "PlayNotYetSound")) << held;
        EXPECT_EQ(picture("Dial"), "screens/140_dial0") << held;
        EXPECT_EQ(marks(), "00000") << held;
        EXPECT_TRUE(controller->take().empty()) << held;
        close();
    }
}

TEST_F(DialTest, GuideMarksFollowTheCombination) {
    struct Case {
        std::string taps;
        std::string marks;
        int dial;
    };
    // The dial has ten positions and wraps. Seven notches left from 3 pass 2, 1, 0, 9, 8, 7 and
    // stop at 6, which records the second entry.
    const std::string r3l6 = "RRR" + n('L', 7);
    // The whole combination is right to 3, left to 6, on left to 2, right to 5, left to 1. A mark
    // stays lit while the dial is on its way to the next entry; passing a recorded number or
    // turning back too soon clears them all. "L" plus four rights goes 0, 9, 0, 1, 2, 3 and so
    // still records the 3.
    const Case cases[] = {
        {"RRR", "10000", 3},
        {"RRRR", "00000", 4},              // overshooting the recorded 3 starts over
        {"RRRR" + n('R', 9), "10000", 3},  // turning on round to 3 records it again
        {"L" + n('R', 4), "10000", 3},     // starting left does no harm
        {r3l6, "11000", 6},
        {r3l6 + "L", "11000", 5},    // on the way to 2
        {r3l6 + "R", "00000", 7},    // back right before 2: all cleared
        {r3l6 + "RRR", "00000", 9},  // ...and that tap itself recorded nothing
        {r3l6 + "LLLL", "11100", 2},
        {r3l6 + "LLLLL", "00000", 1},  // one past 2
        {r3l6 + "LLLL" + "RRR", "11110", 5},
        {r3l6 + "LLLL" + "RRRR", "00000", 6},
        {r3l6 + "LLLL" + "RRR" + "LLLL", "11111", 1},
    };
    holdMemos();
    for (const auto& c : cases) {
        // A new screen for each case, since the expected positions count from a dial at 0 with no
        // marks lit.
        open(140);
        turn(c.taps);
        EXPECT_EQ(marks(), c.marks) << c.taps;
        EXPECT_EQ(picture("Dial"), "screens/140_dial" + std::to_string(c.dial)) << c.taps;
        close();
    }
}

TEST_F(DialTest, SolvingOpensTheBoxAndUsesUpTheMemos) {
    // Used-up memos still count as found.
    for (int state : {Const::ItemInfo::kGetItem, Const::ItemInfo::kDeleteItem}) {
        g.state().eventInfo.fill(0);
        holdMemos(state);
        open(140);
        controller->take();
        // Stops one notch short: after 5, three lefts reach 2, and the last entry is 1. Until then
        // neither a request nor the open picture may appear.
        turn("RRR" + n('L', 7) + n('L', 4) + "RRR" + "LLL");
        EXPECT_TRUE(controller->take().empty());
        EXPECT_EQ(picture("Lock"), "screens/140_lock");
        sounds->take();
        turn("L");
        EXPECT_EQ(sounds->take(), (Messages{"PlayButtonTapSound", "PlayUnlockKeySound"}));
        EXPECT_EQ(controller->take(),
                  (Messages{"SaveEventInfo 7", "DeleteItem 2", "DeleteItem 3", "DeleteItem 4"}));
        EXPECT_EQ(picture("Lock"), "screens/140_lock_open");
        // The recorder just notes the save request, so the event is switched on by hand. From then
        // on turns must be silent and the five marks must stay lit.
        setEvent(Const::Event::kMemoDialLock);
        turn("RL");
        EXPECT_TRUE(sounds->take().empty());
        EXPECT_EQ(marks(), "11111");
        close();
    }
}

TEST_F(DialTest, EachTurnLogsTheEntries) {
    holdMemos();
    open(140);
    // Remembers the serial of the newest log line, or 0 for an empty log, so that since() returns
    // just the lines written by the turns below.
    std::size_t before = g.log.recent(1).empty() ? 0 : g.log.recent(1).back().serial;
    turn("RRR" + n('L', 7));
    auto lines = g.log.since(before);
    ASSERT_FALSE(lines.empty());
    // The first notch has not reached an entry yet, so all five places read 0. By the last one 3
    // and 6 are recorded, each written with the direction it was turned in.
    EXPECT_EQ(lines.front().text, "ango = 0 0 0 0 0");
    EXPECT_EQ(lines.back().text, "ango = R3 L6 0 0 0");
}

}  // namespace
