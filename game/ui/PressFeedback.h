// The press feedback of interface buttons: the picture swells once and settles, and the
// button's action runs when it has.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class Object;
}

namespace game {

/// Punches the scale of `picture` by `amount` over `duration` (one swing, no elasticity),
/// then runs `then`; with no picture, runs `then` at once.
void pressFeedback(eng::Object* picture, std::function<void()> then, float amount = 0.5f,
                   float duration = 0.2f);

/// Sends a sound request to the sound player.
void playSound(eng::Object& from, std::string_view request);

}  // namespace game
