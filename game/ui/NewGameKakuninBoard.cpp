/*
 * Carries out the choice on the new-game question once the pressed button has finished swelling:
 * erase and play, or go back to the title.
 */
#include "game/ui/NewGameKakuninBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/ui/PressFeedback.h"

namespace game {

void NewGameKakuninBoard::awake() {
    // Releases the lock StartButton took, or the title's buttons would ignore taps after this
    // board closes.
    gameState(*this).onStart = false;
}

void NewGameKakuninBoard::OnCheckButton() {
    if (m_OnButton) return;
    playSound(object(), msg::PlayTapSound);
    m_OnButton = true;
    pressFeedback(m_CheckButtonObj.get(), [this] {
        scene().sendToTag("ApplicationController", msg::DeleteDataProc);
        // Set after the erase request and before the save, which records that a game exists again.
        gameState(*this).saveGameOn = Const::SaveGame::DATA_ARI;
        saveGame(*this).saveSaveGameOn();
        scene().sendToTag("UIController", msg::DispGamePlay);
        scene().destroy(&object());
    });
}

void NewGameKakuninBoard::OnCloseButton() {
    if (m_OnButton) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    m_OnButton = true;
    pressFeedback(m_CloseButtonObj.get(), [this] {
        // Brings back the ghosts that StartButton sent away.
        scene().sendToTag("TitleObake", msg::DispTitleObake);
        scene().destroy(&object());
    });
}

}  // namespace game
