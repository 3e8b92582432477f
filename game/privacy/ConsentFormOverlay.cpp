/*
 * Sends one consent answer per overlay: the first press latches the flag, and after the button's
 * feedback the answer goes out before the overlay is destroyed.
 */
#include "game/privacy/ConsentFormOverlay.h"

#include "engine/scene/Engine.h"
#include "game/ui/PressFeedback.h"

namespace game {

void ConsentFormOverlay::close(const eng::ObjectRef& button, bool consented) {
    if (m_OnButton) return;
    m_OnButton = true;
    playSound(object(), "PlaySystemButtonTapSound");
    pressFeedback(button.get(), [this, consented] {
        scene().sendToTag("ConsentController", "OnConsentFormAnswer", eng::MessageArg(consented ? 1 : 0));
        scene().destroy(&object());
    });
}

}  // namespace game
