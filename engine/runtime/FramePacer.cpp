/*
 * Decides whether a frame is drawn at once or how long the loop may sleep first.
 */
#include "engine/runtime/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace eng {

PaceDecision pace(const PaceInput& in) {
    if (in.pictureChanged || in.mustDraw) return {true, 0};
    int wait = in.tweensRunning ? kTweenWaitMs : kIdleWaitMs;
    // Rounded up so the loop does not wake early: 0.0125 s waits 13 ms.
    if (in.nextDelayIn >= 0) wait = std::min(wait, static_cast<int>(std::ceil(in.nextDelayIn * 1000.f)));
    return {false, std::max(0, wait)};
}

}  // namespace eng
