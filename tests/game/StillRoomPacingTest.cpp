// The room right after New Game, nothing touched, run as the main loop runs it: drawn only when
// its picture changes, asleep in between until its next wake. What is seen and heard happens as
// in a run of fixed steps, each within a frame of it, and the loop never wakes sooner than the
// next of those moments: a component that polls every frame, or a timer that no one reports,
// shows here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/FramePacer.h"
#include "support/LiveScene.h"

namespace {

using testing_support::LiveScene;
using testing_support::LiveSceneOptions;

constexpr float kDisplayFrame = 1.f / 60.f;
constexpr float kLate = 0.001f;   // a wake comes this much after its wait ends
constexpr float kWatched = 60.f;  // seconds of the still room: two of the ghost's calls
constexpr float kWithin = kDisplayFrame + 0.002f;
// The fixed run's step: its timers run out within this of their true time.
constexpr float kTrueStep = 0.002f;

/// Something seen or heard: the first changed picture after a still one, or a sound.
struct Moment {
    float at;
    std::string what;
};

class StillRoom {
public:
    StillRoom() : game(smallScreen()) {
        game->keepSoundLog(true);
        game.frames(60);
        game.tap("/Canvas/TitleUIObj/TitleButtonObj/StartButton");
        game.frames(180);  // the title's ghosts flee, the room opens
        while (game->tweens().activeCount() > 0) game.frames(1);
        (void)game->takeSoundRequests();
        shown = draw();
    }

    /// Runs a frame of `dt` and notes what it changed; true when its picture changed.
    bool frame(float dt) {
        game->frame(dt);
        clock += dt;
        for (std::string& sound : game->takeSoundRequests()) moments.push_back({clock, std::move(sound)});
        const std::uint64_t signature = game->display().pictureSignature(game->renderer());
        const bool changed = signature != shown;
        if (changed && !wasChanging) moments.push_back({clock, "picture"});
        wasChanging = changed;
        if (changed) shown = draw();
        return changed;
    }

    LiveScene game;
    float clock = 0;
    std::vector<Moment> moments;

private:
    static LiveSceneOptions smallScreen() {
        LiveSceneOptions options;
        options.width = 270;
        options.height = 480;
        return options;
    }
    std::uint64_t draw() {
        game->render();
        return game->display().pictureSignature(game->renderer());
    }

    std::uint64_t shown = 0;
    bool wasChanging = false;
};

/// The first moment at or after `t`, or none.
const Moment* nextMoment(const std::vector<Moment>& moments, float t) {
    for (const Moment& m : moments)
        if (m.at >= t) return &m;
    return nullptr;
}

TEST(StillRoomPacing, SleepsUntilItsNextMomentAndKeepsEveryMomentInTime) {
    StillRoom fixed;
    while (fixed.clock < kWatched) fixed.frame(kTrueStep);
    ASSERT_FALSE(fixed.moments.empty()) << "the still room shows or plays nothing by itself";

    StillRoom paced;
    eng::PaceDecision last;
    float elapsed = kDisplayFrame;
    int sleeps = 0;
    while (paced.clock < kWatched) {
        const bool changed = paced.frame(eng::frameStep(elapsed, last));
        last = eng::paceFrame(*paced.game.engine, changed, false);
        const bool still = !changed && paced.game->tweens().activeCount() == 0;
        if (still) {
            const Moment* next = nextMoment(fixed.moments, paced.clock + kWithin);
            SCOPED_TRACE("still at " + std::to_string(paced.clock) + " s");
            if (last.waitMs == eng::kWaitForInput) {
                EXPECT_EQ(next, nullptr) << "sleeps through " << next->what << " at " << next->at;
                break;
            }
            const float wake = paced.clock + static_cast<float>(last.waitMs) / 1000.f;
            if (next) {
                EXPECT_GE(wake, next->at - kWithin) << "wakes before " << next->what;
            } else {
                EXPECT_GT(wake, fixed.clock) << "wakes in " << last.waitMs << " ms for nothing seen or heard";
            }
            ++sleeps;
        }
        elapsed = last.draw ? kDisplayFrame : static_cast<float>(last.waitMs) / 1000.f + kLate;
    }
    EXPECT_GT(sleeps, 0);

    // Every moment of the fixed run, in the same order and within a frame of its time.
    std::vector<Moment> expected;
    for (const Moment& m : fixed.moments)
        if (m.at <= paced.clock - kWithin) expected.push_back(m);
    ASSERT_GE(paced.moments.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].what + " at " + std::to_string(expected[i].at) + " s");
        EXPECT_EQ(paced.moments[i].what, expected[i].what);
        EXPECT_NEAR(paced.moments[i].at, expected[i].at, kWithin);
    }
}

}  // namespace
