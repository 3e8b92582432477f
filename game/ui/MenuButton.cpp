/*
 * Turns a press into a tap sound and a request for the menu board, and is ready for the next press
 * at once.
 */
#include "game/ui/MenuButton.h"

#include "engine/scene/Engine.h"
#include "game/ui/PressFeedback.h"

namespace game {

void MenuButton::OnMenuButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    playSound(object(), "PlaySystemButtonTapSound");
    scene().sendToTag("UIController", "DispMenuBoard");
    m_OnButton = false;
}

}  // namespace game
