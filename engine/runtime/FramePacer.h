// The native loop's pacing: a frame is drawn only when its picture differs from the one on
// screen, and while nothing moves the loop sleeps until input or the next timer is due
// instead of redrawing at the display's rate.
#pragma once

namespace eng {

struct PaceInput {
    bool pictureChanged = true;  // the frame's picture differs from the one last drawn
    bool mustDraw = false;       // the window was exposed, resized or restored
    bool tweensRunning = false;  // something may move although this frame looked the same
    float nextDelayIn = -1;      // seconds until the next delayed step; negative: none
};

struct PaceDecision {
    bool draw = true;
    int waitMs = 0;  // how long the loop may wait for input before the next frame
};

/// Longest sleep while still: updates still run at this pace, so components that keep their
/// own timers notice the time passing.
inline constexpr int kIdleWaitMs = 100;
/// Sleep between undrawn frames while tweens run (about one display frame).
inline constexpr int kTweenWaitMs = 16;

PaceDecision pace(const PaceInput& in);

}  // namespace eng
