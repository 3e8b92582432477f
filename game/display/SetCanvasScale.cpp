#include "game/display/SetCanvasScale.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/display/GetAspect.h"

namespace game {

void SetCanvasScale::start() {
    if (auto* canvas = object().get<eng::Canvas>())
        canvas->setMatchWidthOrHeight(GetAspect(engine().device()).isAspect34() ? 1.f : 0.f);
}

}  // namespace game
