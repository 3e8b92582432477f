// Tween shortcuts for scene objects and pictures: moves, turns, scales, punches, shakes,
// paths and fades. Every tween is tied to its object and dies with it. Positions, rotations
// and scales are local ones; chain `.setRelative()` to make the end value an offset.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class Object;
class Graphic;

TweenHandle moveTo(Object& object, Vec3 end, float duration);
TweenHandle moveX(Object& object, float x, float duration);
TweenHandle moveY(Object& object, float y, float duration);
TweenHandle rotateTo(Object& object, Vec3 euler, float duration);
TweenHandle scaleTo(Object& object, Vec3 end, float duration);
TweenHandle punchPosition(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle punchScale(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle punchRotation(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle shakePosition(Object& object, float duration, Vec3 strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);
/// Along a Catmull-Rom curve from the current local position through `waypoints`.
TweenHandle pathTo(Object& object, std::vector<Vec3> waypoints, float duration, int resolution = 10);
TweenHandle colorTo(Graphic& graphic, Color end, float duration);
TweenHandle fadeTo(Graphic& graphic, float alpha, float duration);
SequenceHandle sequenceFor(Object& object);

}  // namespace eng
