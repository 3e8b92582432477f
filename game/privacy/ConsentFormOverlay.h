// The consent form on screen: a short explanation with "Consent" and "Do not consent"; the
// answer goes back to the consent service, then the overlay closes itself.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ConsentFormOverlay final : public eng::Behaviour<ConsentFormOverlay> {
public:
    static constexpr const char* kTypeName = "ConsentFormOverlay";
    static void handlers(eng::HandlerTable<ConsentFormOverlay>& t) {
        t.on("OnConsentButton", &ConsentFormOverlay::onConsentButton)
            .on("OnDoNotConsentButton", &ConsentFormOverlay::onDoNotConsentButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_ConsentButtonObj", consentButton_);
        r.field("m_DoNotConsentButtonObj", doNotConsentButton_);
    }

    eng::ObjectRef consentButton_;
    eng::ObjectRef doNotConsentButton_;

    void onConsentButton() { close(consentButton_, true); }
    void onDoNotConsentButton() { close(doNotConsentButton_, false); }

private:
    void close(const eng::ObjectRef& button, bool consented);
    bool tapBusy_ = false;
};

}  // namespace game
