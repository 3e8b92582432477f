/*
 * Checks how the manager treats its tweens as a group: killing by target or all together, counting
 * the active ones, and coping with callbacks that change the set while an update runs. The tests
 * call update() directly, often with one large step, so the clock in EventLog stays at 0 and just
 * the names and their order are compared. Callbacks that act on a tween capture its handle by
 * reference, because the handle is assigned after the lambda is built. Update order matters
 * throughout: a tween made earlier is updated before one made later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {

using tweentest::Animated;
using tweentest::EventLog;
using Names = std::vector<std::string>;

constexpr float kFrame = 1.f / 60;

class TweenManagerTest : public ::testing::Test {
protected:
    void SetUp() override { log.setEcho(false); }

    // Comes before the manager, which holds its address, so it is built first and destroyed last.
    // The values and events below are destroyed before the manager, so its teardown must not call
    // setters or callbacks.
    Log log;
    TweenManager tweens{&log};
    Animated a;
    EventLog events;
};

TEST_F(TweenManagerTest, KillTargetKillsEveryTweenOfThatTargetOnly) {
    const TweenHandle x = tweens.to(a.getX(), a.setX(), 10, 1).setTarget(7).onKill(events.mark("x kill"));
    const TweenHandle point = tweens.to(a.getPoint(), a.setPoint(), {1, 1, 1}, 1).setTarget(7);
    const TweenHandle y = tweens.to(a.getY(), a.setY(), 10, 1).setTarget(8);
    tweens.update(0.5f);
    tweens.killTarget(7);
    EXPECT_FALSE(x.isActive());
    EXPECT_FALSE(point.isActive());
    EXPECT_TRUE(y.isActive());
    EXPECT_EQ(tweens.activeCount(), 1u);
    const float frozenX = a.x;
    // 0.5 + 0.6 passes the 1 s duration, so y lands exactly on 10 while x keeps the value it had
    // at the kill.
    tweens.update(0.6f);
    EXPECT_EQ(a.x, frozenX);
    EXPECT_EQ(a.y, 10.f);
    EXPECT_EQ(events.names(), Names{"x kill"});
}

TEST_F(TweenManagerTest, KillTargetWithCompleteLandsOnTheEnds) {
    tweens.to(a.getX(), a.setX(), 10, 1).setTarget(3).onComplete(events.mark("x complete"));
    tweens.to(a.getY(), a.setY(), 10, 1).setTarget(3).setLoops(-1);  // endless: just killed
    tweens.update(0.25f);
    const float y = a.y;
    tweens.killTarget(3, true);
    EXPECT_EQ(a.x, 10.f);
    // An endless tween has no end value to land on, so y stays where the 0.25 s step left it.
    EXPECT_EQ(a.y, y);
    EXPECT_EQ(events.names(), Names{"x complete"});
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, KillAllKillsTweensAndSequences) {
    tweens.to(a.getX(), a.setX(), 10, 1).onKill(events.mark("tween kill"));
    tweens.sequence()
        .append(tweens.to(a.getY(), a.setY(), 1, 1).onKill(events.mark("nested kill")))
        .onKill(events.mark("sequence kill"));
    // Three objects were made, but the nested tween now belongs to the sequence and no longer
    // counts by itself.
    EXPECT_EQ(tweens.activeCount(), 2u);
    tweens.killAll();
    EXPECT_EQ(tweens.activeCount(), 0u);
    // A sequence reports its own kill before those of the tweens inside it.
    EXPECT_EQ(events.names(), (Names{"tween kill", "sequence kill", "nested kill"}));
    tweens.update(1);
    EXPECT_EQ(a.x, 0.f);
    EXPECT_EQ(a.y, 0.f);
}

TEST_F(TweenManagerTest, FinishedTweensLeaveTheCount) {
    tweens.to(a.getX(), a.setX(), 1, 0.5f);
    tweens.to(a.getY(), a.setY(), 1, 1.5f);
    const TweenHandle kept = tweens.to(a.getY(), a.setY(), 1, 0.5f).setAutoKill(false);
    EXPECT_EQ(tweens.activeCount(), 3u);
    // At 1 s the first tween is done and gone, the second has 0.5 s left, and the third is
    // finished but still held: two remain.
    tweens.update(1);
    EXPECT_EQ(tweens.activeCount(), 2u) << "the kept one stays until killed";
    kept.kill();
    EXPECT_EQ(tweens.activeCount(), 1u);
}

TEST_F(TweenManagerTest, TweenMadeDuringAnUpdateStartsOnTheNextOne) {
    TweenHandle later;
    tweens.to(a.getX(), a.setX(), 1, 0.1f).onComplete([&] {
        later = tweens.to(a.getY(), a.setY(), 10, 1).setEase(Ease::Linear);
    });
    // The tween ends 0.1 s into this step. The 0.1 s left over is not passed on to the new tween,
    // whose elapsed time stays 0.
    tweens.update(0.2f);
    ASSERT_TRUE(later.isActive());
    EXPECT_EQ(a.y, 0.f);
    EXPECT_EQ(later.elapsed(), 0.f);
    tweens.update(0.25f);
    EXPECT_NEAR(a.y, 2.5f, 1e-4f);
}

TEST_F(TweenManagerTest, CallbackMayKillATweenLaterInTheSameUpdate) {
    int yWrites = 0;
    TweenHandle y;
    // Made before y, so its onUpdate kills y before y has its turn in the same update. Swapping
    // the two would let y write once.
    tweens.to(a.getX(), a.setX(), 1, 1).onUpdate([&] { y.kill(); });
    y = tweens.to(
        a.getY(), [&](float) { ++yWrites; }, 1, 1);
    tweens.update(kFrame);
    tweens.update(kFrame);
    EXPECT_EQ(yWrites, 0);
    EXPECT_FALSE(y.isActive());
}

TEST_F(TweenManagerTest, CallbackMayKillItsOwnTween) {
    TweenHandle self;
    int updates = 0;
    self = tweens.to(a.getX(), a.setX(), 1, 1)
               .setLoops(5)
               .onStepComplete([&] { self.kill(); })
               .onUpdate([&] { ++updates; })
               .onKill(events.mark("kill"));
    tweens.update(2.5f);  // the kill lands in the first loop end of this step
    EXPECT_EQ(a.x, 1.f) << "stopped at the first loop's end";
    // onUpdate comes after the loop ends of a step, so a kill at a loop end leaves it uncalled.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(events.names(), Names{"kill"});
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenManagerTest, CallbackMayRestartItsOwnTween) {
    TweenHandle self;
    int loops = 0;
    self = tweens.to(a.getX(), a.setX(), 10, 1).setEase(Ease::Linear).setLoops(3).onStepComplete([&] {
        if (++loops == 1) self.restart();
    });
    tweens.update(2.5f);  // the restart drops the rest of this step
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(a.x, 0.f);
    tweens.update(0.5f);
    EXPECT_NEAR(a.x, 5, 1e-4f);
    // The restart also reset the loop count: half a second later the tween is in its first loop
    // again, while the local counter stays at 1.
    EXPECT_EQ(self.completedLoops(), 0);
}

TEST_F(TweenManagerTest, CallbackMayCompleteItsOwnTween) {
    TweenHandle self;
    int loops = 0;
    self = tweens.to(a.getX(), a.setX(), 10, 1)
               .setLoops(4, LoopType::Yoyo)
               .onStepComplete([&] {
                   ++loops;
                   self.complete();
               })
               .onComplete(events.mark("complete"));
    tweens.update(2.5f);
    // 2.5 s would pass two loop ends, but complete() at the first one skips the rest without
    // further loop callbacks.
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(a.x, 0.f) << "four Yoyo loops end at the start";
    EXPECT_EQ(events.names(), Names{"complete"});
    EXPECT_FALSE(self.isActive());
}

TEST_F(TweenManagerTest, CallbackMayKillEverythingAndStartAfresh) {
    tweens.to(a.getX(), a.setX(), 1, 0.1f).onComplete([&] {
        // Must come before the new tween is made, or that one would be killed too. It also kills
        // the point tween before its turn, so the point is never written.
        tweens.killAll();
        tweens.to(a.getY(), a.setY(), 5, 0.1f);
    });
    tweens.to(a.getPoint(), a.setPoint(), {9, 9, 9}, 1);
    tweens.update(0.2f);
    EXPECT_EQ(a.point, (Vec3{}));
    EXPECT_EQ(tweens.activeCount(), 1u);
    tweens.update(0.2f);
    EXPECT_EQ(a.y, 5.f);
}

TEST_F(TweenManagerTest, UpdateFromInsideACallbackIsRefused) {
    int calls = 0;
    tweens.to(a.getX(), a.setX(), 1, 1).onUpdate([&] {
        ++calls;
        tweens.update(1);
    });
    tweens.update(0.25f);
    EXPECT_EQ(calls, 1);
    // Just the outer 0.25 s counted. With the extra second from the callback the tween would have
    // reached 1.
    EXPECT_NEAR(a.x, 1 - 0.75f * 0.75f, 1e-4f);
    EXPECT_EQ(log.errorCount(), 1u);
}

TEST_F(TweenManagerTest, HandlesOutliveTheManagerSafely) {
    TweenHandle handle;
    SequenceHandle sequence;
    {
        TweenManager local;
        handle = local.to(a.getX(), a.setX(), 1, 1).onKill([] { FAIL() << "no callbacks on teardown"; });
        sequence = local.sequence().append(local.to(a.getY(), a.setY(), 1, 1));
        local.update(0.5f);
    }
    EXPECT_FALSE(handle.isActive());
    EXPECT_FALSE(sequence.isActive());
    handle.kill(true);
    sequence.append(handle).restart();
    // Reads 0 and not the 0.5 s reached, since the state went away with the manager.
    EXPECT_EQ(handle.elapsed(), 0.f);
}

TEST_F(TweenManagerTest, NegativeOrNanStepsDoNotMoveTweens) {
    tweens.to(a.getX(), a.setX(), 1, 1).setEase(Ease::Linear);
    tweens.update(0.5f);
    tweens.update(-3);
    // NaN compares false with everything, so a plain check for dt < 0 would let it through.
    tweens.update(std::nanf(""));
    EXPECT_NEAR(a.x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace eng
