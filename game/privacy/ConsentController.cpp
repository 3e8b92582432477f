/*
 * Drives the consent service through information update, form load and form display, handing one
 * callback along the chain. An error at any of these steps answers GDPR without a form. After a
 * form has been shown the next one is loaded, so that _consentForm is ready when ShowConsentForm
 * is called again. The service is made on first use and polled each frame from then on.
 */
#include "game/privacy/ConsentController.h"

#include "engine/scene/Engine.h"

namespace game {

void ConsentController::handlers(eng::HandlerTable<ConsentController>& t) {
    t.on("RequestConsentInfoUpdate", &ConsentController::RequestConsentInfoUpdate);
    t.on("OnConsentFormAnswer", &ConsentController::OnConsentFormAnswer);
}

void ConsentController::reflect(eng::Reflector& r) {
    r.field("m_OnEEA", m_OnEEA);
    r.field("m_OnReset", m_OnReset);
    r.field("m_OnDispConsentForm", m_OnDispConsentForm);
}

ConsentService& ConsentController::service() {
    if (!service_) service_ = std::make_unique<ConsentService>(engine());
    return *service_;
}

void ConsentController::update(float) {
    // Does not create the service: before its first use there is nothing to poll.
    if (service_) service_->poll();
}

void ConsentController::OnConsentFormAnswer(int consented) {
    service().answer(consented != 0);
}

void ConsentController::UpdateConsentInformation(onConsentComplete callback) {
    // Cleared so that LoadConsentForm reports a consent that was already obtained.
    m_OnDispConsentForm = false;
    if (m_OnReset) service().reset();
    ConsentRequestParameters parameters;
    parameters.debugGeography = m_OnEEA ? DebugGeography::EEA : DebugGeography::Disabled;
    if (std::string id = engine().settings().string("consentTestDeviceId"); !id.empty())
        parameters.testDeviceHashedIds.push_back(id);
    parameters.tagForUnderAgeOfConsent = false;
    service().requestConsentInfoUpdate(parameters, [this, callback](const std::string& error) {
        if (!error.empty()) {
            engine().log().error(error);
            if (callback) callback(GDPR, UN_DISP_CONSENT_FORM);
        } else if (service().isConsentFormAvailable()) {
            LoadConsentForm(callback);
        } else {
            engine().log().info("*** NO FORM ***");
            if (callback) callback(NO_GDPR, UN_DISP_CONSENT_FORM);
        }
    });
}

void ConsentController::LoadConsentForm(onConsentComplete callback) {
    service().loadConsentForm(
        [this, callback](std::shared_ptr<ConsentFormHandle> form, const std::string& error) {
            if (!form) {
                engine().log().error(error);
                if (callback) callback(GDPR, UN_DISP_CONSENT_FORM);
                return;
            }
            // Stored before the switch, because the Required case shows this very form.
            _consentForm = std::move(form);
            const ConsentStatus status = service().consentStatus();
            engine().log().info(std::string("ConsentStatus = ") + consentStatusName(status));
            switch (status) {
                case ConsentStatus::Required:
                    ShowConsentForm(callback);
                    break;
                case ConsentStatus::NotRequired:
                    if (callback) callback(NO_GDPR, UN_DISP_CONSENT_FORM);
                    break;
                case ConsentStatus::Obtained:
                    // Tells two situations apart. When consent was obtained before this request,
                    // the flag is false and the callback gets its answer here; after a form shown
                    // just now it is true, ShowConsentForm has already answered, and the reload
                    // stays silent.
                    if (!m_OnDispConsentForm && callback) callback(GDPR, DISP_CONSENT_FORM);
                    break;
                case ConsentStatus::Unknown:
                    if (callback) callback(GDPR, UN_DISP_CONSENT_FORM);
                    break;
            }
        });
}

void ConsentController::ShowConsentForm(onConsentComplete callback) {
    // A failed show must not leave the flag of an earlier one standing.
    m_OnDispConsentForm = false;
    if (!_consentForm) {
        // Nothing loaded yet: answer as the service does for a failed show, in a later frame.
        after(0, [this, callback] {
            engine().log().error("no consent form is loaded");
            if (callback) callback(GDPR, UN_DISP_CONSENT_FORM);
        });
        return;
    }
    service().showConsentForm(*_consentForm, [this, callback](const std::string& error) {
        if (!error.empty()) {
            engine().log().error(error);
            if (callback) callback(GDPR, UN_DISP_CONSENT_FORM);
            return;
        }
        // Set before the reload, which reads it. A first run goes Required, form shown,
        // callback(GDPR, DISP_CONSENT_FORM), reload, Obtained, no second call; if the reload
        // fails, the callback runs again with UN_DISP_CONSENT_FORM.
        m_OnDispConsentForm = true;
        if (callback) callback(GDPR, DISP_CONSENT_FORM);
        LoadConsentForm(callback);
    });
}

}  // namespace game
