/*
 * Answers two buttons that each play the tap sound, give press feedback and then act. They share
 * m_OnButton, so a tap on one also blocks the other until the flag is cleared.
 */
#include "game/ui/ClearButtonObj.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void ClearButtonObj::OnGoTitleButton() {
    if (m_OnButton) return;
    m_OnButton = true;  // stays set until the clear view shows again
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(m_TitleImageObj.get(),
                  [this] { scene().sendToTag("UIController", msg::DispTitleFromMenu); });
}

void ClearButtonObj::OnReviewButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(m_ReviewImageObj.get(), [this] {
        engine().urls().open(engine().settings().string("storeReviewUrl"));
        // Cleared here because nothing on this path leaves the view.
        m_OnButton = false;
    });
}

}  // namespace game
