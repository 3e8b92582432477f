/*
 * Plays the tap sound and press feedback, then asks the UIController for the hint board;
 * m_OnButton drops further taps until that request is sent.
 */
#include "game/hints/HintButton.h"

#include "engine/scene/Engine.h"
#include "game/ui/PressFeedback.h"

namespace game {

void HintButton::OnHintButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    playSound(object(), "PlaySystemButtonTapSound");
    pressFeedback(m_HintImageObj.get(), [this] {
        scene().sendToTag("UIController", "DispHintBoard");
        m_OnButton = false;
    });
}

}  // namespace game
