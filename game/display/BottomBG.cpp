#include "game/display/BottomBG.h"

#include "engine/scene/Engine.h"
#include "game/display/GetAspect.h"

namespace game {

void BottomBG::onEnable() {
    if (!GetAspect(engine().device()).isAspect919()) return;
    object().setLocalPosition({0, -531, 0});
    object().setSize({860, 320});
}

}  // namespace game
