// The second pumpkin stands by the west curtain and is seen from wall 4 (screen 420) and from
// wall 5 (screen 480): either view can cut its ribbon (a UseItemSpot on each view's object),
// once, and free the ghost inside.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace game::SecondPumpkin {

/// The freed ghost appears small and clear at `from`; over 1 s it fades in and grows to full
/// size while `rise` moves it, then `flee` carries it off over 0.5 s as it calls out, and it
/// is hidden where the flight ends.
eng::SequenceHandle riseGhost(eng::Object& ghost, eng::Scene& scene, eng::Vec3 from,
                              const std::function<eng::TweenHandle(eng::Object&)>& rise,
                              const std::function<eng::TweenHandle(eng::Object&)>& flee);

}  // namespace game::SecondPumpkin
