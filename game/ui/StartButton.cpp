#include "game/ui/StartButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/SaveGame.h"
#include "game/ui/PressFeedback.h"

namespace game {

void afterGhostsFlee(eng::Component& owner, const char* message) {
    eng::Scene& scene = owner.scene();
    if (!gameState(owner).onTitleObake) {
        scene.sendToTag("UIController", message);
        return;
    }
    scene.sendToTag("TitleObake", "UnDispTitleObake");
    std::string request = message;
    owner.after(StartButton::kGhostFlight, [&scene, request] { scene.sendToTag("UIController", request); });
}

void StartButton::OnStartButton() {
    if (m_OnButton || gameState(*this).onStart) return;
    m_OnButton = true;
    gameState(*this).onStart = true;
    playSound(object(), "PlayTapSound");
    pressFeedback(
        &object(), [this] { afterPunch(); }, 0.2f);
}

void StartButton::afterPunch() {
    GameState& state = gameState(*this);
    m_OnButton = false;
    if (state.saveGameOn == Const::SaveGame::DATA_NASHI) {
        state.saveGameOn = Const::SaveGame::DATA_ARI;
        saveGame(*this).saveSaveGameOn();
        afterGhostsFlee(*this, "DispGamePlay");
    } else {
        afterGhostsFlee(*this, "DispNewGameKakuninBoard");
    }
}

}  // namespace game
