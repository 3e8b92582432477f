#include "engine/runtime/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace eng {

PaceDecision pace(const PaceInput& in) {
    if (in.pictureChanged || in.mustDraw) return {true, 0};
    int wait = in.tweensRunning ? kTweenWaitMs : kIdleWaitMs;
    // Compared as a float first: a delay of years does not fit an int of milliseconds.
    const float delayMs = std::ceil(in.nextDelayIn * 1000.f);
    if (in.nextDelayIn >= 0 && delayMs < static_cast<float>(wait)) wait = static_cast<int>(delayMs);
    return {false, std::max(0, wait)};
}

}  // namespace eng
