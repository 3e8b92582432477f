#include "game/screens/Screen391.h"

#include "engine/scene/Engine.h"
#include "game/core/GameState.h"

namespace game {

void Screen391::start() {
    GameState& state = gameState(*this);
    if (eng::Object* view = image_.get()) {
        if (state.onAspect34)
            view->setLocalPosition({0, -230, 0});
        else if (state.onAspect919)
            view->setLocalPosition({0, -120, 0});
    }
    if (eng::Object* o = topImage_.get()) o->setActive(state.onAspect919);
    if (eng::Object* o = bottomImage_.get()) o->setActive(state.onAspect919);
}

}  // namespace game
