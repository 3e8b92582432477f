#include "game/room/PanelWallCanvas.h"

#include "engine/scene/Engine.h"
#include "game/display/GetAspect.h"

namespace game {

void PanelWallCanvas::start() {
    if (GetAspect(engine().device()).isAspect34()) object().setLocalPosition({0, 110, 0});
}

}  // namespace game
