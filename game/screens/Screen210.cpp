/*
 * Draws the eggs from the game state once, on start.
 */
#include "game/screens/Screen210.h"

#include "game/core/GameState.h"

namespace game {

void Screen210::start() {
    eggs_.showAll(gameState(*this));
}

}  // namespace game
