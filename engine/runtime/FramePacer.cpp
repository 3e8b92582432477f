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

float frameStep(float elapsed, const PaceDecision& last) {
    const float slept = static_cast<float>(last.waitMs) / 1000.f;
    return std::clamp(elapsed, 0.f, std::max(kLongestStepSeconds, slept));
}

}  // namespace eng
