// The tweeners: a value moving to an end value, a punch, a shake and a path.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

/// Moves a value from its start (captured when the tween starts) to `end`.
std::shared_ptr<Tween> makeValueTween(Getter<float> get, Setter<float> set, float end, float duration);
std::shared_ptr<Tween> makeValueTween(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration);
std::shared_ptr<Tween> makeValueTween(Getter<Color> get, Setter<Color> set, Color end, float duration);

struct PunchSettings {
    Vec3 punch;
    float duration = 0;
    int vibrato = 10;
    float elasticity = 1;
};

/// Springs out along `punch` and back and forth with shrinking swings, ending where it started.
std::shared_ptr<Tween> makePunchTween(Getter<Vec3> get, Setter<Vec3> set, const PunchSettings& settings);

struct ShakeSettings {
    float duration = 0;
    Vec3 strength;
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};

/// Jolts around the start in the XY plane in random directions, ending where it started.
/// The directions are drawn from `random` when the tween is made.
std::shared_ptr<Tween> makeShakeTween(Getter<Vec3> get, Setter<Vec3> set, const ShakeSettings& settings,
                                      std::mt19937& random);

/// Moves along a Catmull-Rom curve from the start through every waypoint, at constant speed.
std::shared_ptr<Tween> makePathTween(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints,
                                     float duration, int resolution);

}  // namespace eng
