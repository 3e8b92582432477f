/*
 * Answers the new-game question: the check button erases the old data and opens the room, the
 * close button goes back to the title.
 */
#include "game/ui/NewGameKakuninBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/PressFeedback.h"

namespace game {

using AC = ApplicationController;

void NewGameKakuninBoard::awake() {
    // StartButton set this on the way here; clearing it lets the title's buttons work again.
    AC::onStart = false;
}

void NewGameKakuninBoard::OnCheckButton() {
    if (m_OnButton) return;
    playSound(object(), "PlayTapSound");
    m_OnButton = true;
    pressFeedback(m_CheckButtonObj.get(), [this] {
        scene().sendToTag("ApplicationController", "DeleteDataProc");
        // Marked after the erase request, so the new game's flag is not written ahead of the wipe.
        AC::saveGameOn = Const::SaveGame::DATA_ARI;
        engine().store().setInt(Const::StoreKey::SaveGameOn, AC::saveGameOn);
        engine().store().save();
        scene().sendToTag("UIController", "DispGamePlay");
        scene().destroy(&object());
    });
}

void NewGameKakuninBoard::OnCloseButton() {
    if (m_OnButton) return;
    playSound(object(), "PlaySystemButtonTapSound");
    m_OnButton = true;
    pressFeedback(m_CloseButtonObj.get(), [this] {
        scene().sendToTag("TitleObake", "DispTitleObake");
        scene().destroy(&object());
    });
}

}  // namespace game
