/*
 * Asks the tagged consent controller to show the form and ignores further taps until its callback
 * clears the flag; without a controller nothing is locked.
 */
#include "game/privacy/GDPRConsentFormButton.h"

#include "engine/scene/Engine.h"
#include "game/privacy/ConsentController.h"

namespace game {

void GDPRConsentFormButton::OnConsentFormButton() {
    if (m_OnButton) return;
    eng::Object* holder = scene().findWithTag("ConsentController");
    ConsentController* consent = holder ? holder->get<ConsentController>() : nullptr;
    if (!consent) return;
    m_OnButton = true;
    consent->ShowConsentForm([this](bool, bool) { m_OnButton = false; });
}

}  // namespace game
