/*
 * Passes start, update and wake time on to one BookTremble driven by the game state; a tap on the
 * book does nothing once the ghost is found.
 */
#include "game/screens/Screen120.h"

#include "engine/scene/Scene.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void Screen120::start() {
    tremble_.restart();
}

void Screen120::update(float dt) {
    tremble_.update(book_.get(), gameState(*this), dt);
}

float Screen120::nextWakeIn() const {
    return tremble_.nextShakeIn(gameState(*this));
}

void Screen120::onBookButton() {
    if (BookTremble::ghostFound(gameState(*this))) return;
    scene().sendToTag("UIController", msg::DispZoomObakeBookBoard);
}

}  // namespace game
