/*
 * Handles the answer to the new-game question: confirming erases the old data and opens the room,
 * closing returns to the title.
 */
#include "game/ui/NewGameConfirmBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/ui/PressFeedback.h"

namespace game {

void NewGameConfirmBoard::awake() {
    // StartButton sets onStart before this board opens; clearing it lets the title's buttons
    // respond again.
    gameState(*this).onStart = false;
}

void NewGameConfirmBoard::onCheckButton() {
    if (tapBusy_) return;
    playSound(object(), msg::PlayTapSound);
    tapBusy_ = true;
    pressFeedback(checkButton_.get(), [this] {
        // The erase request goes first, so the flag set and saved below marks the new game.
        scene().sendToTag("ApplicationController", msg::DeleteDataProc);
        gameState(*this).saveGameOn = Const::SaveGame::kSavedGame;
        saveGame(*this).saveSaveGameOn();
        scene().sendToTag("UIController", msg::DispGamePlay);
        scene().destroy(&object());
    });
}

void NewGameConfirmBoard::onCloseButton() {
    if (tapBusy_) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    tapBusy_ = true;
    pressFeedback(closeButton_.get(), [this] {
        scene().sendToTag("TitleObake", msg::DispTitleObake);
        scene().destroy(&object());
    });
}

}  // namespace game
