/*
 * Starts a new game from the title. After the press animation, the saved-game flag decides between
 * opening the room and asking for confirmation, and either request waits for the ghosts to leave.
 */
#include "game/ui/StartButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/ui/PressFeedback.h"

namespace game {

void afterGhostsFlee(eng::Component& owner, std::string_view message) {
    eng::Scene& scene = owner.scene();
    if (!gameState(owner).titleGhostsShown) {
        scene.sendToTag("UIController", message);
        return;
    }
    scene.sendToTag("TitleObake", msg::UnDispTitleObake);
    // The message is captured as a view, so its text must outlive the 2.5-second wait.
    owner.after(StartButton::kGhostFlight, [&scene, message] { scene.sendToTag("UIController", message); });
}

void StartButton::onStartButton() {
    if (tapBusy_ || gameState(*this).onStart) return;
    tapBusy_ = true;
    gameState(*this).onStart = true;
    playSound(object(), msg::PlayTapSound);
    pressFeedback(
        &object(), [this] { afterPunch(); }, 0.2f);
}

void StartButton::afterPunch() {
    GameState& state = gameState(*this);
    // onStart stays set, so the title remains locked during the flight; the confirmation board
    // clears it.
    tapBusy_ = false;
    if (state.saveGameOn == Const::SaveGame::kNoSavedGame) {
        state.saveGameOn = Const::SaveGame::kSavedGame;
        saveGame(*this).saveSaveGameOn();
        afterGhostsFlee(*this, msg::DispGamePlay);
    } else {
        afterGhostsFlee(*this, msg::DispNewGameKakuninBoard);
    }
}

}  // namespace game
