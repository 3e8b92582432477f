// The consent form on screen: a short explanation with "Consent" and "Do not consent"; the
// answer goes back to the consent service, then the overlay closes itself.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ConsentFormOverlay final : public eng::Behaviour<ConsentFormOverlay> {
public:
    static constexpr const char* kTypeName = "ConsentFormOverlay";
    static void handlers(eng::HandlerTable<ConsentFormOverlay>& t) {
        t.on("OnConsentButton", &ConsentFormOverlay::OnConsentButton)
            .on("OnDoNotConsentButton", &ConsentFormOverlay::OnDoNotConsentButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_ConsentButtonObj", m_ConsentButtonObj);
        r.field("m_DoNotConsentButtonObj", m_DoNotConsentButtonObj);
    }

    eng::ObjectRef m_ConsentButtonObj;
    eng::ObjectRef m_DoNotConsentButtonObj;

    void OnConsentButton() { close(m_ConsentButtonObj, true); }
    void OnDoNotConsentButton() { close(m_DoNotConsentButtonObj, false); }

private:
    void close(const eng::ObjectRef& button, bool consented);
    bool m_OnButton = false;
};

}  // namespace game
