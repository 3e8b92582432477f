/*
 * Continues the saved game after the press feedback, using the same ghost wait as the start
 * button.
 */
#include "game/ui/LoadGameButton.h"

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"
#include "game/ui/PressFeedback.h"
#include "game/ui/StartButton.h"

namespace game {

void LoadGameButton::OnLoadGameButton() {
    if (m_OnButton || ApplicationController::onStart) return;
    m_OnButton = true;
    // Shared with the title's other buttons: StartButton and TitleButtonObj ignore presses while
    // it is set.
    ApplicationController::onStart = true;
    playSound(object(), "PlayTapSound");
    pressFeedback(
        &object(),
        [this] {
            afterGhostsFlee(*this, "DispGamePlay");
            m_OnButton = false;
        },
        0.2f);
}

}  // namespace game
