// When the main loop draws and wakes: the picture signature sees every visible change and
// nothing else, the pacing sleeps only while the picture stands still, until input or the
// scene's earliest wake, and a frame after a sleep covers it so the timer it woke for fires.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/StopRequest.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "support/EngineFixture.h"

namespace {

using eng::Object;

// The members are public because the cases below reach them through a PictureSignatureTest
// reference. The test bodies belong to derived classes, which could not use protected members that
// way.
class PictureSignatureTest : public ::testing::Test {
public:
    PictureSignatureTest() {
        canvas = te->templates().build(nlohmann::json::parse(R"({
          "name": "Canvas", "components": [{"type": "Canvas"}],
          "children": [
            {"name": "Back", "size": [220, 110], "position": [0, -380, 0],
             "components": [{"type": "Image", "picture": "ui/back"}]},
            {"name": "Label", "size": [600, 100], "position": [0, 200, 0],
             "components": [{"type": "Text", "text": "Hello", "font": "sans"}]}
          ]})"),
                                       nullptr, "test");
        te->scene().create("Camera")->add<eng::Camera>();
        // One frame is run and drawn before any test takes a signature. A picture not drawn yet
        // gives a new signature on every call, so there would be nothing steady to compare with.
        te.frames(1);
        te->render();
        back = te->scene().findPath("/Canvas/Back");
        label = te->scene().findPath("/Canvas/Label");
    }
    // The renderer is passed in because the signature also depends on whether the pictures shown
    // have been drawn.
    std::uint64_t signature() { return te->display().pictureSignature(te->renderer()); }

    testing_support::TestEngine te;
    Object* canvas = nullptr;
    Object* back = nullptr;
    Object* label = nullptr;
};

// Neither five updates without a change nor another draw may alter the signature. If either did, a
// still scene would never let the loop sleep.
TEST_F(PictureSignatureTest, StaysTheSameWhileNothingChanges) {
    std::uint64_t first = signature();
    te.frames(5);
    EXPECT_EQ(signature(), first);
    te->render();
    EXPECT_EQ(signature(), first);
}

// No frame runs between the two calls, yet they must differ: a missing picture has to look like a
// change until a render has made it. After the render two calls agree again.
TEST_F(PictureSignatureTest, APictureNotDrawnYetNeverMatchesUntilItIsDrawn) {
    back->get<eng::Image>()->setPicture("ui/close");
    te.frames(1);
    std::uint64_t before = signature();
    EXPECT_NE(signature(), before);
    te->render();
    std::uint64_t drawn = signature();
    EXPECT_EQ(signature(), drawn);
}

// The undo half shows that the signature follows the present state and not the number of changes
// made. It also puts the scene back for the next case.
TEST_F(PictureSignatureTest, ChangesWithEveryVisibleChangeAndBackWhenUndone) {
    struct Case {
        const char* what;
        std::function<void(PictureSignatureTest&)> change;
        std::function<void(PictureSignatureTest&)> undo;
    };
    const Case cases[] = {
        {"moved",
         [](PictureSignatureTest& t) {
             t.back->setLocalPosition({10, -380, 0});
         },
         [](PictureSignatureTest& t) {
             t.back->setLocalPosition({0, -380, 0});
         }},
        {"scaled",
         [](PictureSignatureTest& t) {
             t.back->setLocalScale({1.2f, 1.2f, 1});
         },
         [](PictureSignatureTest& t) {
             t.back->setLocalScale({1, 1, 1});
         }},
        {"faded",
         [](PictureSignatureTest& t) {
             t.back->get<eng::Image>()->setColor({1, 1, 1, 0.5f});
         },
         [](PictureSignatureTest& t) {
             t.back->get<eng::Image>()->setColor({1, 1, 1, 1});
         }},
        {"hidden", [](PictureSignatureTest& t) { t.back->setActive(false); },
         [](PictureSignatureTest& t) { t.back->setActive(true); }},
        {"other picture", [](PictureSignatureTest& t) { t.back->get<eng::Image>()->setPicture("ui/close"); },
         [](PictureSignatureTest& t) { t.back->get<eng::Image>()->setPicture("ui/back"); }},
        {"other text", [](PictureSignatureTest& t) { t.label->get<eng::Text>()->setText("Hello!"); },
         [](PictureSignatureTest& t) { t.label->get<eng::Text>()->setText("Hello"); }},
    };
    // Nothing is rendered after this point. The pictures of the original state were drawn by the
    // constructor, so the signature can return to this value once a change is undone.
    std::uint64_t original = signature();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        te.frames(1);
        EXPECT_NE(signature(), original);
        c.undo(*this);
        te.frames(1);
        EXPECT_EQ(signature(), original);
    }
}

TEST(FramePacing, DrawsChangedFramesAndSleepsUntilTheNextWakeWhenStill) {
    // The inputs are, in order: the picture changed, the window was exposed, tweens run, and the
    // seconds until the next wake, where a negative number means none is due.
    struct Case {
        const char* what;
        eng::PaceInput in;
        bool draw;
        int waitMs;
    };
    // A timed wait is the whole milliseconds plus one, so the loop wakes just after the due time
    // and not before it: 0.03 s gives 31 and 0.004 s gives 5. A wake due now stays 0. While tweens
    // run the shorter of the two waits wins, and a far wake is cut to kLongestWaitMs.
    const Case cases[] = {
        {"changed picture", {true, false, false, -1}, true, 0},
        {"exposed window", {false, true, false, 2.f}, true, 0},
        {"still, nothing due", {false, false, false, -1}, false, eng::kWaitForInput},
        {"still, a wake in 30 ms", {false, false, false, 0.03f}, false, 31},
        {"still, a wake due now", {false, false, false, 0}, false, 0},
        {"still, a wake in 5 s", {false, false, false, 5.f}, false, 5001},
        {"still while tweens run", {false, false, true, -1}, false, eng::kTweenWaitMs},
        {"tweens run, a wake due sooner", {false, false, true, 0.004f}, false, 5},
        {"tweens run, a wake due later", {false, false, true, 2.f}, false, eng::kTweenWaitMs},
        {"a wake in years", {false, false, false, 1e30f}, false, eng::kLongestWaitMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::PaceDecision d = eng::pace(c.in);
        EXPECT_EQ(d.draw, c.draw);
        EXPECT_EQ(d.waitMs, c.waitMs);
    }
}

/// A countdown of its own in update(): fires once when `length` seconds have run.
class Countdown final : public eng::Behaviour<Countdown> {
public:
    static constexpr const char* kTypeName = "Countdown";
    float length = 0;
    int fired = 0;
    float firedInStep = 0;  // the step of the frame it fired in
    // Must agree with update(): the wake is told from the same length and elapsed time that decide
    // when it fires. Once it has fired it asks for no more frames.
    float nextWakeIn() const override { return fired ? eng::kNoWake : eng::wakeAfter(length, elapsed_); }

protected:
    void update(float dt) override {
        elapsed_ += dt;
        // Time that lands exactly on the length fires. The first test keeps it to one shot,
        // although elapsed_ goes on growing.
        if (fired || elapsed_ < length) return;
        ++fired;
        // Kept so that a test can tell a timer that fired in a short frame from one that fired in
        // a step covering the whole sleep.
        firedInStep = dt;
    }

private:
    float elapsed_ = 0;
};

/// Looks at something every frame and says nothing of when it next needs one.
class Poller final : public eng::Behaviour<Poller> {
public:
    static constexpr const char* kTypeName = "Poller";
    int polls = 0;

protected:
    // Overrides update() but not nextWakeIn(), so the pacing can't know when it may be skipped and
    // answers with a wait of 0.
    void update(float) override { ++polls; }
};

/// Neither updates nor keeps time.
class Inert final : public eng::Behaviour<Inert> {
public:
    static constexpr const char* kTypeName = "Inert";
};

/// The pacing after still frames of a scene, as the main loop asks it. Two frames: a fixed-rate
/// step runs too, so components without updates of their own have learned so.
eng::PaceDecision stillFrame(testing_support::TestEngine& te) {
    te.frames(2);
    // Both flags are false, so the answer depends on the scene alone and not on a changed picture
    // or an exposed window.
    return eng::paceFrame(*te, false, false);
}

// The expected waits count the two frames that stillFrame runs, 1/60 s each. A timer of 0.3 s has
// 266.67 ms left, which becomes 266 + 1 = 267; in the same way 0.5 s gives 467 and 0.25 s gives
// 217.
TEST(FramePacing, AStillSceneWaitsForInputOrItsEarliestWake) {
    struct Case {
        const char* what;
        std::function<void(testing_support::TestEngine&)> setUp;
        int waitMs;
    };
    auto countdown = [](float seconds) {
        // The seconds are captured by value because the returned function runs after this call has
        // ended.
        return [seconds](testing_support::TestEngine& te) {
            te->scene().create("Timer")->add<Countdown>()->length = seconds;
        };
    };
    const Case cases[] = {
        {"nothing but objects that keep no time",
         [](testing_support::TestEngine& te) { te->scene().create("Still")->add<Inert>(); },
         eng::kWaitForInput},
        {"a component's own timer", countdown(0.3f), 267},  // 0.3 s less the frames already run
        {"the sooner of two timers",
         [&](testing_support::TestEngine& te) {
             countdown(2.f)(te);
             countdown(0.5f)(te);
         },
         467},
        {"a timer on an inactive object",
         [&](testing_support::TestEngine& te) {
             countdown(0.3f)(te);
             // An inactive object's timer stands still, so its wake must not count. Otherwise the
             // loop would wake again and again for a timer that never gets there.
             te->scene().findPath("/Timer")->setActive(false);
         },
         eng::kWaitForInput},
        {"a delayed step",
         [](testing_support::TestEngine& te) {
             te->scene().create("Later")->add<Inert>()->after(0.25f, [] {});
         },
         217},
        {"a running tween",
         [](testing_support::TestEngine& te) { eng::moveX(*te->scene().create("Moving"), 100, 1); },
         eng::kTweenWaitMs},
        {"a component that polls",
         [](testing_support::TestEngine& te) { te->scene().create("Looks")->add<Poller>(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestEngine te;
        c.setUp(te);
        EXPECT_EQ(stillFrame(te).waitMs, c.waitMs);
    }
}

// Each case goes through three states: asleep until input, awake at once because something
// arrived, and asleep again after two frames have dealt with it.
TEST(FramePacing, WhatArrivesBetweenFramesGetsTheNextOne) {
    struct Case {
        const char* what;
        std::function<void(testing_support::TestEngine&)> arrive;
    };
    const Case cases[] = {
        {"a component not started yet",
         [](testing_support::TestEngine& te) { te->scene().create("New")->add<Inert>(); }},
        {"an answer a worker posted", [](testing_support::TestEngine& te) { te->mainThread().post([] {}); }},
        {"the clipboard's text", [](testing_support::TestEngine& te) { te->textEntry().paste([](auto) {}); }},
        {"the answer to keeping the storage",
         [](testing_support::TestEngine& te) {
             // The cast is to a reference, so an engine set up with another kind of storage
             // keeping makes it throw std::bad_cast instead of giving null.
             auto& keeping = dynamic_cast<eng::RecordingStoragePersistence&>(te->storageKeeping());
             keeping.ask([](bool) {});
             keeping.reply(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestEngine te;
        EXPECT_EQ(stillFrame(te).waitMs, eng::kWaitForInput);
        c.arrive(te);
        // Asked without running a frame first, since a frame would take up what has just arrived
        // and the wait would no longer be 0.
        EXPECT_EQ(eng::paceFrame(*te, false, false).waitMs, 0);
        EXPECT_EQ(stillFrame(te).waitMs, eng::kWaitForInput);
    }
}

// The sleep made up is the shorter of the elapsed time and the wait, less one wake step and never
// below 0. After 1.2 s of a 3,001 ms wait it is 1.2 - kWake, which leaves a step of kWake. After a
// 5 s stall only 3.001 - kWake is made up, and the rest is cut to the longest step.
TEST(FramePacing, AWakeMakesUpTheSleepFirstButNoStall) {
    struct Case {
        const char* what;
        float elapsed;
        eng::PaceDecision last;
        float madeUp;
        float step;
    };
    constexpr float kWake = eng::kWakeStepSeconds;
    const Case cases[] = {
        {"a frame after a drawn one", 0.017f, {true, 0}, 0, 0.017f},
        {"a stall after a drawn frame", 0.5f, {true, 0}, 0, eng::kLongestStepSeconds},
        {"a frame while tweens run", 0.02f, {false, eng::kTweenWaitMs}, 0, 0.02f},
        {"the end of a sleep until a wake", 3.0015f, {false, 3001}, 3.001f - kWake, kWake + 0.0005f},
        {"input before the wake", 1.2f, {false, 3001}, 1.2f - kWake, kWake},
        {"a stall past the wake", 5.f, {false, 3001}, 3.001f - kWake, eng::kLongestStepSeconds},
        {"input after a sleep with nothing due", 30.f, {false, eng::kWaitForInput}, 30.f - kWake, kWake},
        {"input a moment after the loop fell asleep", 0.01f, {false, eng::kWaitForInput}, 0, 0.01f},
        {"nothing due for longer than the longest wait",
         1e5f,
         {false, eng::kWaitForInput},
         eng::kLongestWaitMs / 1000.f - kWake,
         eng::kLongestStepSeconds},
        {"a clock that went back", -0.2f, {true, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestEngine te;
        const float before = te->time();
        const float madeUp = eng::makeUpSleep(*te, c.elapsed, c.last);
        EXPECT_NEAR(madeUp, c.madeUp, 1e-4f);
        // The engine's own clock must have moved by the same amount that was returned, or the
        // caller would take away time that never ran.
        EXPECT_NEAR(te->time() - before, c.madeUp, 1e-3f);
        // What remains goes through frameStep(), which keeps the step between 0 and
        // kLongestStepSeconds, so a clock that went back gives 0.
        EXPECT_NEAR(eng::frameStep(c.elapsed - madeUp), c.step, 1e-4f);
    }
}

// For 0.3 s the two frames leave a wait of 267 ms. With the 2 ms delay the timer has seen about
// 0.302 s after the last frame, but less than 0.3 s while the sleep is made up, so it fires in
// that frame and not before.
TEST(FramePacing, ATimerFiresInTheFrameItsWakeBrings) {
    for (float seconds : {0.05f, 0.3f, 1.f, 2.5f, 40.f}) {
        SCOPED_TRACE(seconds);
        testing_support::TestEngine te;
        auto* timer = te->scene().create("Timer")->add<Countdown>();
        timer->length = seconds;
        eng::PaceDecision sleep = stillFrame(te);
        ASSERT_GT(sleep.waitMs, 0);
        // The loop wakes when its wait ends, a moment late as timers do.
        const float elapsed = static_cast<float>(sleep.waitMs) / 1000.f + 0.002f;
        const float madeUp = eng::makeUpSleep(*te, elapsed, sleep);
        EXPECT_EQ(timer->fired, 0) << "fired while the sleep was made up";
        te->frame(eng::frameStep(elapsed - madeUp));
        EXPECT_EQ(timer->fired, 1);
        // In a frame as long as the display's, so what it starts starts then.
        EXPECT_LT(timer->firedInStep, eng::kWakeStepSeconds + 0.003f);
        EXPECT_EQ(eng::paceFrame(*te, false, false).waitMs, eng::kWaitForInput);
    }
}

TEST(FramePacing, WhatATouchStartsAfterASleepStartsThen) {
    testing_support::TestEngine te;
    te->scene().create("Timer")->add<Countdown>()->length = 40;
    Object* door = te->scene().create("Door");
    eng::PaceDecision sleep = stillFrame(te);
    // Makes sure that the touch at ten seconds falls inside the sleep; about 39.97 s of the timer
    // are left here.
    ASSERT_GT(sleep.waitMs, 30'000);
    // Ten seconds into the sleep a touch opens the door over one second.
    const float madeUp = eng::makeUpSleep(*te, 10, sleep);
    // The move starts after the sleep has been made up and before the frame, the order a touch
    // would bring. Its first step is then the short frame alone, so the door is barely open and
    // its tween still runs.
    eng::moveX(*door, 100, 1);
    te->frame(eng::frameStep(10 - madeUp));
    EXPECT_GT(door->localPosition().x, 0);
    EXPECT_LT(door->localPosition().x, 10) << "the door's first frame covered the sleep";
    EXPECT_GT(te->tweens().activeCount(), 0u);
}

// Four polls are two calls of stillFrame at two frames each, so no update was skipped. The
// component goes with its object, and the poller pointer must not be used after destroy().
TEST(FramePacing, APollerIsAskedEveryFrameUntilItIsGone) {
    testing_support::TestEngine te;
    Object* o = te->scene().create("Looks");
    auto* poller = o->add<Poller>();
    EXPECT_EQ(stillFrame(te).waitMs, 0);
    EXPECT_EQ(stillFrame(te).waitMs, 0);
    EXPECT_EQ(poller->polls, 4);
    te->scene().destroy(o);
    EXPECT_EQ(stillFrame(te).waitMs, eng::kWaitForInput);
}

// Each case waits on this thread while another one acts. A stop request ends the wait without an
// event, so it gives the same false as a wait that ran out.
TEST(FramePacing, TheNativeWaitEndsWithInputOrAStopRequest) {
    struct Case {
        const char* what;
        int waitMs;
        std::function<void()> meanwhile;  // from another thread, a moment after the wait began
        bool eventTaken;
    };
    // SDL allows events to be pushed from any thread and copies them into its queue, so the local
    // event may go out of scope at once.
    auto push = [] {
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    };
    const Case cases[] = {
        {"input while waiting for input", eng::kWaitForInput, push, true},
        {"input before a timed wait ends", 60'000, push, true},
        {"a stop request while waiting for input", eng::kWaitForInput, [] { eng::requestStop(SIGTERM); },
         false},
        {"a timed wait with nothing", 30, [] {}, false},
    };
    testing_support::TestEngine te;  // SDL's events
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Events left over, from the window for instance, would end the wait at once and be taken
        // for the one the case pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        std::atomic<bool> done{false};
        std::thread other([&] {
            // Gives the main thread time to enter the wait first. The 30 ms case is over before
            // this pause ends.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            c.meanwhile();
            // A wait that never ends fails the case instead of hanging the test.
            for (int i = 0; i < 500 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!done) eng::requestStop(SIGTERM);
        });
        SDL_Event e{};
        const bool taken = eng::waitForEvent(e, c.waitMs);
        // Set before the join, so the other thread leaves its loop within about 10 ms. Otherwise
        // it would go on for 5 s and then request a stop.
        done = true;
        other.join();
        EXPECT_EQ(taken, c.eventTaken);
        if (taken) {
            EXPECT_EQ(e.type, SDL_USEREVENT);
        }
        // Comes after the join because the other thread can request a stop until then. A request
        // left standing would end the next case's wait too early.
        eng::clearStopRequest();
    }
}

/// Schedules delayed steps for the timer test.
class Stepper final : public eng::Behaviour<Stepper> {
public:
    static constexpr const char* kTypeName = "Stepper";
    static void handlers(eng::HandlerTable<Stepper>&) {}
};

TEST(SceneTimers, NextDelayInCountsDownToTheEarliestPendingStep) {
    testing_support::TestEngine te;
    // A negative result means that no step is pending, the same sign the pacing uses for no wake.
    EXPECT_LT(te->scene().nextDelayIn(), 0);
    Object* o = te->scene().create("Timers");
    auto* s = o->add<Stepper>();
    int ran = 0;
    s->after(0.5f, [&] { ++ran; });
    auto late = s->after(0.2f, [&] { ++ran; });
    // The cancelled step was the earlier one, so 0.5 s below shows that it no longer counts, and
    // the single run at the end shows that it never ran.
    late.cancel();
    EXPECT_FLOAT_EQ(te->scene().nextDelayIn(), 0.5f);
    // Three steps of 0.1 s leave 0.2 s of the 0.5 s. Three more reach 0.6 s in all, past the due
    // time, so the step has run and nothing is pending.
    te.frames(3, 0.1f);
    EXPECT_NEAR(te->scene().nextDelayIn(), 0.2f, 1e-4f);
    te.frames(3, 0.1f);
    EXPECT_EQ(ran, 1);
    EXPECT_LT(te->scene().nextDelayIn(), 0);
}

}  // namespace
