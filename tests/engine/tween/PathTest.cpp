/*
 * Checks a Catmull-Rom path by itself and then as the track of a tween. The direct tests separate
 * two ways of addressing the curve: by parameter, where whole numbers are the given points, and by
 * fraction of its length. The tween tests step a manager by hand and watch the animated point,
 * since even speed, the moment the start is captured and relative waypoints show only in motion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/tween/CatmullRomPath.h"

namespace eng {
namespace {

using tweentest::Animated;

float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

TEST(CatmullRomPathTest, WholeParametersAreExactlyThePoints) {
    const std::vector<Vec3> points = {{0, 0, 0}, {3, 1, 0}, {4, 5, 2}, {-1, 2, 0}};
    const CatmullRomPath path(points, 10);
    ASSERT_EQ(path.segmentCount(), 3);
    // Four points make three segments, so the last index, 3, is the very end of the path and must
    // still be accepted.
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(path.pointAtParameter(static_cast<float>(i)), points[i]) << "point " << i;
}

// With equal gaps on a straight line, parameter and distance agree, so the fraction 0.5 has to
// give x = 3.
TEST(CatmullRomPathTest, EvenlySpacedLineIsWalkedEvenly) {
    const CatmullRomPath path({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}, 10);
    EXPECT_NEAR(path.length(), 6, 1e-4f);
    for (float f : {0.f, 0.1f, 0.5f, 0.8f, 1.f}) {
        const Vec3 p = path.pointAt(f);
        EXPECT_NEAR(p.x, 6 * f, 1e-4f);
        EXPECT_NEAR(p.y, 0, 1e-6f);
    }
}

// There is no length to measure a fraction against here, yet the result must be the point itself.
TEST(CatmullRomPathTest, SinglePointIsAPathOfLengthZero) {
    const CatmullRomPath path({{1, 2, 3}}, 10);
    EXPECT_EQ(path.length(), 0.f);
    EXPECT_EQ(path.pointAt(0.5f), (Vec3{1, 2, 3}));
}

class PathTweenTest : public ::testing::Test {
protected:
    // Plays the path to its end in steps of `dt`, keeping every position.
    std::vector<Vec3> play(float duration, float dt) {
        std::vector<Vec3> trail;
        // Runs about one step past the end, so that rounding in the summed time cannot leave the
        // tween unfinished.
        for (float t = 0; t < duration + dt; t += dt) {
            tweens.update(dt);
            trail.push_back(a.point);
        }
        return trail;
    }

    TweenManager tweens;
    Animated a;
};

TEST_F(PathTweenTest, PassesThroughEveryWaypointAndEndsOnTheLast) {
    const std::vector<Vec3> waypoints = {{100, 0, 0}, {100, 100, 10}, {0, 100, 0}, {30, 20, 0}};
    a.point = {0, 0, 0};
    tweens.path(a.getPoint(), a.setPoint(), waypoints, 2).setEase(Ease::Linear);
    const std::vector<Vec3> trail = play(2, 1.f / 1000);
    // Straight lines through the waypoints add up to about 386 units, so 2000 updates lie roughly
    // 0.2 apart and one of them has to come within 0.5 of each waypoint.
    for (const Vec3& waypoint : waypoints) {
        float closest = 1e9f;
        for (const Vec3& p : trail) closest = std::min(closest, distance(p, waypoint));
        EXPECT_LT(closest, 0.5f) << "misses (" << waypoint.x << ", " << waypoint.y << ")";
    }
    EXPECT_EQ(a.point, waypoints.back());
}

// Waypoints 50 to 280 units apart: walking the curve's parameter evenly would change speed
// six-fold; measured by length, the speed only wobbles by the sampling error.
TEST_F(PathTweenTest, MovesAtConstantSpeedWithLinearEase) {
    a.point = {0, 0, 0};
    tweens.path(a.getPoint(), a.setPoint(), {{50, 0, 0}, {100, 50, 0}, {300, 100, 0}, {500, 300, 0}}, 2)
        .setEase(Ease::Linear);
    Vec3 previous = a.point;
    std::vector<float> stepLengths;
    // 119 steps end just short of the 2 seconds, which keeps a shortened final step out of the
    // comparison.
    for (int i = 0; i < 119; ++i) {
        tweens.update(1.f / 60);
        stepLengths.push_back(distance(a.point, previous));
        previous = a.point;
    }
    const auto [shortest, longest] = std::minmax_element(stepLengths.begin(), stepLengths.end());
    EXPECT_GT(*shortest, 0);
    EXPECT_LT(*longest / *shortest, 1.2f);
}

TEST_F(PathTweenTest, StartsFromTheValueWhenTheDelayEnds) {
    a.point = {0, 0, 0};
    tweens.path(a.getPoint(), a.setPoint(), {{10, 0, 0}}, 1).setDelay(0.5f).setEase(Ease::Linear);
    tweens.update(0.25f);
    // Moved halfway through the delay. A start captured at creation would put the midpoint at 5
    // instead of 0.
    a.point = {-10, 0, 0};
    tweens.update(0.25f);
    tweens.update(0.5f);
    EXPECT_NEAR(a.point.x, 0, 1e-3f) << "halfway from -10 to 10";
    tweens.update(0.6f);
    EXPECT_EQ(a.point, (Vec3{10, 0, 0}));
}

TEST_F(PathTweenTest, RelativeWaypointsAreOffsetsFromTheStart) {
    a.point = {5, 5, 5};
    tweens.path(a.getPoint(), a.setPoint(), {{0, 10, 0}, {10, 10, 0}}, 1).setRelative();
    play(1, 1.f / 60);
    // Both waypoints count from the start, not from each other: 5 + 10 = 15 in y, where chained
    // offsets would give 25.
    EXPECT_EQ(a.point, (Vec3{15, 15, 5}));
}

}  // namespace
}  // namespace eng
