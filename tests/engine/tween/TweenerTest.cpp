/*
 * Checks a single tween from creation to kill: easing, start capture, delay, loop types, callback
 * order and what its handle may do at each stage. The tests make a tween on the fixture's values,
 * advance time with run() or one big log.step(), then compare the value and the recorded events.
 * Time should go through the log, because run() measures against its clock and events are stamped
 * with it. Values in mid-flight are compared with a tolerance, while ends are compared exactly,
 * since a finished tween must land on its end value without rounding error.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace eng {
namespace {

using tweentest::Animated;
using tweentest::EventLog;

constexpr float kFrame = 1.f / 60;

class TweenerTest : public ::testing::Test {
protected:
    // Steps at 1/60 s until `seconds` more have passed.
    void run(float seconds) {
        // Measured from the current clock, so successive calls add up. The clock is a sum of
        // rounded floats; the 1e-4 margin keeps a sum just short of the target from costing an
        // extra frame. run(0.5f) is 30 steps, and zero or less does nothing.
        const float until = log.clock + seconds;
        while (log.clock < until - 1e-4f) log.step(tweens, kFrame);
    }

    TweenManager tweens;
    Animated a;
    EventLog log;
};

// Default ease OutQuad, 1 - (1 - t)^2: a quarter in 4.375, halfway 7.5, then exactly the end.
TEST_F(TweenerTest, DefaultEaseIsOutQuadAndLandsExactlyOnTheEnd) {
    a.x = 0;
    tweens.to(a.getX(), a.setX(), 10, 2);
    run(0.5f);
    EXPECT_NEAR(a.x, 4.375f, 1e-3f);
    run(0.5f);
    EXPECT_NEAR(a.x, 7.5f, 1e-3f);
    // Brings the total to 2.1 s, past the 2 s duration, so the last write is the end value itself.
    run(1.1f);
    EXPECT_EQ(a.x, 10.f);
}

// Starts and ends picked so that start + (end - start) is not exactly end in floats.
TEST_F(TweenerTest, PointAndColorLandExactlyOnTheirEnds) {
    a.point = {5, 0.7f, 0};
    Color color{0.7f, 5, 0.7f, 1};
    const Vec3 pointEnd{1.1f, 0.1f, 7.7f};
    const Color colorEnd{0.1f, 1.1f, 0.1f, 0.25f};
    tweens.to(a.getPoint(), a.setPoint(), pointEnd, 0.7f).setEase(Ease::InOutSine);
    // Captures a local by reference, which holds because no update runs after the test body ends.
    tweens.to([&] { return color; }, [&](Color c) { color = c; }, colorEnd, 0.7f);
    run(0.35f);
    // x goes from 5 to 1.1, so halfway is 5 - 3.9 / 2 = 3.05.
    EXPECT_NEAR(a.point.x, 3.05f, 1e-3f) << "InOutSine is halfway at half time";
    EXPECT_NEAR(color.a, 1 - 0.75f * 0.75f, 1e-3f) << "OutQuad at half time: 1 - 0.75 * 0.75";
    run(0.5f);
    EXPECT_EQ(a.point, pointEnd);
    EXPECT_EQ(color, colorEnd);
}

// The start value is read when the tween starts, not when it is made.
TEST_F(TweenerTest, StartValueIsCapturedWhenTheDelayEnds) {
    a.x = 0;
    tweens.to(a.getX(), a.setX(), 10, 1).setEase(Ease::Linear).setDelay(0.5f);
    run(0.3f);
    EXPECT_EQ(a.x, 0.f) << "nothing moves during the delay";
    a.x = 6;
    run(0.2f + 0.5f);
    EXPECT_NEAR(a.x, 8, 1e-3f) << "halfway from 6 to 10";
}

TEST_F(TweenerTest, RelativeEndIsAnOffsetFromTheCapturedStart) {
    a.x = 3;
    a.point = {1, 2, 3};
    tweens.to(a.getX(), a.setX(), 10, 1).setRelative().setEase(Ease::Linear);
    tweens.to(a.getPoint(), a.setPoint(), {0, -2, 0}, 1).setRelative();
    // Halfway from 3 to 3 + 10 is 8. The point's offset touches just its second component: 2 - 2 =
    // 0.
    run(0.5f);
    EXPECT_NEAR(a.x, 8, 1e-3f);
    run(0.6f);
    EXPECT_EQ(a.x, 13.f);
    EXPECT_EQ(a.point, (Vec3{1, 0, 3}));
}

struct LoopCase {
    // Also becomes the test's name, so it must be unique and made of letters and digits.
    const char* name;
    LoopType type;
    Ease ease;
    // Times count from the start of the test and must ascend, because run() cannot go back.
    std::vector<std::pair<float, float>> valueAtTime;  // 0 -> 10 over 1 s, three loops
};

// Lets a failure message show the case by name and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const LoopCase& c) {
    return out << c.name;
}

// TweenerTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LoopTypeTest : public TweenerTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTypeTest, ValueFollowsTheLoops) {
    const LoopCase& c = GetParam();
    a.x = 0;
    // Incremental starts each loop where the last one ended: at 2.5 s two loops have added 20 and
    // half of the third adds 5, giving 25. Rows at 3.5 s lie past the end of the three loops and
    // check the value left behind.
    tweens.to(a.getX(), a.setX(), 10, 1).setEase(c.ease).setLoops(3, c.type);
    for (const auto& [time, value] : c.valueAtTime) {
        // Turns the absolute time into the part still to run: from the row at 0.25 to the one at
        // 1.25 it is 1 s.
        run(time - log.clock);
        EXPECT_NEAR(a.x, value, 1e-3f) << "at t = " << time;
    }
}

// A Yoyo loop plays the previous one backwards in time: with OutQuad, 0.25 s into the way
// back shows OutQuad(0.75) = 0.9375.
INSTANTIATE_TEST_SUITE_P(
    Tweeners, LoopTypeTest,
    ::testing::Values(
        LoopCase{"Restart",
                 LoopType::Restart,
                 Ease::Linear,
                 {{0.25f, 2.5f}, {1.25f, 2.5f}, {2.5f, 5}, {3.5f, 10}}},
        LoopCase{
            "Yoyo", LoopType::Yoyo, Ease::Linear, {{0.25f, 2.5f}, {1.25f, 7.5f}, {2.25f, 2.5f}, {3.5f, 10}}},
        LoopCase{"YoyoEased", LoopType::Yoyo, Ease::OutQuad, {{0.5f, 7.5f}, {1.25f, 9.375f}, {1.5f, 7.5f}}},
        LoopCase{"Incremental",
                 LoopType::Incremental,
                 Ease::Linear,
                 {{0.25f, 2.5f}, {1.25f, 12.5f}, {2.5f, 25}, {3.5f, 30}}}),
    [](const ::testing::TestParamInfo<LoopCase>& param) { return param.param.name; });

// One update that spans several loops still ends every loop, in order, at its end value.
TEST_F(TweenerTest, BigStepProcessesEveryLoopItPasses) {
    a.x = 0;
    std::vector<float> seenAtLoopEnds;
    // The loop's end value is written before onStepComplete is called, so the callback reads
    // exactly 10, 20, 30 and so on from a.x.
    tweens.to(a.getX(), a.setX(), 10, 1)
        .setEase(Ease::Linear)
        .setLoops(5, LoopType::Incremental)
        .onStepComplete([&] { seenAtLoopEnds.push_back(a.x); })
        .onComplete(log.mark("complete"));
    const TweenHandle handle = tweens.to([] { return 0.f; }, [](float) {}, 1, 1);  // a bystander

    // 3.5 s passes three loop ends and stops halfway through the fourth loop: 30 + 5 = 35.
    log.step(tweens, 3.5f);
    EXPECT_EQ(seenAtLoopEnds, (std::vector<float>{10, 20, 30}));
    EXPECT_NEAR(a.x, 35, 1e-3f);
    EXPECT_TRUE(log.events.empty());

    // Far more than the 1.5 s left. The last two loops still report their ends, and the surplus is
    // dropped.
    log.step(tweens, 10);
    EXPECT_EQ(seenAtLoopEnds, (std::vector<float>{10, 20, 30, 40, 50}));
    EXPECT_EQ(a.x, 50.f);
    EXPECT_EQ(log.names(), std::vector<std::string>{"complete"});
    EXPECT_FALSE(handle.isActive());
}

TEST_F(TweenerTest, CallbacksComeInLifecycleOrder) {
    a.x = 0;
    int updates = 0;
    // The delay ends at 0.25 s and the 0.5 s loops end at 0.75 and 1.25 s. The last loop end, the
    // completion and the kill share one update.
    tweens.to(a.getX(), a.setX(), 1, 0.5f)
        .setDelay(0.25f)
        .setLoops(2)
        .onStart(log.mark("start"))
        .onUpdate([&] { ++updates; })
        .onStepComplete(log.mark("loop"))
        .onComplete(log.mark("complete"))
        .onKill(log.mark("kill"));
    run(0.2f);
    EXPECT_TRUE(log.events.empty()) << "nothing during the delay";
    EXPECT_EQ(updates, 0);
    run(2);
    EXPECT_EQ(log.names(), (std::vector<std::string>{"start", "loop", "loop", "complete", "kill"}));
    // A callback fires in the frame that reaches its time, so it may be up to one frame late.
    EXPECT_NEAR(log.events[0].time, 0.25f, kFrame + 1e-4f);
    EXPECT_NEAR(log.events[1].time, 0.75f, kFrame + 1e-4f);
    EXPECT_NEAR(log.events[3].time, 1.25f, kFrame + 1e-4f);
    // Two loops of 0.5 s are 60 frames; the margin allows for the frames at either edge.
    EXPECT_NEAR(updates, 60, 2) << "one onUpdate per frame while moving";
}

TEST_F(TweenerTest, KillWithCompleteLandsOnTheEndAndFiresCompletion) {
    a.x = 0;
    const TweenHandle handle = tweens.to(a.getX(), a.setX(), 10, 1)
                                   .setLoops(2, LoopType::Yoyo)
                                   .onComplete(log.mark("complete"))
                                   .onKill(log.mark("kill"));
    run(0.3f);
    handle.kill(true);
    EXPECT_EQ(a.x, 0.f) << "two Yoyo loops end back at the start";
    EXPECT_EQ(log.names(), (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(handle.isActive());

    const TweenHandle other = tweens.to(a.getY(), a.setY(), 4, 1).onComplete(log.mark("other complete"));
    run(0.3f);
    const float y = a.y;
    other.kill();
    run(1);
    EXPECT_EQ(a.y, y) << "a plain kill leaves the value where it was";
    // This "kill" is still the one from the first tween, as the second has no onKill. A wrong
    // completion would have put "other complete" last.
    EXPECT_EQ(log.names().back(), "kill") << "and does not complete";
}

TEST_F(TweenerTest, HandleOfAFinishedTweenIsHarmless) {
    const TweenHandle handle = tweens.to(a.getX(), a.setX(), 1, 0.1f);
    run(0.5f);
    ASSERT_FALSE(handle.isActive());
    // If restart() revived the tween, it would run again in the next half second and reach the
    // FAIL().
    handle.setEase(Ease::InBack).setLoops(3).onComplete([] { FAIL(); }).restart();
    handle.play();
    handle.complete();
    handle.kill(true);
    run(0.5f);
    EXPECT_FALSE(handle.isActive());
    EXPECT_FALSE(handle.isPlaying());
    EXPECT_EQ(a.x, 1.f);
    EXPECT_FALSE(TweenHandle().isActive()) << "an empty handle is just inactive";
}

TEST_F(TweenerTest, RestartRewindsToTheCapturedStartAndWaitsTheDelayAgain) {
    a.x = 2;
    const TweenHandle handle = tweens.to(a.getX(), a.setX(), 10, 1)
                                   .setEase(Ease::Linear)
                                   .setDelay(0.5f)
                                   .setAutoKill(false)
                                   .onStart(log.mark("start"))
                                   .onComplete(log.mark("complete"));
    // 0.5 s of delay, then halfway from 2 to 10.
    run(1.0f);
    EXPECT_NEAR(a.x, 6, 1e-3f);
    a.x = -100;  // not a new start: restart goes back to what was captured
    handle.restart();
    // restart() writes the captured start at once, without waiting for an update.
    EXPECT_EQ(a.x, 2.f);
    run(0.4f);
    EXPECT_EQ(a.x, 2.f) << "waiting for the delay again";
    run(0.6f);
    EXPECT_NEAR(a.x, 6, 1e-3f) << "0.5 s of delay, then halfway";
    run(1);
    EXPECT_EQ(a.x, 10.f);
    EXPECT_TRUE(handle.isActive()) << "auto-kill is off";
    EXPECT_FALSE(handle.isPlaying());

    handle.restart();  // a finished tween can be played again
    run(1.0f);
    EXPECT_NEAR(a.x, 6, 1e-3f);
    // Of the three plays, the first was cut short and the last is just halfway, so "complete"
    // appears once.
    EXPECT_EQ(log.names(), (std::vector<std::string>{"start", "complete"})) << "onStart only the first time";
}

TEST_F(TweenerTest, PauseHoldsTheTweenAndPlayResumesIt) {
    a.x = 0;
    const TweenHandle handle = tweens.to(a.getX(), a.setX(), 10, 1).setEase(Ease::Linear).setDelay(0.2f);
    run(0.1f);
    handle.pause();
    run(1);
    EXPECT_EQ(a.x, 0.f);
    EXPECT_FALSE(handle.isPlaying());
    handle.play();
    EXPECT_TRUE(handle.isPlaying());
    run(0.6f);
    EXPECT_NEAR(a.x, 5, 1e-3f) << "0.1 s of delay left, then 0.5 s of tween";
    handle.pause();
    run(1);
    EXPECT_NEAR(a.x, 5, 1e-3f);
    // elapsed() leaves out the delay: 0.7 s have been played, 0.2 s of them waiting.
    EXPECT_NEAR(handle.elapsed(), 0.5f, 1e-3f);
    handle.play();
    run(0.55f);
    EXPECT_EQ(a.x, 10.f);
}

TEST_F(TweenerTest, CompleteJumpsToTheEndOfAllLoops) {
    a.x = 0;
    int loops = 0;
    const TweenHandle handle = tweens.to(a.getX(), a.setX(), 10, 1)
                                   .setLoops(3, LoopType::Incremental)
                                   .onStepComplete([&] { ++loops; })
                                   .onComplete(log.mark("complete"));
    handle.complete();  // before it ever started: the start is captured now
    // Three Incremental loops of 10 each, counted from the captured 0.
    EXPECT_EQ(a.x, 30.f);
    EXPECT_EQ(log.names(), std::vector<std::string>{"complete"});
    EXPECT_EQ(loops, 0) << "completing skips the loop callbacks";
    EXPECT_FALSE(handle.isActive());
}

TEST_F(TweenerTest, InfiniteLoopsRunUntilKilledAndCannotComplete) {
    a.x = 0;
    int loops = 0;
    const TweenHandle handle = tweens.to(a.getX(), a.setX(), 1, 0.25f)
                                   .setEase(Ease::Linear)
                                   .setLoops(-1, LoopType::Yoyo)
                                   .onStepComplete([&] { ++loops; })
                                   .onComplete(log.mark("complete"));
    // 10.1 / 0.25 = 40.4: forty loops are done, and an even count means the next one runs forward,
    // to 0.4. The extra 0.1 s keeps the end away from a loop boundary, where rounding could change
    // the count.
    run(10.1f);
    EXPECT_EQ(loops, 40);
    EXPECT_EQ(handle.completedLoops(), 40);
    EXPECT_NEAR(a.x, 0.4f, 0.02f);
    // Ignored, because an endless tween has no end to jump to; kill(true) below therefore just
    // kills.
    handle.complete();
    EXPECT_TRUE(handle.isActive());
    handle.kill(true);
    EXPECT_FALSE(handle.isActive());
    EXPECT_TRUE(log.events.empty()) << "an endless tween never completes";
}

TEST_F(TweenerTest, SettingsThatShapeTheTimelineAreFixedOnceStarted) {
    a.x = 0;
    const TweenHandle handle = tweens.to(a.getX(), a.setX(), 10, 1).setEase(Ease::Linear);
    run(0.5f);
    // Had the loops or the delay been accepted, the tween would still be active at 1.1 s. It ends
    // after its single 1 s loop instead.
    handle.setLoops(3).setDelay(5).setRelative();
    run(0.6f);
    EXPECT_EQ(a.x, 10.f);
    EXPECT_FALSE(handle.isActive());
}

TEST_F(TweenerTest, ZeroDurationTweenSetsTheEndOnItsFirstUpdate) {
    a.x = 0;
    tweens.to(a.getX(), a.setX(), 4, 0).onComplete(log.mark("complete"));
    // Making a tween writes nothing, even with no duration; the value changes in the first update.
    EXPECT_EQ(a.x, 0.f);
    log.step(tweens, kFrame);
    EXPECT_EQ(a.x, 4.f);
    EXPECT_EQ(log.names(), std::vector<std::string>{"complete"});
}

TEST_F(TweenerTest, ReplacingACallbackFromInsideItselfIsSafe) {
    int first = 0;
    int second = 0;
    TweenHandle handle = tweens.to(a.getX(), a.setX(), 1, 1).setLoops(3);
    // The handle is captured by copy and the counters by reference. The inner lambda refers to the
    // test's own counter, not to the outer closure, so it stays valid once the outer callback has
    // been replaced.
    handle.onStepComplete([&, handle] {
        ++first;
        handle.onStepComplete([&] { ++second; });
    });
    run(3.5f);
    EXPECT_EQ(first, 1);
    // The first loop end runs the old callback, which installs the new one for the second and
    // third.
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace eng
