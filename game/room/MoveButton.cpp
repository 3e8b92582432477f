/*
 * Reads the tall-phone flag once at start, so the flag must be set before then.
 */
#include "game/room/MoveButton.h"

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"

namespace game {

void MoveButton::start() {
    bool tall = ApplicationController::onAspect919;
    if (eng::Object* bg = object().find("BG")) bg->setActive(tall);
    if (tall) object().setLocalPosition({0, -370, 0});
}

}  // namespace game
