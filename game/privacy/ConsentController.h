// The consent check: refreshes the consent information at start-up, shows the consent form
// where it is required, and reports back whether the regime applies and whether a form may be
// reopened from the title.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "game/core/ApplicationController.h"
#include "game/privacy/ConsentService.h"

namespace game {

class ConsentController final : public eng::Behaviour<ConsentController> {
public:
    static constexpr const char* kTypeName = "ConsentController";
    static void handlers(eng::HandlerTable<ConsentController>& t);
    void reflect(eng::Reflector& r) override;

    static constexpr bool kNoGdpr = false;
    static constexpr bool kGdpr = true;
    static constexpr bool kHideConsentForm = false;
    static constexpr bool kShowConsentForm = true;

    /// (onGDPR, onDispConsentForm).
    using onConsentComplete = std::function<void(bool, bool)>;

    bool inEea_ = false;
    bool resetConsent_ = false;
    std::shared_ptr<ConsentFormHandle> consentForm_;
    bool formOffered_ = false;

    void updateConsentInformation(onConsentComplete callback);
    void showConsentForm(onConsentComplete callback);
    void loadConsentForm(onConsentComplete callback);

    /// Start-up's request.
    void requestConsentInfoUpdate(const ConsentRequest& request) { updateConsentInformation(request.done); }
    /// The overlay's answer: 1 consent given, 0 refused.
    void onConsentFormAnswer(int consented);

    ConsentService& service();
    /// At once while the service has steps for the next frame.
    float nextWakeIn() const override;

protected:
    void update(float dt) override;

private:
    std::unique_ptr<ConsentService> service_;
};

}  // namespace game
