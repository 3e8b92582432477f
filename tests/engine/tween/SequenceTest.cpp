/*
 * Exercises sequences: tweens, callbacks, pauses and other sequences placed on one timeline that a
 * single playhead moves along. Each test builds a timeline, advances it frame by frame or in one
 * large step, and compares both the animated values and the ordered list of recorded events. Large
 * steps matter because one update may pass several tweens, callbacks and loops, and must leave the
 * same values and events as small ones. The later tests cover ownership: what nesting takes away
 * from a tween, and how kill, restart and pause reach what is inside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

using tweentest::Animated;
using tweentest::EventLog;
using Names = std::vector<std::string>;

// Sums of 1/60 are inexact, which is why values read in mid-flight are compared with a tolerance.
constexpr float kFrame = 1.f / 60;

class SequenceTest : public ::testing::Test {
protected:
    // Some tests provoke errors on purpose and count them through the log.
    void SetUp() override { log.setEcho(false); }

    // Advances in whole frames until the event clock reaches the target. The small margin keeps
    // rounding in the clock from adding an extra frame.
    void run(float seconds) {
        const float until = events.clock + seconds;
        while (events.clock < until - 1e-4f) events.step(tweens, kFrame);
    }

    // With a linear ease, expected values can be read straight off the time. The tween belongs to
    // the manager and plays on its own unless it is added to a sequence.
    TweenHandle linearX(float end, float duration) {
        return tweens.to(a.getX(), a.setX(), end, duration).setEase(Ease::Linear);
    }
    TweenHandle linearY(float end, float duration) {
        return tweens.to(a.getY(), a.setY(), end, duration).setEase(Ease::Linear);
    }

    // Declared before the manager, which keeps its address: members are built in this order and
    // destroyed in reverse.
    Log log;
    TweenManager tweens{&log};
    Animated a;
    EventLog events;
};

// x: [0, 1] to 10, [1, 2] to 20, [2, 3] to 5. Each later tween captures where the previous
// one ended, even when one update jumps over them.
TEST_F(SequenceTest, BigStepSendsEveryPassedTweenToItsEnd) {
    tweens.sequence()
        .append(linearX(10, 1).onComplete(events.mark("first")))
        .append(linearX(20, 1).onComplete(events.mark("second")))
        .append(linearX(5, 1).onComplete(events.mark("third")))
        .onComplete(events.mark("sequence"));
    // Covers the whole first tween and half of the second, which must start from 10 to arrive at
    // 15.
    events.step(tweens, 1.5f);
    EXPECT_NEAR(a.x, 15, 1e-3f);
    EXPECT_EQ(events.names(), Names{"first"});
    events.step(tweens, 10);
    EXPECT_EQ(a.x, 5.f);
    EXPECT_EQ(events.names(), (Names{"first", "second", "third", "sequence"}));
}

// The nested tween captures x when the playhead reaches it (t = 0.5), and later loops rewind
// to that capture instead of reading x again.
TEST_F(SequenceTest, RestartLoopsRewindToTheFirstCapture) {
    tweens.sequence().appendInterval(0.5f).append(linearX(10, 1)).setLoops(2, LoopType::Restart);
    a.x = 1;
    run(0.25f);
    a.x = 3;  // before the playhead reaches the tween: this is its start
    // The playhead is now at 1, halfway through the tween: 3 + 7 / 2 = 6.5.
    run(0.75f);
    EXPECT_NEAR(a.x, 6.5f, 1e-3f);
    run(0.55f);
    EXPECT_NEAR(a.x, 3, 1e-3f) << "second loop: back to the captured start";
    a.x = 7;  // during the second loop's interval: not a new start
    // Playhead at 1 again, in the second loop. A fresh capture from 7 would give 8.5 here.
    run(0.95f);
    EXPECT_NEAR(a.x, 6.5f, 1e-3f);
    run(1);
    EXPECT_EQ(a.x, 10.f);
}

TEST_F(SequenceTest, BigStepRunsEverySequenceLoopInOrder) {
    const SequenceHandle sequence = tweens.sequence()
                                        .append(linearX(10, 1).onComplete(events.mark("x done")))
                                        .insertCallback(0.5f, events.mark("middle"))
                                        .setLoops(4, LoopType::Restart)
                                        .onStepComplete(events.mark("loop"))
                                        .onComplete(events.mark("sequence"));
    // Two whole loops and three quarters of a third, so the third has passed its middle but not
    // its end.
    events.step(tweens, 2.75f);
    // The callback at 0.5 comes before x completes at 1, in every loop.
    EXPECT_EQ(events.names(), (Names{"middle", "x done", "loop", "middle", "x done", "loop", "middle"}));
    EXPECT_NEAR(a.x, 7.5f, 1e-3f);
    EXPECT_EQ(sequence.completedLoops(), 2);
    events.events.clear();
    // The last loop reports its own end first, and then the sequence completes.
    events.step(tweens, 5);
    EXPECT_EQ(events.names(), (Names{"x done", "loop", "middle", "x done", "loop", "sequence"}));
    EXPECT_EQ(a.x, 10.f);
}

TEST_F(SequenceTest, BigStepThroughYoyoLoopsPassesCallbacksBothWays) {
    tweens.sequence()
        .append(linearX(10, 1))
        .insertCallback(0.5f, events.mark("middle"))
        .setLoops(3, LoopType::Yoyo)
        .onStepComplete(events.mark("loop"));
    // Forward, back, then a quarter forward: the third loop has not reached the callback at 0.5
    // yet.
    events.step(tweens, 2.25f);
    EXPECT_EQ(events.names(), (Names{"middle", "loop", "middle", "loop"}));
    EXPECT_NEAR(a.x, 2.5f, 1e-3f) << "third loop goes forwards again";
}

// At each turn the playhead stays where it is: the callback there fired as it arrived and
// does not fire again as it leaves.
TEST_F(SequenceTest, YoyoTurnsFireTheCallbacksAtTheEndsOnce) {
    tweens.sequence()
        .insertCallback(0, events.mark("start"))
        .append(linearX(10, 1))
        .appendCallback(events.mark("end"))
        .setLoops(3, LoopType::Yoyo);
    // The ends are reached at 0, 1, 2 and 3 seconds, one event each. Firing again on leaving would
    // double the entries at the turns.
    run(3.5f);
    EXPECT_EQ(events.names(), (Names{"start", "end", "start", "end"}));
}

TEST_F(SequenceTest, IncrementalLoopsContinueFromWhereTheLastEnded) {
    // One loop lasts two seconds, x in the first and y in the second.
    tweens.sequence().append(linearX(10, 1)).append(linearY(1, 1)).setLoops(3, LoopType::Incremental);
    run(1.5f);
    EXPECT_NEAR(a.y, 0.5f, 1e-3f);
    // At 2.5 s the second loop has x halfway from 10 to 20, while y rests on the 1 it gained in
    // the first.
    run(1);
    EXPECT_NEAR(a.x, 15, 1e-3f);
    EXPECT_NEAR(a.y, 1, 1e-3f);
    run(4);
    EXPECT_EQ(a.x, 30.f);
    EXPECT_EQ(a.y, 3.f);
}

TEST_F(SequenceTest, CallbackThatKillsItsOwnSequenceStopsItThere) {
    // Kept in a variable so that the callback can capture it by reference and kill the sequence
    // from inside its own update.
    SequenceHandle sequence = tweens.sequence();
    sequence.append(linearX(10, 1))
        .appendCallback([&] {
            events.mark("callback")();
            sequence.kill();
        })
        .appendCallback(events.mark("after"))
        .append(linearY(5, 1).onStart(events.mark("y start")))
        .onComplete(events.mark("complete"))
        .onKill(events.mark("kill"));
    // One step long enough to pass everything: the kill has to stop the playhead in the middle of
    // the update, before the next callback at the same time and the y tween.
    events.step(tweens, 5);
    EXPECT_EQ(events.names(), (Names{"callback", "kill"}));
    EXPECT_EQ(a.x, 10.f);
    EXPECT_EQ(a.y, 0.f);
    EXPECT_FALSE(sequence.isActive());
    // The dead sequence must not be counted even right after the update in which it was killed.
    EXPECT_EQ(tweens.activeCount(), 0u);
    run(1);
    EXPECT_EQ(events.names(), (Names{"callback", "kill"}));
}

TEST_F(SequenceTest, CallbacksAtTheSameTimeFireOnceInTheOrderAdded) {
    tweens.sequence()
        .appendInterval(0.5f)
        .insertCallback(0.25f, events.mark("one"))
        .insertCallback(0.25f, events.mark("two"))
        .insertCallback(0, events.mark("zero"))
        .insertCallback(0.25f, events.mark("three"));
    run(1);
    // Time decides first, so "zero" leads although it was added third; equal times keep the order
    // in which they were added.
    EXPECT_EQ(events.names(), (Names{"zero", "one", "two", "three"}));
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    const SequenceHandle inner = tweens.sequence()
                                     .append(linearX(10, 1))
                                     .appendCallback(events.mark("inner callback"))
                                     .onComplete(events.mark("inner complete"));
    // The outer timeline is y until 0.5, the inner sequence until 1.5, then y again until 2.5.
    tweens.sequence()
        .append(linearY(2, 0.5f))
        .append(inner)
        .append(linearY(4, 1))
        .setLoops(2, LoopType::Yoyo)
        .onComplete(events.mark("outer complete"));
    run(1.0f);
    EXPECT_NEAR(a.x, 5, 1e-3f);
    EXPECT_NEAR(a.y, 2, 1e-3f);
    events.step(tweens, 1.25f);  // forward to the end (2.5), then back to 2.25
    // At 2.25 on the way back, y is three quarters from 2 to 4.
    EXPECT_NEAR(a.y, 3.5f, 1e-3f);
    EXPECT_EQ(a.x, 10.f);
    events.step(tweens, 10);
    EXPECT_EQ(a.x, 0.f);
    EXPECT_EQ(a.y, 0.f);
    // The way back crosses the inner callback a second time, but the inner sequence reports
    // completion only for the forward pass.
    EXPECT_EQ(events.names(),
              (Names{"inner callback", "inner complete", "inner callback", "outer complete"}));
}

TEST_F(SequenceTest, TweenInASequenceIsNoLongerUpdatedOnItsOwn) {
    // The handle is kept to show that it stays valid after nesting while its controls lose their
    // effect.
    const TweenHandle x = linearX(10, 1);
    tweens.sequence().appendInterval(1).append(x);
    EXPECT_EQ(tweens.activeCount(), 1u) << "the sequence counts, not what is inside";
    run(0.5f);
    EXPECT_EQ(a.x, 0.f);
    // Neither call may disturb the parent: at 1.5 s the tween is still exactly halfway.
    x.pause();
    x.restart();
    run(1);
    EXPECT_NEAR(a.x, 5, 1e-3f) << "only the sequence drives it";
    EXPECT_TRUE(x.isActive());
    EXPECT_TRUE(x.isPlaying());
}

TEST_F(SequenceTest, AddingIsRefusedOnceStartedOrAlreadyNested) {
    const SequenceHandle started = tweens.sequence().append(linearX(1, 1));
    const SequenceHandle other = tweens.sequence();
    const TweenHandle nested = linearY(1, 1);
    other.append(nested);
    // One frame is enough to start the sequences, which closes them to additions.
    run(kFrame);
    const std::size_t errorsBefore = log.errorCount();

    const TweenHandle late = tweens.to(a.getY(), a.setY(), 8, 1);
    started.append(late).appendCallback([] { FAIL() << "added to a started sequence"; }).appendInterval(5);
    tweens.sequence().append(nested);
    const SequenceHandle fresh = tweens.sequence();
    fresh.append(fresh);
    // Three refused additions to the started sequence, one tween that already has a parent, and
    // one sequence added to itself.
    EXPECT_EQ(log.errorCount(), errorsBefore + 5);

    run(2);
    EXPECT_FALSE(started.isActive()) << "its length did not change";
    EXPECT_FALSE(late.isActive()) << "the refused tween played on its own";
    // The nested tween writes y as well, but the late one began a frame later and so makes the
    // last write.
    EXPECT_EQ(a.y, 8.f);
}

TEST_F(SequenceTest, KillTargetStopsOnlyTheNestedTweenOfThatTarget) {
    // Counts calls of the setter, because a write that repeats the same value would not show in x.
    int xWrites = 0;
    const SequenceHandle sequence =
        tweens.sequence()
            .append(tweens
                        .to(
                            a.getX(), [&](float v) { a.x = v, ++xWrites; }, 10, 1)
                        .setTarget(7))
            .join(linearY(4, 1).setTarget(9).onComplete(events.mark("y complete")))
            .onComplete(events.mark("sequence complete"));
    run(0.5f);
    // Both tweens run side by side. Losing one must neither stop the other nor keep the sequence
    // from completing.
    tweens.killTarget(7);
    const int writes = xWrites;
    const float x = a.x;
    run(1);
    EXPECT_EQ(xWrites, writes) << "no write after its target went away";
    EXPECT_EQ(a.x, x);
    EXPECT_EQ(a.y, 4.f);
    EXPECT_EQ(events.names(), (Names{"y complete", "sequence complete"}));
}

TEST_F(SequenceTest, KillTargetWithCompleteFinishesTheNestedTweenFirst) {
    tweens.sequence()
        .append(linearX(10, 1))
        .join(linearY(4, 2).setTarget(9).onComplete(events.mark("y complete")));
    run(0.5f);
    // The second argument asks for completion: y jumps to 4 although only a quarter of its two
    // seconds has passed.
    tweens.killTarget(9, true);
    EXPECT_EQ(a.y, 4.f);
    EXPECT_EQ(events.names(), Names{"y complete"});
}

// Completing jumps to the end: nested tweens land on their ends and complete, but the
// sequence's own callbacks in between are skipped.
TEST_F(SequenceTest, KillWithCompleteLandsEverythingOnItsEnd) {
    const SequenceHandle sequence = tweens.sequence()
                                        .append(linearX(10, 1).onComplete(events.mark("x complete")))
                                        .appendCallback(events.mark("callback"))
                                        .append(linearY(5, 1).onComplete(events.mark("y complete")))
                                        .onComplete(events.mark("complete"))
                                        .onKill(events.mark("kill"));
    run(0.5f);
    // The y tween has not started yet, but still lands on its end and completes. The kill event
    // comes last.
    sequence.kill(true);
    EXPECT_EQ(a.x, 10.f);
    EXPECT_EQ(a.y, 5.f);
    EXPECT_EQ(events.names(), (Names{"x complete", "y complete", "complete", "kill"}));
}

TEST_F(SequenceTest, RestartRewindsNestedTweensToTheirStarts) {
    const SequenceHandle sequence = tweens.sequence()
                                        .append(linearX(10, 1))
                                        .append(linearX(20, 1))
                                        .insertCallback(0.25f, events.mark("early"))
                                        .setAutoKill(false);
    // Set before the first update, so the first tween captures 2 and the second later captures 10.
    a.x = 2;
    run(1.5f);
    EXPECT_NEAR(a.x, 15, 1e-3f);
    sequence.restart();
    // Checked without another update, so the rewind itself must write the value. Both tweens drive
    // x, and restoring them in forward order would leave the second one's 10.
    EXPECT_EQ(a.x, 2.f) << "the first tween's start wins";
    run(0.5f);
    EXPECT_NEAR(a.x, 6, 1e-3f);
    EXPECT_EQ(events.names(), (Names{"early", "early"}));
}

TEST_F(SequenceTest, PauseFreezesTheWholeSequence) {
    const SequenceHandle sequence = tweens.sequence().append(linearX(10, 1)).join(linearY(10, 1));
    run(0.3f);
    sequence.pause();
    run(1);
    EXPECT_NEAR(a.x, 3, 1e-3f);
    EXPECT_NEAR(a.y, 3, 1e-3f);
    sequence.play();
    // Only 0.3 + 0.2 seconds count; the second spent paused is not caught up.
    run(0.2f);
    EXPECT_NEAR(a.x, 5, 1e-3f);
}

TEST_F(SequenceTest, RelativeSequenceMakesItsTweensRelative) {
    a.x = 5;
    // The flag is set after the tweens were added and still reaches them. Each offset counts from
    // where the previous tween ended: 5 + 2 = 7, then 7 - 4 = 3. As absolute ends they would give
    // 2 and -4.
    tweens.sequence().append(linearX(2, 1)).append(linearX(-4, 1)).setRelative();
    run(1);
    EXPECT_NEAR(a.x, 7, 1e-3f);
    run(1.1f);
    EXPECT_EQ(a.x, 3.f);
}

TEST_F(SequenceTest, InfiniteNestedLoopsCountAsOne) {
    tweens.sequence()
        .append(linearX(10, 1).setLoops(-1))
        .append(linearY(1, 1))
        .onComplete(events.mark("done"));
    // An endless tween would otherwise push y out of reach. Counted as one loop, it ends at 1 s, x
    // stays at 10 and y is halfway.
    run(1.5f);
    EXPECT_NEAR(a.x, 10, 1e-3f);
    EXPECT_NEAR(a.y, 0.5f, 1e-3f);
    run(0.6f);
    EXPECT_EQ(events.names(), Names{"done"});
}

// With a length of zero there is no time to pass, so a single update has to both complete and
// release it.
TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstUpdate) {
    const SequenceHandle sequence = tweens.sequence().onComplete(events.mark("done"));
    run(kFrame);
    EXPECT_EQ(events.names(), Names{"done"});
    EXPECT_FALSE(sequence.isActive());
}

}  // namespace
}  // namespace eng
