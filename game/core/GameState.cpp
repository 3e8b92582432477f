/*
 * Sets the starting positions of the code locks and other puzzles, and finds a lock's position
 * string by puzzle name so that callers can change it in place. It also fetches the one game state
 * from the engine's services, directly or through a component.
 */
#include "game/core/GameState.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace game {

void GameState::initWithoutSavedGame() {
    bookshelfLockDigits = "00000";
    gaugeLockLevels = "0000";
    windowLockDigits = "0000";
    pumpkinTowerFaces = "14534";
    drawerLockDigits = "000";
    eggWheelLockDigits = "0000";
    corridorDoors = {0, 0, 0, 0, 0};
    hatStatus = {3, 4, 1, 0, 2};
    crystalStatus = {0, 1, 4, 2, 3};
}

std::string* GameState::wheelsOf(std::string_view puzzle) {
    // Pointers to members let one static table serve any GameState; the address returned belongs
    // to this object.
    static constexpr std::pair<std::string_view, std::string GameState::*> kWheels[] = {
        {"BookshelfLock", &GameState::bookshelfLockDigits}, {"Gauges", &GameState::gaugeLockLevels},
        {"WindowLock", &GameState::windowLockDigits},       {"PumpkinTower", &GameState::pumpkinTowerFaces},
        {"DrawerLock", &GameState::drawerLockDigits},       {"EggLock", &GameState::eggWheelLockDigits},
    };
    for (const auto& [name, wheels] : kWheels)
        if (name == puzzle) return &(this->*wheels);
    return nullptr;
}

GameState& gameState(eng::Engine& engine) {
    return engine.services().get<GameState>();
}

GameState& gameState(const eng::Component& component) {
    return gameState(component.engine());
}

}  // namespace game
