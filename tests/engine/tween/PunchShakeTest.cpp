/*
 * Tests the two tweens that leave a value where they found it: the punch, which swings along a
 * given direction, and the shake, which jolts about in the xy plane. Both are cut into segments,
 * so some tests update exactly to the segment ends and compare offsets, while others sweep in
 * small steps and check bounds throughout. The closing comparison with the start is exact, as
 * leftover drift would add up over repeated effects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "TweenTestSupport.h"

namespace eng {
namespace {

using tweentest::Animated;

// Leaves z out, because a shake moves only x and y.
float planarLength(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

class PunchShakeTest : public ::testing::Test {
protected:
    // Steps through `duration` in `steps` equal updates, calling `check` with the offset from
    // the start after each.
    template <class Check>
    void sweep(float duration, int steps, Check check) {
        for (int i = 0; i < steps; ++i) {
            tweens.update(duration / static_cast<float>(steps));
            check(a.point - start);
        }
    }

    TweenManager tweens;
    Animated a;
    // Away from the origin, so that writing bare offsets instead of start plus offset would be
    // noticed. A test may replace it before the tween is made.
    Vec3 start{5, 2, 1};
};

// The number of offsets also tells the test how many segments to expect, so it has to match what
// duration and vibrato produce: 0.5 s at 10 gives five.
struct PunchCase {
    const char* name;
    Vec3 punch;
    float duration;
    int vibrato;
    float elasticity;
    std::vector<float> offsetsAlongPunch;  // offset at the end of each segment, along the punch
};

std::ostream& operator<<(std::ostream& out, const PunchCase& c) {
    return out << c.name;
}

class PunchShapeTest : public PunchShakeTest, public ::testing::WithParamInterface<PunchCase> {};

// Segment i lasts (i + 1) / (1 + 2 + ... + n) of the duration. Offsets: the punch, then
// alternately back (limited by strength * elasticity) and forth (limited by strength), the
// strength losing |punch| / n per segment, and zero at the end.
TEST_P(PunchShapeTest, SegmentsEndAtTheExpectedOffsets) {
    const PunchCase& c = GetParam();
    a.point = start;
    tweens.punch(a.getPoint(), a.setPoint(), c.punch, c.duration, c.vibrato, c.elasticity);
    const auto n = static_cast<int>(c.offsetsAlongPunch.size());
    // For ten segments in one second the unit is 1/55 s: the first segment lasts one unit and the
    // last one ten.
    const float unit = c.duration / static_cast<float>(n * (n + 1) / 2);
    // The direction has length 1, so for the punch {3, 0, 4} it is {0.6, 0, 0.8} and an offset of
    // 5 is the full punch.
    const Vec3 direction = c.punch * (1 / c.punch.length());
    for (int i = 0; i < n; ++i) {
        tweens.update(unit * static_cast<float>(i + 1));
        const Vec3 expected = start + direction * c.offsetsAlongPunch[static_cast<std::size_t>(i)];
        EXPECT_NEAR(a.point.x, expected.x, 1e-3f) << "segment " << i;
        EXPECT_NEAR(a.point.y, expected.y, 1e-3f) << "segment " << i;
        EXPECT_NEAR(a.point.z, expected.z, 1e-3f) << "segment " << i;
    }
    EXPECT_EQ(a.point, start) << "ends exactly where it started";
}

// In HalfElastic the strength drops by 10 / 10 = 1 per segment: the second segment swings back by
// 9 * 0.5 = 4.5 and the third forward by the full 8. AtLeastTwoSegments would get a single segment
// from 1 s at vibrato 1, but needs one to go out and one to return.
INSTANTIATE_TEST_SUITE_P(
    Punch, PunchShapeTest,
    ::testing::Values(
        PunchCase{"TenSwings", {10, 0, 0}, 1, 10, 1, {10, -9, 8, -7, 6, -5, 4, -3, 2, 0}},
        PunchCase{"HalfElastic", {0, 10, 0}, 1, 10, 0.5f, {10, -4.5f, 8, -3.5f, 6, -2.5f, 4, -1.5f, 2, 0}},
        PunchCase{"FiveSwingsDiagonal", {3, 0, 4}, 0.5f, 10, 1, {5, -4, 3, -2, 0}},
        PunchCase{"AtLeastTwoSegments", {0, 2, 0}, 1, 1, 1, {2, 0}}),
    [](const ::testing::TestParamInfo<PunchCase>& param) { return param.param.name; });

TEST_F(PunchShakeTest, PunchStaysWithinItsStrength) {
    a.point = start;
    const Vec3 punch{6, -8, 0};
    tweens.punch(a.getPoint(), a.setPoint(), punch, 0.8f);
    sweep(0.8f, 400, [&](Vec3 offset) { ASSERT_LE(offset.length(), punch.length() + 1e-4f); });
    EXPECT_EQ(a.point, start);
}

TEST_F(PunchShakeTest, PunchWithoutElasticityNeverCrossesToTheOtherSide) {
    a.point = start;
    // Zero elasticity brings each backward swing to rest at the start, so z moves between -3 and
    // 0. The punch points down, which is why the deepest value is a minimum.
    tweens.punch(a.getPoint(), a.setPoint(), {0, 0, -3}, 1, 12, 0);
    float deepest = 0;
    sweep(1, 500, [&](Vec3 offset) {
        ASSERT_LE(offset.z, 1e-5f);
        deepest = std::min(deepest, offset.z);
    });
    // The tolerance is wide because the peak can fall between two of the 500 updates.
    EXPECT_NEAR(deepest, -3, 0.05f) << "it does reach the punch";
    EXPECT_EQ(a.point, start);
}

struct ShakeCase {
    const char* name;
    float duration;
    float strength;
    int vibrato;
    float randomness;
    bool snapping;
    bool fadeOut;
};

std::ostream& operator<<(std::ostream& out, const ShakeCase& c) {
    return out << c.name;
}

class ShakeBoundsTest : public PunchShakeTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeBoundsTest, StaysWithinStrengthInThePlaneAndEndsWhereItStarted) {
    const ShakeCase& c = GetParam();
    // Fractional on purpose: snapping has to round the offset, not the resulting position.
    start = {0.3f, -7.6f, 2.5f};
    a.point = start;
    // Only the x strength counts as the radius. The 99s would break the bounds below if y or z
    // were used.
    tweens.shake(a.getPoint(), a.setPoint(), c.duration, {c.strength, 99, 99}, c.vibrato, c.randomness,
                 c.snapping, c.fadeOut);
    float furthest = 0;
    sweep(c.duration, 300, [&](Vec3 offset) {
        ASSERT_EQ(a.point.z, start.z) << "z is untouched";
        // Both axes off by half a unit shift the point by at most sqrt(0.5), about 0.707, hence
        // the 0.71 in the limit.
        const float distance = planarLength(offset);
        // Snapping rounds each axis, which can add up to half a unit per axis.
        ASSERT_LE(distance, c.strength + (c.snapping ? 0.71f : 1e-4f));
        furthest = std::max(furthest, distance);
        if (c.snapping) {
            ASSERT_NEAR(offset.x, std::round(offset.x), 1e-4f);
            ASSERT_NEAR(offset.y, std::round(offset.y), 1e-4f);
        }
    });
    // Without a lower bound, a shake that never moved would pass.
    EXPECT_GT(furthest, c.strength * 0.5f) << "it did shake";
    EXPECT_EQ(a.point, start);
}

INSTANTIATE_TEST_SUITE_P(Shake, ShakeBoundsTest,
                         ::testing::Values(ShakeCase{"Default", 1, 3, 10, 90, false, true},
                                           ShakeCase{"NoFade", 0.5f, 2, 20, 45, false, false},
                                           ShakeCase{"Snapping", 1.5f, 6, 8, 180, true, true},
                                           ShakeCase{"ShortAndSlow", 0.1f, 1, 5, 90, false, true}),
                         [](const ::testing::TestParamInfo<ShakeCase>& param) { return param.param.name; });

// Without randomness each jolt turns back exactly (angle - 180); without fade-out every jolt
// has the full strength and the segments are equal.
TEST_F(PunchShakeTest, ShakeWithoutRandomnessTurnsStraightBack) {
    a.point = start;
    tweens.shake(a.getPoint(), a.setPoint(), 1, {4, 0, 0}, 10, 0, false, false);
    std::vector<Vec3> offsets;
    for (int i = 0; i < 10; ++i) {
        // Ten equal segments of 0.1 s, so each update lands on the tip of a jolt, apart from the
        // last one, which returns to the start.
        tweens.update(0.1f);
        offsets.push_back(a.point - start);
    }
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(planarLength(offsets[static_cast<std::size_t>(i)]), 4, 1e-3f);
    for (int i = 1; i < 9; ++i) {
        const Vec3 previous = offsets[static_cast<std::size_t>(i - 1)];
        const Vec3 current = offsets[static_cast<std::size_t>(i)];
        EXPECT_NEAR(current.x, -previous.x, 1e-3f);
        EXPECT_NEAR(current.y, -previous.y, 1e-3f);
    }
    EXPECT_EQ(a.point, start);
}

// With fade-out the jolts shrink by strength / n each and the segments grow like a punch's.
TEST_F(PunchShakeTest, ShakeFadesOutLinearly) {
    a.point = start;
    tweens.shake(a.getPoint(), a.setPoint(), 1, {10, 0, 0}, 10, 90);
    // 55 is 1 + 2 + ... + 10. The nine jolts take 45 units with lengths 10, 9, down to 2, and the
    // way home takes the remaining ten.
    const float unit = 1.f / 55;
    for (int i = 0; i < 9; ++i) {
        tweens.update(unit * static_cast<float>(i + 1));
        EXPECT_NEAR(planarLength(a.point - start), 10.f - static_cast<float>(i), 1e-3f) << "jolt " << i;
    }
    tweens.update(unit * 10);
    EXPECT_EQ(a.point, start);
}

// Builds its own manager so that no earlier tween can have used up random numbers. The seed is set
// before the shake is created, so it covers draws made at creation as well as later ones.
std::vector<Vec3> shakeTrail(std::uint32_t seed) {
    TweenManager tweens;
    tweens.setSeed(seed);
    Vec3 point;
    tweens.shake([&] { return point; }, [&](Vec3 v) { point = v; }, 1, {3, 0, 0});
    std::vector<Vec3> trail;
    for (int i = 0; i < 30; ++i) {
        tweens.update(1.f / 30);
        trail.push_back(point);
    }
    return trail;
}

TEST_F(PunchShakeTest, ShakeIsRepeatableForASeed) {
    EXPECT_EQ(shakeTrail(42), shakeTrail(42));
    EXPECT_NE(shakeTrail(42), shakeTrail(43));
}

}  // namespace
}  // namespace eng
