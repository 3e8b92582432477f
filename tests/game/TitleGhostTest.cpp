// The title ghosts: which ghosts are shown for the ghosts found so far, their entries, loops
// and flights, and their return to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/ui/TitleGhost4.h"
#include "support/GameFixture.h"

namespace {

using AC = game::ApplicationController;
namespace Const = game::Const;
using eng::Vec3;
using testing_support::GameEngine;

// With frames of this length a second is 50 frames, so the times in these tests fall on whole
// frames: 0.5 s is 25 of them.
constexpr float kStep = eng::Engine::kFixedStep;  // one fixed-rate step per frame

struct Entry {
    int no;
    Vec3 placed;
    Vec3 entered;  // where the entry move ends (= placed when there is none)
};
// Looked up as kEntries[no - 1], so the rows must stay in ghost order without gaps. Ghosts 3 and 5
// have no entry move, which is why tests that measure progress along the entry leave them out.
const Entry kEntries[] = {
    {1, {-446, 66, 0}, {-247, 66, 0}}, {2, {-446, -142, 0}, {-249, -142, 0}},
    {3, {400, -88, 0}, {400, -88, 0}}, {4, {446, 99, 0}, {221, 99, 0}},
    {5, {0, -30, 0}, {0, -30, 0}},     {6, {457, 309, 0}, {-84, 32, 0}},
};

float distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// Instantiates the ghost layer under a stretched parent in a canvas and drives it as the game
// does, by messages to its tag. A test sends a message, which restarts the clock `now`, then steps
// frames with runTo or sampleTo and looks at the ghosts. All times in the tests therefore count
// from the last message.
class TitleGhostTest : public ::testing::Test {
protected:
    TitleGhostTest() {
        eng::Object* title = g.build(R"json({"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Title", "stretch": true}]})json");
        layer = g->scene().instantiate("title/TitleObake", title->find("Title"));
        g.frames(1);
    }

    // Numbers run from 1 to 6. The result of find is dereferenced unchecked, so any other number
    // is undefined behaviour rather than a failed test.
    eng::Object& ghost(int no) { return *layer->find("Obake" + std::to_string(no)); }
    Vec3 pos(int no) { return ghost(no).localPosition(); }
    Vec3 rot(int no) { return ghost(no).localEulerAngles(); }
    float alpha(int no) { return ghost(no).get<eng::Image>()->color().a; }
    bool shown(int no) { return ghost(no).activeSelf(); }

    // Runs no frame, so checks placed right after it see only what the message handler did at
    // once.
    void send(const char* message) {
        g->scene().sendToTag("TitleObake", message);
        now = 0;
    }
    // Marks the event that belongs to the ghost's number as done. The title takes account of it
    // when it is next told to show its ghosts.
    void setFound(int no) {
        g.state()
            .eventInfo[static_cast<std::size_t>(Const::Event::kGhosts[static_cast<std::size_t>(no - 1)])] =
            Const::EventInfo::kOn;
    }
    /// Runs frames of one fixed step until `t` seconds after the last message.
    void runTo(float t) {
        // `now` is a sum of float steps and can land a hair below the target. The half step stops
        // the loop at the frame nearest t instead of running one too many. A t that has already
        // passed runs nothing, so times must be asked for in rising order.
        while (now + kStep / 2 < t) {
            g->frame(kStep);
            now += kStep;
        }
    }
    /// Calls fn() after every frame until `t`.
    template <class Fn>
    void sampleTo(float t, Fn&& fn) {
        // fn is called after `now` has moved on, so it may use it as the time of the state it
        // sees. The state before the first frame is not sampled.
        while (now + kStep / 2 < t) {
            g->frame(kStep);
            now += kStep;
            fn();
        }
    }

    GameEngine g;
    eng::Object* layer = nullptr;
    float now = 0;
};

// Compares by straight-line distance, so the tolerance covers all axes together. It does not end
// the test, which lets a loop report each ghost that is out of place.
void expectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_LE(distance(actual, expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") expected (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

TEST_F(TitleGhostTest, ShowsExactlyTheGhostsNotFoundYet) {
    using namespace Const::Event;
    struct Case {
        std::vector<int> events;  // done before the title shows
        std::array<bool, 6> shown;
    };
    // Each row starts from cleared events. The last row needs its place after the one with all six
    // found: ghosts that were hidden must come back.
    const Case cases[] = {
        {{}, {true, true, true, true, true, true}},
        {{kPictureBookGhost}, {true, false, true, true, true, true}},
        {{kPumpkinGhost}, {false, true, true, true, true, true}},
        {{kMirrorGhost}, {true, true, false, true, true, true}},
        {{kMugGhost}, {true, true, true, false, true, true}},
        {{kSecondPumpkinGhost}, {true, true, true, true, false, true}},
        {{kColourPlateGhost}, {true, true, true, true, true, false}},
        {{kBookshelfLock, kWindowLock, kCorridorSolved}, {true, true, true, true, true, true}},  // not ghosts
        {{kPumpkinGhost, kMugGhost, kColourPlateGhost}, {false, true, true, false, true, false}},
        {{kPumpkinGhost, kPictureBookGhost, kMirrorGhost, kMugGhost, kSecondPumpkinGhost},
         {false, false, false, false, false, true}},
        {{kPumpkinGhost, kPictureBookGhost, kMirrorGhost, kMugGhost, kSecondPumpkinGhost, kColourPlateGhost},
         {false, false, false, false, false, false}},
        {{}, {true, true, true, true, true, true}},  // a new game after all were found
    };
    for (const auto& c : cases) {
        g.state().eventInfo.fill(Const::EventInfo::kOff);
        for (int e : c.events) g.state().eventInfo[static_cast<std::size_t>(e)] = Const::EventInfo::kOn;
        // The flag starts each case as the opposite of the previous result. When two rows in turn
        // expect the same value, as the first two do, it comes out right only if the handler
        // writes it.
        g.state().titleGhostsShown = !g.state().titleGhostsShown;  // must be decided afresh
        send("DispTitleObake");
        bool any = false;
        for (int no = 1; no <= 6; ++no) {
            EXPECT_EQ(shown(no), c.shown[static_cast<std::size_t>(no - 1)])
                << "ghost " << no << " with " << c.events.size() << " events";
            any = any || c.shown[static_cast<std::size_t>(no - 1)];
        }
        EXPECT_EQ(g.state().titleGhostsShown, any) << c.events.size() << " events";
        // Half a second is in the middle of the entries, so the next case's message also has to
        // cope with ghosts on the move.
        runTo(0.5f);
    }
}

// The flag drops as soon as the ghosts are told to flee, not when they have landed. With all six
// found, a call to show them leaves it false.
TEST_F(TitleGhostTest, TitleGhostsFollowShowingAndFleeing) {
    send("DispTitleObake");
    EXPECT_TRUE(g.state().titleGhostsShown);
    runTo(3);
    send("UnDispTitleObake");
    EXPECT_FALSE(g.state().titleGhostsShown);
    runTo(3);
    send("DispTitleObake");
    EXPECT_TRUE(g.state().titleGhostsShown);
    for (int no = 1; no <= 6; ++no) setFound(no);
    send("DispTitleObake");
    EXPECT_FALSE(g.state().titleGhostsShown);
}

TEST_F(TitleGhostTest, OnlyShownGhostsFlee) {
    setFound(2);
    setFound(5);
    send("DispTitleObake");
    runTo(2);
    // Compared exactly below: a hidden ghost must not be moved at all, neither by the leap nor by
    // the flight. Ghost 1 is checked as well, to show that the flight did take place.
    Vec3 hidden2 = pos(2), hidden5 = pos(5);
    send("UnDispTitleObake");
    runTo(3);
    EXPECT_FALSE(shown(2));
    EXPECT_FALSE(shown(5));
    EXPECT_EQ(pos(2), hidden2);
    EXPECT_EQ(pos(5), hidden5);
    expectNear(pos(1), {447, 302, 0}, 0.5f, "ghost 1 fled");
}

TEST_F(TitleGhostTest, EntriesPlaceResetAndSlideIn) {
    // Puts each ghost out of place, scale and turn, so that the checks below can only pass if
    // showing them resets these.
    for (int no = 1; no <= 6; ++no) {
        ghost(no).setLocalPosition({12, 34, 0});
        ghost(no).setLocalScale({2, 0.5f, 1});
        ghost(no).setLocalEulerAngles({10, 20, 30});
    }
    send("DispTitleObake");
    for (const auto& e : kEntries) expectNear(pos(e.no), e.placed, 0.01f, "placed " + std::to_string(e.no));
    EXPECT_EQ(ghost(2).localScale(), (Vec3{1, 1, 1}));
    for (int no : {3, 4, 5, 6}) EXPECT_EQ(rot(no), (Vec3{0, 0, 0})) << no;
    EXPECT_EQ(alpha(5), 0);  // ghost 5 starts invisible

    runTo(0.5f);
    for (int no : {1, 2, 4, 6}) {
        const Entry& e = kEntries[no - 1];
        // The share of the way covered. Ghost 1 travels 199 units, from -446 to -247, so at half a
        // second it must be between about 40 and 189 units along. For ghosts 3 and 5 this would
        // divide zero by zero.
        float done = distance(pos(no), e.placed) / distance(e.entered, e.placed);
        EXPECT_GT(done, 0.2f) << "ghost " << no << " under way";
        EXPECT_LT(done, 0.95f) << "ghost " << no << " under way";
    }
    EXPECT_FLOAT_EQ(rot(4).z, 0) << "ghost 4 spins only once in";
    // One frame past the end of the one-second entry.
    runTo(1.02f);
    for (int no : {1, 2, 4, 6})
        expectNear(pos(no), kEntries[no - 1].entered, 1, "entered " + std::to_string(no));
}

TEST_F(TitleGhostTest, FadeLoopsKeepTheirOwnPeriods) {
    // One period is the time shown, one second of fading out, the time hidden and one second of
    // fading in. For ghost 1 that is 8 + 1 + 1 + 1 = 11. Ghost 5 follows a different pattern and
    // has its own test.
    struct Fade {
        int no;
        float start;  // when the loop begins: after the entry, or at once
        float show, hide;
        float period;
    };
    const Fade fades[] = {
        {1, 1, 8, 1, 11}, {2, 1, 6, 2, 10}, {3, 0, 9, 2, 13}, {4, 1, 7, 2, 11}, {6, 1, 12, 1, 15}};
    // Leaves the images faint, as an interrupted fade might, so the first probe of each ghost
    // shows that the loop starts from full alpha.
    for (const auto& f : fades) ghost(f.no).get<eng::Image>()->setColor({1, 1, 1, 0.3f});
    send("DispTitleObake");
    for (int cycle = 0; cycle < 2; ++cycle) {
        // Sample the plateaus of every ghost in time order.
        struct Probe {
            float t;
            int no;
            // A negative value stands for "part way through a fade", which is tested as a range
            // instead of an exact alpha.
            float alpha;
        };
        std::vector<Probe> probes;
        for (const auto& f : fades) {
            // For ghost 2 in the second cycle the base is 1 + 10 = 11. It then shows until 17, is
            // half faded at 17.5, hidden from 18 to 20 and half back at 20.5. The tenths in the
            // probes keep them clear of the moments when one phase turns into the next.
            float base = f.start + static_cast<float>(cycle) * f.period;
            probes.push_back({base + 0.2f, f.no, 1});
            probes.push_back({base + f.show - 0.1f, f.no, 1});
            probes.push_back({base + f.show + 0.5f, f.no, -1});  // fading out
            probes.push_back({base + f.show + 1 + 0.1f, f.no, 0});
            probes.push_back({base + f.show + 1 + f.hide - 0.1f, f.no, 0});
            probes.push_back({base + f.show + 1 + f.hide + 0.5f, f.no, -1});  // fading in
        }
        // The clock only runs forward, and one run serves all ghosts, so their probes have to be
        // merged by time.
        std::sort(probes.begin(), probes.end(), [](const Probe& a, const Probe& b) { return a.t < b.t; });
        for (const auto& p : probes) {
            runTo(p.t);
            if (p.alpha < 0) {
                EXPECT_GT(alpha(p.no), 0.05f) << "ghost " << p.no << " at " << now;
                EXPECT_LT(alpha(p.no), 0.95f) << "ghost " << p.no << " at " << now;
            } else {
                EXPECT_NEAR(alpha(p.no), p.alpha, 0.001f) << "ghost " << p.no << " at " << now;
            }
        }
    }
}

TEST_F(TitleGhostTest, BobLoopsWaitThenShakeUpAndDownInPlace) {
    struct Bob {
        int no;
        float wait;
    };
    for (const Bob b : {Bob{1, 3}, Bob{6, 5}}) {
        // Starts the layer afresh for each ghost, so both are timed from zero.
        send("DispTitleObake");
        Vec3 home = kEntries[b.no - 1].entered;
        float period = b.wait + 2;
        for (int cycle = 0; cycle < 2; ++cycle) {
            // For ghost 6 the period is 5 + 2 = 7, so its second cycle begins at 8: it stays still
            // until 13 and shakes until 15.
            float base = 1 + static_cast<float>(cycle) * period;  // the loop starts with the entry's end
            runTo(base + 0.1f);
            sampleTo(base + b.wait - 0.05f, [&] { expectNear(pos(b.no), home, 0.001f, "waiting"); });
            float reach = 0;
            runTo(base + b.wait + 0.1f);
            sampleTo(base + b.wait + 2 - 0.1f, [&] {
                EXPECT_FLOAT_EQ(pos(b.no).x, home.x);
                // The greatest distance from home seen in the window. It must pass 10, so that the
                // ghost really moves, and stay within 20, with a little room for rounding.
                reach = std::max(reach, std::abs(pos(b.no).y - home.y));
            });
            EXPECT_GT(reach, 10) << "ghost " << b.no << " cycle " << cycle;
            EXPECT_LE(reach, 20.01f) << "ghost " << b.no << " cycle " << cycle;
        }
        // After two full cycles the ghost must be exactly home again; an error left by each shake
        // would show here.
        runTo(1 + 2 * period + 0.1f);
        expectNear(pos(b.no), home, 0.001f, "settled");
    }
}

TEST_F(TitleGhostTest, GhostTwoHopsWithASquashEverySixTenths) {
    send("DispTitleObake");
    runTo(1.1f);
    // Starting from the opposite extremes makes the first sample set both. lowest() is the most
    // negative float, while min() would be a tiny positive one and wrong for heights that are all
    // below zero.
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    float flattest = 1;
    std::vector<float> squashes;  // when each squash bottoms out
    float previous = ghost(2).localScale().y;
    bool falling = false;
    sampleTo(4.1f, [&] {
        Vec3 p = pos(2);
        float sy = ghost(2).localScale().y;
        EXPECT_FLOAT_EQ(p.x, -249);
        EXPECT_FLOAT_EQ(ghost(2).localScale().x, 1);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
        flattest = std::min(flattest, sy);
        if (sy < previous) falling = true;
        // The first rise after a fall means the bottom was one frame earlier, hence the step taken
        // off the time. Clearing `falling` keeps one squash from being counted again while the
        // scale recovers.
        if (falling && sy > previous) {
            squashes.push_back(now - kStep);
            falling = false;
        }
        previous = sy;
    });
    // The hop goes 32 below the resting height of -142 and 61 above it.
    EXPECT_NEAR(lowest, -174, 0.5f);
    EXPECT_NEAR(highest, -81, 0.5f);
    EXPECT_NEAR(flattest, 0.6f, 0.01f);
    // Must stop the test: with fewer than two squashes the loop below would compare nothing and
    // pass. Three seconds at 0.6 s each hold about five.
    ASSERT_GE(squashes.size(), 4u);
    // Each bottom is known only to the nearest frame, so a gap may be off by one step.
    for (std::size_t i = 1; i < squashes.size(); ++i)
        EXPECT_NEAR(squashes[i] - squashes[i - 1], 0.6f, kStep + 0.001f) << i;
}

TEST_F(TitleGhostTest, PathLoopsPassTheirWaypoints) {
    struct Path {
        int no;
        float from, to;  // when the ghost is on its way, in each lap
        float lap;
        std::vector<Vec3> waypoints;
    };
    // Ghost 3 is on its way for the whole lap, while ghost 5 wanders only from second 2 to 12 of
    // its 13, as it fades in before and out after.
    const Path paths[] = {
        {3,
         0,
         16,
         16,
         {{141, -37, 0}, {-95, -134, 0}, {-400, -88, 0}, {-146, -153, 0}, {90, -37, 0}, {400, -88, 0}}},
        {5, 2, 12, 13, {{-146, -163, 0}, {108, -23, 0}, {-54, 282, 0}}},
    };
    constexpr int kLaps = 2;
    // nearest[path][lap][waypoint]: the closest the ghost came to it
    std::vector<std::vector<std::vector<float>>> nearest;
    for (const auto& p : paths)
        nearest.emplace_back(kLaps,
                             std::vector<float>(p.waypoints.size(), std::numeric_limits<float>::max()));
    send("DispTitleObake");
    // Covers two laps of ghost 3, 2 x 16 s; the two laps of ghost 5 are over at 26 s.
    sampleTo(32.1f, [&] {
        for (std::size_t k = 0; k < std::size(paths); ++k) {
            const Path& p = paths[k];
            for (int lap = 0; lap < kLaps; ++lap) {
                float base = p.lap * static_cast<float>(lap);
                // Counts only samples from the ghost's own travelling time in this lap, for ghost
                // 5 in the second lap from 15 to 25. The extra step keeps the frame on which it
                // reaches the last waypoint.
                if (now < base + p.from || now > base + p.to + kStep) continue;
                for (std::size_t i = 0; i < p.waypoints.size(); ++i) {
                    float& best = nearest[k][static_cast<std::size_t>(lap)][i];
                    best = std::min(best, distance(pos(p.no), p.waypoints[i]));
                }
            }
        }
    });
    // Each lap has to pass each waypoint itself. The limit of 6 units leaves room for a ghost that
    // goes by between two frames.
    for (std::size_t k = 0; k < std::size(paths); ++k)
        for (int lap = 0; lap < kLaps; ++lap)
            for (std::size_t i = 0; i < paths[k].waypoints.size(); ++i)
                EXPECT_LT(nearest[k][static_cast<std::size_t>(lap)][i], 6)
                    << "ghost " << paths[k].no << " lap " << lap << " waypoint " << i;
}

// The turns fall on the ends of the path: ghost 3 reaches the left end at 8 s and has turned by 9,
// reaches the right end at 16 and faces left again by 17. In between the angle must hold exactly,
// and at 8.5 it must be part way, so the turn is a movement and not a jump.
TEST_F(TitleGhostTest, GhostThreeTurnsToFaceItsWay) {
    send("DispTitleObake");
    runTo(0.5f);
    EXPECT_FLOAT_EQ(rot(3).y, 0);
    runTo(7.9f);
    EXPECT_FLOAT_EQ(rot(3).y, 0);
    EXPECT_LT(pos(3).x, -390);
    runTo(8.5f);
    EXPECT_GT(rot(3).y, 10);
    EXPECT_LT(rot(3).y, 170);
    runTo(9.1f);
    EXPECT_FLOAT_EQ(rot(3).y, 180);
    runTo(15.9f);
    EXPECT_FLOAT_EQ(rot(3).y, 180);
    EXPECT_GT(pos(3).x, 390);
    runTo(17.1f);
    EXPECT_FLOAT_EQ(rot(3).y, 0);
    EXPECT_LT(pos(3).x, 390);  // on its way again
}

// The cycle is one second unseen, one fading in, ten wandering and one fading out. The second pass
// also shows that the ghost is back at its start before it can be seen again, although it vanished
// at the top.
TEST_F(TitleGhostTest, GhostFiveAppearsWandersAndVanishesEveryThirteenSeconds) {
    send("DispTitleObake");
    for (int cycle = 0; cycle < 2; ++cycle) {
        float base = 13.f * static_cast<float>(cycle);
        runTo(base + 0.9f);
        EXPECT_NEAR(alpha(5), 0, 0.001f) << cycle;
        runTo(base + 1.5f);
        expectNear(pos(5), {0, -30, 0}, 0.01f, "appearing where it starts");
        EXPECT_GT(alpha(5), 0.05f) << cycle;
        EXPECT_LT(alpha(5), 0.95f) << cycle;
        runTo(base + 2.1f);
        EXPECT_NEAR(alpha(5), 1, 0.001f) << cycle;
        runTo(base + 11.9f);
        EXPECT_NEAR(alpha(5), 1, 0.001f) << cycle;
        runTo(base + 12.1f);
        expectNear(pos(5), {-54, 282, 0}, 1, "at the top");
        runTo(base + 12.95f);
        EXPECT_LT(alpha(5), 0.1f) << cycle;
    }
}

TEST_F(TitleGhostTest, GhostFourSpinsThreeDegreesPerFixedStep) {
    send("DispTitleObake");
    runTo(0.9f);
    EXPECT_EQ(rot(4).z, 0) << "no spin while sliding in";
    runTo(1.1f);
    ASSERT_TRUE(ghost(4).get<game::TitleGhost4>()->turning_);
    // One second at any frame rate is 50 fixed steps: 150 degrees (give or take the step
    // left over in the accumulator).
    for (float dt : {1.f / 60, 1.f / 30, 0.05f, 0.01f}) {
        float turned = 0;
        // lround, because 1 / dt in floats may come out just under the whole number and a plain
        // cast would drop a frame.
        for (int i = 0; i < static_cast<int>(std::lround(1 / dt)); ++i) {
            float z = rot(4).z;
            g->frame(dt);
            // Adding 360 before the remainder handles the wrap: from 357 to 0 gives -357 + 360 = 3
            // degrees. This holds while a frame turns less than a full circle, and the longest
            // frame here turns at most 9 degrees.
            turned += std::fmod(rot(4).z - z + 360.f, 360.f);
            EXPECT_GE(rot(4).z, 0);
            EXPECT_LT(rot(4).z, 360);
        }
        // Allows one step either way, so 147 to 153 degrees.
        EXPECT_NEAR(turned, 150, 3.01f) << "frames of " << dt;
        EXPECT_NEAR(std::fmod(turned, 3.f), 0, 0.01f) << "whole steps of 3 degrees";
    }
    EXPECT_EQ(rot(4).x, 0);
    EXPECT_EQ(rot(4).y, 0);
}

struct Flight {
    int no;
    Vec3 exit;  // ghost 5 keeps its y: checked against where it leapt from
    // Taken on the moment the ghost is told to flee and kept through the leap, the flight and the
    // time after it.
    Vec3 rotation;
};
const Flight kFlights[] = {
    {1, {447, 302, 0}, {0, 0, 0}},       {2, {426, -142, 0}, {0, 0, 0}}, {3, {-442, 190, 0}, {0, 0, 0}},
    {4, {-442, -266, 0}, {180, 180, 0}}, {5, {-442, 0, 0}, {0, 180, 0}}, {6, {425, 171, 0}, {0, 180, 0}},
};

// Checks the timetable of the escape: the top of the leap at 0.2 s, back down by 0.42, a wait
// until after 1.9, in flight at 2.3 and at the exits by 2.72.
TEST_F(TitleGhostTest, FleeingStopsTheLoopsLeapsAndFliesToTheExits) {
    send("DispTitleObake");
    runTo(10.5f);  // every loop running: ghost 1 faded out, ghost 3 turned round, ghost 4 spinning
    ghost(2).setLocalScale({1, 0.7f, 1});  // as if caught mid-squash
    // The leap is measured from wherever the loops had taken each ghost, so these places are noted
    // before the message is sent.
    std::array<Vec3, 6> from{};
    for (int no = 1; no <= 6; ++no) from[static_cast<std::size_t>(no - 1)] = pos(no);
    send("UnDispTitleObake");
    // What has to hold in each phase before the flight: full alpha, the flight's rotation, and
    // ghost 2 at its normal scale. A loop that had not been stopped would change one of these
    // sooner or later.
    auto still = [&](const char* when) {
        for (const auto& f : kFlights) {
            EXPECT_EQ(alpha(f.no), 1) << "ghost " << f.no << " " << when << " at " << now;
            EXPECT_EQ(rot(f.no), f.rotation) << "ghost " << f.no << " " << when << " at " << now;
        }
        EXPECT_EQ(ghost(2).localScale(), (Vec3{1, 1, 1})) << when << " at " << now;
    };
    // Checked before any frame runs: the loops' leftovers are cleared by the message itself.
    still("at once");
    for (const auto& f : kFlights)
        EXPECT_EQ(ghost(f.no).get<eng::Image>()->color(), (eng::Color{1, 1, 1, 1})) << f.no;
    EXPECT_FALSE(ghost(4).get<game::TitleGhost4>()->turning_);

    runTo(0.2f);
    for (int no = 1; no <= 6; ++no) {
        Vec3 start = from[static_cast<std::size_t>(no - 1)];
        expectNear(pos(no), {start.x, start.y + 180, 0}, 0.5f, "top of the leap " + std::to_string(no));
    }
    still("leaping");
    runTo(0.42f);
    // Looks at each frame of the wait, since a loop still running might move a ghost only briefly.
    sampleTo(1.9f, [&] {
        for (int no = 1; no <= 6; ++no)
            expectNear(pos(no), from[static_cast<std::size_t>(no - 1)], 0.5f,
                       "back down " + std::to_string(no));
        still("waiting");
    });
    runTo(2.3f);
    for (const auto& f : kFlights) {
        Vec3 start = from[static_cast<std::size_t>(f.no - 1)];
        // Ghost 5 leaves sideways at the height it leapt from, so the y in its table row is
        // replaced by that of its start.
        Vec3 exit = f.no == 5 ? Vec3{f.exit.x, start.y, 0} : f.exit;
        // More than 5 units from both ends means the ghost is really travelling, not still waiting
        // or already there.
        EXPECT_GT(distance(pos(f.no), start), 5) << "ghost " << f.no << " in flight";
        EXPECT_GT(distance(pos(f.no), exit), 5) << "ghost " << f.no << " in flight";
    }
    runTo(2.72f);
    for (const auto& f : kFlights) {
        Vec3 start = from[static_cast<std::size_t>(f.no - 1)];
        Vec3 exit = f.no == 5 ? Vec3{f.exit.x, start.y, 0} : f.exit;
        expectNear(pos(f.no), exit, 0.01f, "exit of " + std::to_string(f.no));
    }
    // Nothing moves any more, and the flight's ending rotations stay.
    runTo(20);
    for (const auto& f : kFlights) {
        Vec3 start = from[static_cast<std::size_t>(f.no - 1)];
        Vec3 exit = f.no == 5 ? Vec3{f.exit.x, start.y, 0} : f.exit;
        expectNear(pos(f.no), exit, 0.01f, "stays at the exit " + std::to_string(f.no));
        EXPECT_EQ(alpha(f.no), 1) << f.no;
        EXPECT_TRUE(shown(f.no)) << f.no;
    }
    EXPECT_EQ(rot(4), (Vec3{180, 180, 0}));
}

TEST_F(TitleGhostTest, FleeingDuringTheEntryStartsNoLoops) {
    send("DispTitleObake");
    // Half way through the one-second entry, whose end would normally start the loops. Fleeing
    // must cancel that too, or a ghost would be pulled away from its exit later on.
    runTo(0.5f);
    std::array<Vec3, 6> from{};
    for (int no = 1; no <= 6; ++no) from[static_cast<std::size_t>(no - 1)] = pos(no);
    send("UnDispTitleObake");
    runTo(30);
    for (const auto& f : kFlights) {
        // from[4] is ghost 5, the one that keeps its height.
        Vec3 exit = f.no == 5 ? Vec3{f.exit.x, from[4].y, 0} : f.exit;
        expectNear(pos(f.no), exit, 0.01f, "still at the exit " + std::to_string(f.no));
        EXPECT_EQ(alpha(f.no), 1) << f.no;
    }
    EXPECT_FALSE(ghost(4).get<game::TitleGhost4>()->turning_);
    EXPECT_EQ(rot(4), (Vec3{180, 180, 0}));
}

TEST_F(TitleGhostTest, CalledBackTheGhostsEnterAfresh) {
    // Once after a finished flight, once while the flight is still landing (a cancel right
    // after the new-game question appears).
    for (float flown : {4.f, 2.6f}) {
        send("DispTitleObake");
        runTo(6);
        send("UnDispTitleObake");
        runTo(flown);
        send("DispTitleObake");
        for (const auto& e : kEntries)
            expectNear(pos(e.no), e.placed, 0.01f, "placed again " + std::to_string(e.no));
        // The flight had left ghost 4 at (180, 180, 0) and ghosts 5 and 6 turned by 180, so these
        // are real resets.
        EXPECT_EQ(rot(4), (Vec3{0, 0, 0})) << "ghost 4 upright again";
        EXPECT_EQ(rot(5), (Vec3{0, 0, 0}));
        EXPECT_EQ(rot(6), (Vec3{0, 0, 0}));
        EXPECT_EQ(alpha(5), 0);
        runTo(1.1f);
        // Ghost 2 is checked apart: it is already hopping, so only its x is fixed, and its y has
        // to lie within the hop's range of -174 to -81.
        for (int no : {1, 4, 6})
            expectNear(pos(no), kEntries[no - 1].entered, 1, "entered again " + std::to_string(no));
        EXPECT_FLOAT_EQ(pos(2).x, -249);  // hopping by now
        EXPECT_GE(pos(2).y, -174.01f);
        EXPECT_LE(pos(2).y, -80.99f);
        EXPECT_TRUE(ghost(4).get<game::TitleGhost4>()->turning_);
        // The loops run as on the first showing.
        runTo(10.5f);
        EXPECT_EQ(alpha(1), 0) << flown;
        EXPECT_EQ(alpha(3), 0) << flown;
        EXPECT_EQ(rot(3).y, 180) << flown;
    }
}

TEST_F(TitleGhostTest, ShowingTwiceRunsOneSetOfLoops) {
    send("DispTitleObake");
    runTo(5);
    // Shown again without fleeing first, while the loops of the first showing are running.
    send("DispTitleObake");
    expectNear(pos(1), kEntries[0].placed, 0.01f, "placed again");
    runTo(1.1f);
    // Ghost 1 shows for 8 s after its entry: an older fade loop left running would dim it.
    sampleTo(1 + 8 - 0.1f, [&] { EXPECT_NEAR(alpha(1), 1, 0.001f) << now; });
    // The new loop fades out from 9 to 10, so just after that the ghost must be hidden.
    runTo(1 + 9 + 0.1f);
    EXPECT_NEAR(alpha(1), 0, 0.001f);
}

}  // namespace
