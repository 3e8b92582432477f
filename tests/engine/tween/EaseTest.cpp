/*
 * Tests the easing curves through evaluateEase alone, first by properties they share (fixed ends,
 * mirror symmetry, no going back) and then by exact points and by the size and rhythm of their
 * overshoots. A table groups the curves by family so that the shared properties run as loops;
 * curves whose shape breaks a property are skipped by name. Overshoots are found by dense
 * sampling, so their tolerances allow for the gap between samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Ease.h"

namespace eng {
namespace {

struct Family {
    const char* name;
    Ease in, out, inOut;
};

// A family added here joins the property tests below by itself, but must also be added to their
// skip conditions if it overshoots or turns back.
const std::vector<Family> kFamilies = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

// Linear has no in, out and inOut forms, so it is put in front of the table's curves: 1 + 10 * 3 =
// 31 in all.
std::vector<Ease> allEases() {
    std::vector<Ease> eases = {Ease::Linear};
    for (const Family& family : kFamilies) eases.insert(eases.end(), {family.in, family.out, family.inOut});
    return eases;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : allEases()) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Exact comparison is deliberate at both ends. A bare 2^(10(t - 1)) for InExpo, for
        // example, would give about 0.001 at 0, not 0.
        EXPECT_EQ(evaluateEase(ease, 0), 0.f);
        EXPECT_EQ(evaluateEase(ease, 1), 1.f);
        EXPECT_EQ(evaluateEase(ease, -0.5f), 0.f) << "below 0 clamps";
        EXPECT_EQ(evaluateEase(ease, 1.5f), 1.f) << "above 1 clamps";
    }
}

// Out is In turned upside down and backwards, and InOut is symmetric around its middle.
// (Not Elastic: with an amplitude above 1 its phase shift breaks the mirror.)
TEST(EaseTest, OutMirrorsInAndInOutIsSymmetric) {
    for (const Family& family : kFamilies) {
        if (family.in == Ease::InElastic) continue;
        SCOPED_TRACE(family.name);
        EXPECT_NEAR(evaluateEase(family.inOut, 0.5f), 0.5f, 1e-5f);
        for (float t = 0.05f; t < 1; t += 0.05f) {
            // For Quad at t = 0.25 this reads 1 - 0.75 * 0.75 = 0.4375. The rounding that builds
            // up in t does no harm, as both sides use the same t.
            EXPECT_NEAR(evaluateEase(family.out, t), 1 - evaluateEase(family.in, 1 - t), 1e-5f)
                << "t = " << t;
            EXPECT_NEAR(evaluateEase(family.inOut, t), 1 - evaluateEase(family.inOut, 1 - t), 1e-5f)
                << "t = " << t;
        }
    }
}

struct Point {
    Ease ease;
    float t;
    float expected;
};

// Worked out by hand from each curve's formula.
TEST(EaseTest, KnownPointsOfEachCurve) {
    // InOut curves are the In curve at half size, then its mirror: InOutQuad at 0.25 is 0.5 *
    // 0.5^2 = 0.125, and at 0.75 it is 1 - 0.125. InBounce at 0.5 is 1 - 0.765625 = 0.234375, and
    // InOutBounce at 0.25 is half of that.
    const std::vector<Point> points = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, 0.5f * (1 - std::sqrt(0.5f))},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Point& p : points) {
        EXPECT_NEAR(evaluateEase(p.ease, p.t), p.expected, 1e-5f)
            << static_cast<int>(p.ease) << " at " << p.t;
    }
}

// Highest or lowest value over 10001 evenly spaced samples, both ends included. The true peak may
// lie between two samples, so the result can fall slightly short of it but never beyond.
float extreme(Ease ease, bool highest) {
    float best = evaluateEase(ease, 0);
    for (int i = 1; i <= 10000; ++i) {
        const float value = evaluateEase(ease, static_cast<float>(i) / 10000);
        best = highest ? std::max(best, value) : std::min(best, value);
    }
    return best;
}

// The 1.70158 constant is the one that overshoots by 10%.
TEST(EaseTest, BackOvershootsByTenPercent) {
    EXPECT_NEAR(extreme(Ease::OutBack, true), 1.1f, 2e-3f);
    EXPECT_NEAR(extreme(Ease::InBack, false), -0.1f, 2e-3f);
    // InBack merely shrunk to half height would dip by 5%; the combined curve has to reach the
    // full 10% on both sides.
    EXPECT_NEAR(extreme(Ease::InOutBack, false), -0.1f, 2e-3f);
    EXPECT_NEAR(extreme(Ease::InOutBack, true), 1.1f, 2e-3f);
}

// Times at which the curve passes through 1, in rising order. Each is the first sample after the
// sign change, so it is late by at most one step of 1/100000. The loop stops before t = 1, where
// the curve rests on 1 instead of crossing it.
std::vector<float> crossingsOfOne(Ease ease) {
    std::vector<float> crossings;
    const int samples = 100000;
    float previous = evaluateEase(ease, 0) - 1;
    for (int i = 1; i < samples; ++i) {
        const float t = static_cast<float>(i) / samples;
        const float value = evaluateEase(ease, t) - 1;
        if ((previous < 0) != (value < 0)) crossings.push_back(t);
        previous = value;
    }
    return crossings;
}

// The wobble repeats every 0.3 of the duration: it crosses its end value every 0.15.
TEST(EaseTest, ElasticWobblesWithAPeriodOfPointThree) {
    const std::vector<float> crossings = crossingsOfOne(Ease::OutElastic);
    // Must stop the test on failure, since the loop below reads the first five entries.
    ASSERT_GE(crossings.size(), 5u);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_NEAR(crossings[i] - crossings[i - 1], 0.15f, 1e-3f);
    EXPECT_GT(extreme(Ease::OutElastic, true), 1.3f) << "springs well past the end";
}

TEST(EaseTest, CurvesWithoutOvershootNeverGoBack) {
    for (const Family& family : kFamilies) {
        // Back and Elastic leave the range from 0 to 1, and Bounce falls back between its bounces.
        if (family.in == Ease::InBack || family.in == Ease::InElastic || family.in == Ease::InBounce)
            continue;
        for (Ease ease : {family.in, family.out, family.inOut}) {
            // Starting from 0 also makes the first sample fail if the curve dips below its start.
            float previous = 0;
            for (int i = 1; i <= 1000; ++i) {
                const float value = evaluateEase(ease, static_cast<float>(i) / 1000);
                ASSERT_GE(value, previous)
                    << family.name << " " << static_cast<int>(ease) << " at step " << i;
                ASSERT_LE(value, 1.f);
                previous = value;
            }
        }
    }
}

}  // namespace
}  // namespace eng
