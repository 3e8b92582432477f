// The title's button that reopens the consent form.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class GDPRConsentFormButton final : public eng::Behaviour<GDPRConsentFormButton> {
public:
    static constexpr const char* kTypeName = "GDPRConsentFormButton";
    static void handlers(eng::HandlerTable<GDPRConsentFormButton>& t) {
        t.on("OnConsentFormButton", &GDPRConsentFormButton::onConsentFormButton);
    }

    void onConsentFormButton();

    /// A form opened by this button is on screen.
    bool tapBusy_ = false;
};

}  // namespace game
