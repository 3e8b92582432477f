// Moves shared by the title ghosts: the fade loop, the bob loop, and the fright leap that
// every ghost makes before it flies off to its exit point.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class Object;
}

namespace game::TitleGhostMotion {

/// Drops every tween still driving the ghost (a flight not yet landed, older loops), so a
/// fresh entry starts from a clean slate.
void stopAll(eng::Object& ghost);
/// Sets the colour of the ghost's picture.
void setColor(eng::Object& ghost, eng::Color color);
/// From full colour: wait `showFor` s, fade out over 1 s, wait `hideFor` s, fade in over 1 s;
/// forever.
eng::SequenceHandle fadeLoop(eng::Object& ghost, float showFor, float hideFor);
/// Wait `wait` s, then shake up and down by 20 over 2 s and settle; forever.
eng::SequenceHandle bobLoop(eng::Object& ghost, float wait);
/// Leaps up 180 and back (0.2 s each), waits 1.5 s, then plays `flight`. Not kept: it runs to
/// its end unless the ghost is called back first.
void runaway(eng::Object& ghost, const eng::TweenHandle& flight);

constexpr float kFlightTime = 0.8f;

}  // namespace game::TitleGhostMotion
