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

    static constexpr bool NO_GDPR = false;
    static constexpr bool GDPR = true;
    static constexpr bool UN_DISP_CONSENT_FORM = false;
    static constexpr bool DISP_CONSENT_FORM = true;

    /// (onGDPR, onDispConsentForm).
    using onConsentComplete = std::function<void(bool, bool)>;

    bool m_OnEEA = false;
    bool m_OnReset = false;
    std::shared_ptr<ConsentFormHandle> _consentForm;
    bool m_OnDispConsentForm = false;

    void UpdateConsentInformation(onConsentComplete callback);
    void ShowConsentForm(onConsentComplete callback);
    void LoadConsentForm(onConsentComplete callback);

    /// Start-up's request.
    void RequestConsentInfoUpdate(const ConsentRequest& request) { UpdateConsentInformation(request.done); }
    /// The overlay's answer: 1 consent given, 0 refused.
    void OnConsentFormAnswer(int consented);

    ConsentService& service();

protected:
    void update(float dt) override;

private:
    std::unique_ptr<ConsentService> service_;
};

}  // namespace game
