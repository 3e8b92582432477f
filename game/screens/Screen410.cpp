/*
 * Shows the image410a_ picture at start when the mirror ghost's event is on, and hides it
 * otherwise.
 */
#include "game/screens/Screen410.h"

#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

void Screen410::start() {
    bool wiped = gameState(*this).eventInfo.at(Const::Event::kMirrorGhost) == Const::EventInfo::kOn;
    if (eng::Object* o = image410a_.get()) o->setActive(wiped);
}

}  // namespace game
