// The timing table: representative sequences stepped at 1/60 s or with irregular steps, checked
// against values worked out by hand from the easing formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace eng {
namespace {

using tweentest::Animated;
using tweentest::EventLog;

constexpr float kFrame = 1.f / 60;

struct Expected {
    float time;
    float x;
    float y;
};

struct ExpectedEvent {
    std::string name;
    float time;
};

struct TimingCase {
    std::string name;
    std::function<void(TweenManager&, Animated&, EventLog&)> build;
    std::vector<float> steps;  // empty: fixed steps of 1/60 s
    std::vector<Expected> values;
    std::vector<ExpectedEvent> events;
};

std::ostream& operator<<(std::ostream& out, const TimingCase& c) {
    return out << c.name;
}

std::vector<TimingCase> timingCases() {
    std::vector<TimingCase> cases;

    // x: [0, 1] to 10; y: [0, 0.5] to 5, then [0.75, 1.25] from 5 to 2; x: [1.5, 2] back to 0.
    cases.push_back({"AppendJoinIntervalInsertCallback",
                     [](TweenManager& tweens, Animated& a, EventLog& log) {
                         tweens.sequence()
                             .append(tweens.to(a.getX(), a.setX(), 10, 1).setEase(Ease::Linear))
                             .join(tweens.to(a.getY(), a.setY(), 5, 0.5f).setEase(Ease::Linear))
                             .appendInterval(0.5f)
                             .appendCallback(log.mark("callback"))
                             .append(tweens.to(a.getX(), a.setX(), 0, 0.5f).setEase(Ease::Linear))
                             .insert(0.75f, tweens.to(a.getY(), a.setY(), 2, 0.5f).setEase(Ease::Linear))
                             .onComplete(log.mark("done"));
                     },
                     {},
                     {{0.25f, 2.5f, 2.5f},
                      {0.5f, 5, 5},
                      {0.75f, 7.5f, 5},
                      {1.0f, 10, 3.5f},
                      {1.25f, 10, 2},
                      {1.5f, 10, 2},
                      {1.75f, 5, 2},
                      {2.0f, 0, 2},
                      {2.5f, 0, 2}},
                     {{"callback", 1.5f}, {"done", 2.0f}}});

    // After the prepend: y [0, 0.5] to 1; x [0.5, 1.5] OutQuad to 10; y [2, 3] from 1 to 4
    // (its own 0.5 s delay became a gap). The whole sequence waits 0.25 s first.
    // OutQuad: 1 - (1 - t)^2, so t = 0.05 -> 0.0975, 0.25 -> 0.4375, 0.7 -> 0.91.
    cases.push_back({"PrependNestedDelayDefaultEaseIrregularSteps",
                     [](TweenManager& tweens, Animated& a, EventLog& log) {
                         tweens.sequence()
                             .append(tweens.to(a.getX(), a.setX(), 10, 1))
                             .append(tweens.to(a.getY(), a.setY(), 4, 1).setEase(Ease::Linear).setDelay(0.5f))
                             .prepend(tweens.to(a.getY(), a.setY(), 1, 0.5f).setEase(Ease::Linear))
                             .setDelay(0.25f)
                             .onComplete(log.mark("done"));
                     },
                     {0.1f, 0.3f, 0.05f, 0.35f, 0.2f, 0.45f, 0.3f, 0.5f, 0.7f, 0.3f},
                     {{0.1f, 0, 0},
                      {0.4f, 0, 0.3f},
                      {0.45f, 0, 0.4f},
                      {0.8f, 0.975f, 1},
                      {1.0f, 4.375f, 1},
                      {1.45f, 9.1f, 1},
                      {1.75f, 10, 1},
                      {2.25f, 10, 1},
                      {2.95f, 10, 3.1f},
                      {3.25f, 10, 4}},
                     {{"done", 3.25f}}});

    // Two Restart loops of [callback 0][x 0 -> 10 over 1 s][callback 0.5][callback 1].
    cases.push_back(
        {"RestartLoopsWithCallbacks",
         [](TweenManager& tweens, Animated& a, EventLog& log) {
             tweens.sequence()
                 .insertCallback(0, log.mark("begin"))
                 .append(tweens.to(a.getX(), a.setX(), 10, 1).setEase(Ease::Linear))
                 .insertCallback(0.5f, log.mark("middle"))
                 .appendCallback(log.mark("end"))
                 .setLoops(2, LoopType::Restart)
                 .onStepComplete(log.mark("loop"))
                 .onComplete(log.mark("done"));
         },
         {},
         {{0.5f, 5, 0}, {0.75f, 7.5f, 0}, {1.25f, 2.5f, 0}, {1.75f, 7.5f, 0}, {2.0f, 10, 0}, {2.5f, 10, 0}},
         {{"begin", 0},
          {"middle", 0.5f},
          {"end", 1},
          {"loop", 1},
          {"begin", 1},
          {"middle", 1.5f},
          {"end", 2},
          {"loop", 2},
          {"done", 2}}});

    // Two Yoyo loops of x [0, 1] to 10 then y [1, 2] to 4: the second loop plays it backwards
    // and passes the callback at 0.5 again on the way back.
    cases.push_back({"YoyoLoopsPlayBackwards",
                     [](TweenManager& tweens, Animated& a, EventLog& log) {
                         tweens.sequence()
                             .append(tweens.to(a.getX(), a.setX(), 10, 1).setEase(Ease::Linear))
                             .append(tweens.to(a.getY(), a.setY(), 4, 1).setEase(Ease::Linear))
                             .insertCallback(0.5f, log.mark("a"))
                             .setLoops(2, LoopType::Yoyo)
                             .onComplete(log.mark("done"));
                     },
                     {},
                     {{0.5f, 5, 0},
                      {1.5f, 10, 2},
                      {2.0f, 10, 4},
                      {2.5f, 10, 2},
                      {3.0f, 10, 0},
                      {3.5f, 5, 0},
                      {4.0f, 0, 0},
                      {4.25f, 0, 0}},
                     {{"a", 0.5f}, {"a", 3.5f}, {"done", 4}}});

    // An OutQuad sequence of 2 s drives a Linear x to 10 over 2 s: the playhead is at
    // 2 * OutQuad(t / 2). y goes to 4 in 0.5 s and back (two Yoyo loops).
    // t = 0.25: playhead 0.46875 -> x 2.34375, y 4 * 0.9375
    // t = 0.5: playhead 0.875 -> x 4.375, y on its way back at 0.375 of 0.5 -> 4 * 0.25
    cases.push_back(
        {"EasedSequenceWithLoopingNestedTween",
         [](TweenManager& tweens, Animated& a, EventLog&) {
             tweens.sequence()
                 .append(tweens.to(a.getX(), a.setX(), 10, 2).setEase(Ease::Linear))
                 .insert(
                     0,
                     tweens.to(a.getY(), a.setY(), 4, 0.5f).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo))
                 .setEase(Ease::OutQuad);
         },
         {},
         {{0.25f, 2.34375f, 3.75f}, {0.5f, 4.375f, 1}, {1.0f, 7.5f, 0}, {2.0f, 10, 0}},
         {}});

    // Only the intervals move: join() goes with the tween added last, wherever it moved to.
    // x [0.75, 1.25] to 10; y [0.75, 1.25] to 2.
    cases.push_back({"PrependIntervalKeepsJoinOnLastTween",
                     [](TweenManager& tweens, Animated& a, EventLog&) {
                         tweens.sequence()
                             .appendInterval(0.5f)
                             .append(tweens.to(a.getX(), a.setX(), 10, 0.5f).setEase(Ease::Linear))
                             .prependInterval(0.25f)
                             .join(tweens.to(a.getY(), a.setY(), 2, 0.5f).setEase(Ease::Linear));
                     },
                     {},
                     {{0.5f, 0, 0}, {0.75f, 0, 0}, {1.0f, 5, 1}, {1.25f, 10, 2}},
                     {}});
    return cases;
}

class SequenceTimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(SequenceTimingTest, ValuesAndCallbacksFollowTheTable) {
    const TimingCase& c = GetParam();
    TweenManager tweens;
    Animated animated;
    EventLog log;
    c.build(tweens, animated, log);

    std::size_t nextStep = 0;
    for (const Expected& row : c.values) {
        while (log.clock < row.time - 1e-4f) {
            if (c.steps.empty()) {
                log.step(tweens, kFrame);
            } else {
                ASSERT_LT(nextStep, c.steps.size()) << "table goes past the steps";
                log.step(tweens, c.steps[nextStep++]);
            }
        }
        EXPECT_NEAR(animated.x, row.x, 1e-3f) << "x at t = " << row.time;
        EXPECT_NEAR(animated.y, row.y, 1e-3f) << "y at t = " << row.time;
    }

    ASSERT_EQ(log.events.size(), c.events.size());
    // Fixed steps fire a callback in the frame that reaches its time; irregular steps only
    // promise the order.
    const float lateness = c.steps.empty() ? kFrame : 1e9f;
    for (std::size_t i = 0; i < c.events.size(); ++i) {
        EXPECT_EQ(log.events[i].name, c.events[i].name) << "event " << i;
        EXPECT_GE(log.events[i].time, c.events[i].time - 1e-4f) << c.events[i].name << " fired early";
        EXPECT_LE(log.events[i].time, c.events[i].time + lateness + 1e-4f)
            << c.events[i].name << " fired late";
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, SequenceTimingTest, ::testing::ValuesIn(timingCases()),
                         [](const ::testing::TestParamInfo<TimingCase>& param) { return param.param.name; });

}  // namespace
}  // namespace eng
