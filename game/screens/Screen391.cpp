#include "game/screens/Screen391.h"

#include "engine/scene/Engine.h"
#include "game/core/GameState.h"

namespace game {

void Screen391::start() {
    if (eng::Object* view = m_ImageObj.get()) {
        if (gameState(*this).onAspect34)
            view->setLocalPosition({0, -230, 0});
        else if (gameState(*this).onAspect919)
            view->setLocalPosition({0, -120, 0});
    }
    if (eng::Object* o = m_TopImageObj.get()) o->setActive(gameState(*this).onAspect919);
    if (eng::Object* o = m_BottomImageObj.get()) o->setActive(gameState(*this).onAspect919);
}

}  // namespace game
