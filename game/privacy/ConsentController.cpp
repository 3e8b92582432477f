/*
 * Runs the consent flow as a chain of callbacks: refresh the information, load a form, show it if
 * the status is Required, then load the next form so the title can reopen it. Each step's lambda
 * carries the caller's callback along, and the outcome is reported through it as two flags. The
 * service queues its answers, so update() must poll it for the chain to advance.
 */
#include "game/privacy/ConsentController.h"

#include "engine/scene/Engine.h"

namespace game {

void ConsentController::handlers(eng::HandlerTable<ConsentController>& t) {
    t.on("RequestConsentInfoUpdate", &ConsentController::requestConsentInfoUpdate);
    t.on("OnConsentFormAnswer", &ConsentController::onConsentFormAnswer);
}

void ConsentController::reflect(eng::Reflector& r) {
    r.field("m_OnEEA", inEea_);
    r.field("m_OnReset", resetConsent_);
    r.field("m_OnDispConsentForm", formOffered_);
}

// Created on first use, so a controller that nobody has asked for consent has nothing to poll.
ConsentService& ConsentController::service() {
    if (!service_) service_ = std::make_unique<ConsentService>(engine());
    return *service_;
}

void ConsentController::update(float) {
    if (service_) service_->poll();
}

// A queued step needs another frame to run, so the wait is 0 until the queue is empty.
float ConsentController::nextWakeIn() const {
    return service_ && service_->hasSteps() ? 0 : eng::kNoWake;
}

void ConsentController::onConsentFormAnswer(int consented) {
    service().answer(consented != 0);
}

void ConsentController::updateConsentInformation(onConsentComplete callback) {
    formOffered_ = false;
    // The reset comes before the request, which reads the stored choice to set the status.
    if (resetConsent_) service().reset();
    ConsentRequestParameters parameters;
    parameters.debugGeography = inEea_ ? DebugGeography::EEA : DebugGeography::Disabled;
    if (std::string id = engine().settings().string("consentTestDeviceId"); !id.empty())
        parameters.testDeviceHashedIds.push_back(id);
    parameters.tagForUnderAgeOfConsent = false;
    service().requestConsentInfoUpdate(parameters, [this, callback](const std::string& error) {
        if (!error.empty()) {
            engine().log().error(error);
            // On failure the regime is reported as applying, with no form to reopen.
            if (callback) callback(kGdpr, kHideConsentForm);
        } else if (service().isConsentFormAvailable()) {
            loadConsentForm(callback);
        } else {
            engine().log().info("*** NO FORM ***");
            if (callback) callback(kNoGdpr, kHideConsentForm);
        }
    });
}

void ConsentController::loadConsentForm(onConsentComplete callback) {
    service().loadConsentForm(
        [this, callback](std::shared_ptr<ConsentFormHandle> form, const std::string& error) {
            if (!form) {
                engine().log().error(error);
                if (callback) callback(kGdpr, kHideConsentForm);
                return;
            }
            consentForm_ = std::move(form);
            const ConsentStatus status = service().consentStatus();
            engine().log().info(std::string("ConsentStatus = ") + consentStatusName(status));
            switch (status) {
                case ConsentStatus::Required:
                    showConsentForm(callback);
                    break;
                case ConsentStatus::NotRequired:
                    if (callback) callback(kNoGdpr, kHideConsentForm);
                    break;
                case ConsentStatus::Obtained:
                    // After a form was just answered, showConsentForm() has already reported and
                    // this load only fetches the next form, so formOffered_ keeps the callback
                    // from running twice. At start-up the flag is false and a stored choice
                    // reports (true, true).
                    if (!formOffered_ && callback) callback(kGdpr, kShowConsentForm);
                    break;
                case ConsentStatus::Unknown:
                    if (callback) callback(kGdpr, kHideConsentForm);
                    break;
            }
        });
}

void ConsentController::showConsentForm(onConsentComplete callback) {
    formOffered_ = false;
    if (!consentForm_) {
        // Nothing loaded yet: answer as the service does for a failed show, in a later frame.
        after(0, [this, callback] {
            engine().log().error("no consent form is loaded");
            if (callback) callback(kGdpr, kHideConsentForm);
        });
        return;
    }
    service().showConsentForm(*consentForm_, [this, callback](const std::string& error) {
        if (!error.empty()) {
            engine().log().error(error);
            if (callback) callback(kGdpr, kHideConsentForm);
            return;
        }
        formOffered_ = true;
        if (callback) callback(kGdpr, kShowConsentForm);
        // A handle can be shown once, so a new one replaces it here, ready for the next reopening.
        loadConsentForm(callback);
    });
}

}  // namespace game
