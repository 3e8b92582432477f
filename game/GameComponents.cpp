#include "game/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/demo/DemoBoard.h"
#include "game/display/AspectCamera.h"
#include "game/display/BottomBG.h"
#include "game/display/SetCanvasScale.h"

namespace game {

void registerGameComponents(eng::ComponentRegistry& registry) {
    registry.add<AspectCamera>();
    registry.add<SetCanvasScale>();
    registry.add<BottomBG>();
    registry.add<DemoBoard>();
}

}  // namespace game
