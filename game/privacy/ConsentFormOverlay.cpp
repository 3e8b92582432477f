/*
 * Locks the form at the first tap of either button, then, once the press feedback calls back,
 * sends 1 or 0 to the consent controller and destroys itself.
 */
#include "game/privacy/ConsentFormOverlay.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void ConsentFormOverlay::close(const eng::ObjectRef& button, bool consented) {
    if (tapBusy_) return;
    tapBusy_ = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(button.get(), [this, consented] {
        scene().sendToTag("ConsentController", msg::OnConsentFormAnswer, eng::MessageArg(consented ? 1 : 0));
        scene().destroy(&object());
    });
}

}  // namespace game
