/*
 * Sets the curtain and the cut pumpkin from the game state on start, while an OpenPumpkin message
 * shows the cut at once, without waiting for another start.
 */
#include "game/screens/Screen460.h"

#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

void Screen460::start() {
    GameState& state = gameState(*this);
    if (eng::Object* curtain = image461_.get())
        curtain->setActive(state.westCurtainOpen == Const::Curtain::kClose);
    if (eng::Object* cut = image460a_.get())
        cut->setActive(state.eventInfo.at(Const::Event::kSecondPumpkinGhost) == Const::EventInfo::kOn);
}

void Screen460::openPumpkin() {
    if (eng::Object* cut = image460a_.get()) cut->setActive(true);
}

}  // namespace game
