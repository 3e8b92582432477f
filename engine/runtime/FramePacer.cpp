#include "engine/runtime/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"

namespace eng {

namespace {

/// A millisecond past the wake, so a countdown waiting for more than its length has run out.
int wakeWaitMs(float seconds) {
    // Compared as a float first: a wake years ahead does not fit an int of milliseconds.
    const float ms = std::floor(seconds * 1000.f) + 1;
    return ms >= static_cast<float>(kLongestWaitMs) ? kLongestWaitMs : static_cast<int>(ms);
}

}  // namespace

PaceDecision pace(const PaceInput& in) {
    if (in.pictureChanged || in.mustDraw) return {true, 0};
    int wait = in.tweensRunning ? kTweenWaitMs : kWaitForInput;
    if (in.nextWakeIn == 0) return {false, 0};
    if (in.nextWakeIn > 0) {
        const int wake = wakeWaitMs(in.nextWakeIn);
        if (wait == kWaitForInput || wake < wait) wait = wake;
    }
    return {false, wait};
}

PaceDecision paceFrame(Engine& engine, bool pictureChanged, bool mustDraw) {
    if (pictureChanged || mustDraw) return pace({pictureChanged, mustDraw});
    return pace({false, false, engine.tweens().activeCount() > 0, engine.nextWakeIn()});
}

float makeUpSleep(Engine& engine, float elapsed, const PaceDecision& last) {
    const bool slept = last.waitMs == kWaitForInput || last.waitMs > kTweenWaitMs;
    if (!slept) return 0;
    // Waiting for input, nothing was due: all of the time counts, up to the longest wait (a week
    // in one step would outgrow the precision of the game's clock).
    const int waitMs = last.waitMs == kWaitForInput ? kLongestWaitMs : last.waitMs;
    const float wait = static_cast<float>(waitMs) / 1000.f;
    const float madeUp = std::min(elapsed, wait) - kWakeStepSeconds;
    if (madeUp <= 0) return 0;
    engine.frame(madeUp);
    return madeUp;
}

float frameStep(float elapsed) {
    return std::clamp(elapsed, 0.f, kLongestStepSeconds);
}

}  // namespace eng
