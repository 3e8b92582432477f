#include "game/screens/Screen210.h"

#include "game/core/GameState.h"

namespace game {

void Screen210::start() {
    m_Eggs.showAll(gameState(*this));
}

}  // namespace game
