/*
 * Fits the outside view to the screen's shape on start, using the shared aspect flags.
 */
#include "game/screens/Screen391.h"

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"

namespace game {

using AC = ApplicationController;

void Screen391::start() {
    if (eng::Object* view = m_ImageObj.get()) {
        // The first flag wins if both are set; with neither, the view keeps its position.
        if (AC::onAspect34)
            view->setLocalPosition({0, -230, 0});
        else if (AC::onAspect919)
            view->setLocalPosition({0, -120, 0});
    }
    if (eng::Object* o = m_TopImageObj.get()) o->setActive(AC::onAspect919);
    if (eng::Object* o = m_BottomImageObj.get()) o->setActive(AC::onAspect919);
}

}  // namespace game
