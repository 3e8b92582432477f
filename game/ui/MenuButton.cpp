#include "game/ui/MenuButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void MenuButton::OnMenuButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    scene().sendToTag("UIController", msg::DispMenuBoard);
    m_OnButton = false;
}

}  // namespace game
