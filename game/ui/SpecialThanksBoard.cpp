#include "game/ui/SpecialThanksBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void SpecialThanksBoard::OnCloseButton() {
    if (m_OnButton) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    m_OnButton = true;
    pressFeedback(object().find("CloseButton/CloseImage"), [this] { scene().destroy(&object()); });
}

}  // namespace game
