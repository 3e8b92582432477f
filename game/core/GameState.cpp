#include "game/core/GameState.h"

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace game {

void GameState::NoSaveGameDataInit() {
    shikake3Pass = "00000";
    shikake8Pass = "0000";
    shikake11Pass = "0000";
    shikake14Pass = "14534";
    shikake16Pass = "000";
    shikake20Pass = "0000";
    shikake24Pass = {0, 0, 0, 0, 0};
    hatStatus = {3, 4, 1, 0, 2};
    crystalStatus = {0, 1, 4, 2, 3};
}

GameState& gameState(eng::Engine& engine) {
    return engine.services().get<GameState>();
}

GameState& gameState(const eng::Component& component) {
    return gameState(component.engine());
}

}  // namespace game
