#include "game/hints/HintButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void HintButton::OnHintButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(m_HintImageObj.get(), [this] {
        scene().sendToTag("UIController", msg::DispHintBoard);
        m_OnButton = false;
    });
}

}  // namespace game
