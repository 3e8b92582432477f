#include "game/room/MoveButton.h"

#include "engine/scene/Engine.h"
#include "game/core/GameState.h"

namespace game {

void MoveButton::start() {
    bool tall = gameState(*this).onAspect919;
    if (eng::Object* bg = object().find("BG")) bg->setActive(tall);
    if (tall) object().setLocalPosition({0, -370, 0});
}

}  // namespace game
