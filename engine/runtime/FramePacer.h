// The main loop's pacing, native and in the browser: a frame is drawn only when its picture
// differs from the one on screen, and while nothing moves the loop sleeps until input or until
// the game's next wake (a delayed step, a component's own timer, an answer it polls for)
// instead of running at the display's rate.
#pragma once

namespace eng {

class Engine;

struct PaceInput {
    bool pictureChanged = true;  // the frame's picture differs from the one last drawn
    bool mustDraw = false;       // the window was exposed, resized or restored
    bool tweensRunning = false;  // something may move although this frame looked the same
    float nextWakeIn = -1;       // seconds until the game needs a frame by itself; negative: never
};

/// How long the loop waits: until input, when nothing of the game's own is due.
inline constexpr int kWaitForInput = -1;

struct PaceDecision {
    bool draw = true;
    int waitMs = 0;  // how long the loop may wait for input before the next frame, or kWaitForInput
};

/// Sleep between undrawn frames while tweens run (about one display frame).
inline constexpr int kTweenWaitMs = 16;
/// The longest wait for a wake far ahead (a timer of hours still gets its frame).
inline constexpr int kLongestWaitMs = 3'600'000;
/// The most game time one frame covers after a stall (a busy machine, a window being dragged, a
/// hidden tab): the game goes on from where it was rather than jumping ahead.
inline constexpr float kLongestStepSeconds = 0.1f;
/// The step of the frame that runs when the loop wakes: one display frame, as if it had never
/// slept, so what the wake starts (a tween, a sound) starts then.
inline constexpr float kWakeStepSeconds = 1.f / 60.f;

PaceDecision pace(const PaceInput& in);
/// pace() for the frame the engine has just run; its wake is asked only when the loop may sleep.
PaceDecision paceFrame(Engine& engine, bool pictureChanged, bool mustDraw);
/// Makes up the time a loop that slept through, `elapsed` seconds after its last frame when it
/// decided `last` then, in a frame of its own before what woke it happens (input, a due timer):
/// the time slept less the wake's own frame (at most the wait, or the longest wait when nothing
/// was due), in which nothing is due. Returns the seconds made up, 0 when it did not sleep.
float makeUpSleep(Engine& engine, float elapsed, const PaceDecision& last);
/// The game time of a frame `elapsed` seconds after the last one (or after a sleep made up): a
/// stall is not made up, the game goes on where it was.
float frameStep(float elapsed);

}  // namespace eng
