/*
 * Ignores further taps until the controller's callback arrives, whether the form was answered or
 * failed; without a controller the button stays free.
 */
#include "game/privacy/GDPRConsentFormButton.h"

#include "engine/scene/Engine.h"
#include "game/privacy/ConsentController.h"

namespace game {

void GDPRConsentFormButton::onConsentFormButton() {
    if (tapBusy_) return;
    eng::Object* holder = scene().findWithTag("ConsentController");
    ConsentController* consent = holder ? holder->get<ConsentController>() : nullptr;
    if (!consent) return;
    tapBusy_ = true;
    consent->showConsentForm([this](bool, bool) { tapBusy_ = false; });
}

}  // namespace game
