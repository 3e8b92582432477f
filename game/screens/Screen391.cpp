/*
 * Fits the outside view to the screen shape and then hangs it under the holder in shownIn_.
 */
#include "game/screens/Screen391.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/core/GameState.h"

namespace game {

void Screen391::start() {
    showOutside();
}

void Screen391::showOutside() {
    eng::Object* holder = shownIn_.get();
    // The new parent marks the work as done, so later calls change nothing.
    if (eng::Object* view = image_.get(); view && holder && view->parent() == holder) return;
    GameState& state = gameState(*this);
    if (eng::Object* view = image_.get()) {
        // onAspect34 is tested first; with neither flag set the view keeps its position.
        if (state.onAspect34)
            view->setLocalPosition({0, -230, 0});
        else if (state.onAspect919)
            view->setLocalPosition({0, -120, 0});
    }
    if (eng::Object* o = topImage_.get()) o->setActive(state.onAspect919);
    if (eng::Object* o = bottomImage_.get()) o->setActive(state.onAspect919);
    if (eng::Object* view = image_.get(); view && holder) view->setParent(holder);
}

}  // namespace game
