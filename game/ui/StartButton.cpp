/*
 * Starts a new game from the title: a press locks the title's buttons, the punch plays, and the
 * saved-game flag then picks the next screen. Both outcomes go through afterGhostsFlee, which
 * LoadGameButton uses too.
 */
#include "game/ui/StartButton.h"

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/ui/PressFeedback.h"

namespace game {

using AC = ApplicationController;

void afterGhostsFlee(eng::Component& owner, const char* message) {
    eng::Scene& scene = owner.scene();
    if (!AC::onTitleObake) {
        scene.sendToTag("UIController", message);
        return;
    }
    scene.sendToTag("TitleObake", "UnDispTitleObake");
    // A copy, since the caller's pointer need not last through the 2.5 second wait.
    std::string request = message;
    owner.after(StartButton::kGhostFlight, [&scene, request] { scene.sendToTag("UIController", request); });
}

void StartButton::OnStartButton() {
    if (m_OnButton || AC::onStart) return;
    m_OnButton = true;
    AC::onStart = true;
    playSound(object(), "PlayTapSound");
    pressFeedback(
        &object(), [this] { afterPunch(); }, 0.2f);
}

void StartButton::afterPunch() {
    m_OnButton = false;
    if (AC::saveGameOn == Const::SaveGame::DATA_NASHI) {
        // No old game to lose, so the flag is stored at once and no question is asked.
        AC::saveGameOn = Const::SaveGame::DATA_ARI;
        engine().store().setInt(Const::StoreKey::SaveGameOn, AC::saveGameOn);
        engine().store().save();
        afterGhostsFlee(*this, "DispGamePlay");
    } else {
        afterGhostsFlee(*this, "DispNewGameKakuninBoard");
    }
}

}  // namespace game
