/*
 * Turns the regime setting, the device region and a small JSON file into a consent status, and
 * hands out numbered forms that an overlay shows. The status and form availability change at once,
 * but callbacks go through post() and run when poll() is called in a later frame. An update must
 * find the regime applying before loadConsentForm() yields a form. showConsentForm() then parks
 * the dismissal callback in showing_ until answer() takes it, saves the choice and queues the
 * callback.
 */
#include "game/privacy/ConsentService.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/scene/Engine.h"
#include "engine/store/SmallFile.h"
#include "game/core/SaveGame.h"

namespace game {

namespace {

// Where the consent regime applies: the European Economic Area, the UK and Switzerland.
constexpr std::array<std::string_view, 33> kConsentRegions = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
    "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH", "GF"};

bool inConsentRegion(std::string region) {
    // The list is in capitals, so "de" becomes "DE" before the lookup; toupper needs the unsigned
    // char because other negative values are undefined for it.
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return std::find(kConsentRegions.begin(), kConsentRegions.end(), region) != kConsentRegions.end();
}

}  // namespace

const char* consentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
        case ConsentStatus::Unknown:
            break;
    }
    return "Unknown";
}

ConsentService::ConsentService(eng::Engine& engine) : engine_(engine) {
    const std::filesystem::path store(saveGame(engine).storePath());
    // Without a parent folder path_ stays empty: reading then finds no choice and answer() reports
    // an error.
    if (store.has_parent_path()) path_ = (store.parent_path() / kFileName).string();
}

void ConsentService::post(std::function<void()> step) {
    steps_.push_back({engine_.frameCount(), std::move(step)});
}

void ConsentService::poll() {
    // Only steps posted in an earlier frame run; the steps they post wait for a later one.
    std::vector<Step> due;
    const std::uint64_t now = engine_.frameCount();
    auto split =
        std::stable_partition(steps_.begin(), steps_.end(), [now](const Step& s) { return s.frame < now; });
    // Due steps leave steps_ before the first of them runs, because a running step may post and
    // reallocate that vector. A step posted in frame 10 runs at the first poll in frame 11 or
    // later, in posting order.
    std::move(steps_.begin(), split, std::back_inserter(due));
    steps_.erase(steps_.begin(), split);
    for (Step& step : due) step.run();
}

void ConsentService::reset() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove(path_, ec);
    status_ = ConsentStatus::Unknown;
    formAvailable_ = false;
}

// True with an empty choice means nothing is stored, which is no error; false means the file is
// there but unusable, with the reason in `error`.
bool ConsentService::readChoice(std::string& choice, std::string& error) const {
    choice.clear();
    if (path_.empty()) return true;
    const eng::SmallFileRead file = eng::readSmallFile(path_);
    if (!file.present) return true;
    const auto json = nlohmann::json::parse(file.text, nullptr, false);
    if (!file.ok || json.is_discarded() || !json.is_object() || !json.contains("choice") ||
        !json["choice"].is_string()) {
        error = "the consent status file is damaged";
        return false;
    }
    choice = json["choice"].get<std::string>();
    if (choice != "granted" && choice != "denied") {
        error = "the consent status file holds an unknown choice";
        return false;
    }
    return true;
}

std::string ConsentService::storedChoice() const {
    std::string choice, error;
    return readChoice(choice, error) ? choice : "";
}

// False is also returned for an unknown setting, so the caller must look at `error` before using
// the result. A forced geography wins before the setting is read.
bool ConsentService::regimeApplies(const ConsentRequestParameters& parameters, std::string& error) const {
    if (parameters.debugGeography == DebugGeography::EEA) return true;
    if (parameters.debugGeography == DebugGeography::NotEEA) return false;
    const std::string regime = engine_.settings().string("consentRegime", "region");
    if (regime == "always") return true;
    if (regime == "never") return false;
    if (regime != "region") {
        error = "unknown consent regime \"" + regime + "\"";
        return false;
    }
    return inConsentRegion(engine_.device().region());
}

void ConsentService::requestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                              ErrorCallback done) {
    std::string error;
    std::string choice;
    const bool applies = regimeApplies(parameters, error);
    if (error.empty() && applies && !readChoice(choice, error)) {
        // A damaged choice is no choice: the player is asked again and the answer replaces it.
        engine_.log().error(error);
        error.clear();
        choice.clear();
    }
    if (!error.empty()) {
        status_ = ConsentStatus::Unknown;
        formAvailable_ = false;
    } else if (!applies) {
        status_ = ConsentStatus::NotRequired;
        formAvailable_ = false;
    } else {
        // Obtained means the player has answered, so a stored "denied" gives it as well as
        // "granted".
        status_ = choice.empty() ? ConsentStatus::Required : ConsentStatus::Obtained;
        formAvailable_ = true;
    }
    post([done = std::move(done), error] {
        if (done) done(error);
    });
}

void ConsentService::loadConsentForm(FormCallback done) {
    std::shared_ptr<ConsentFormHandle> form;
    std::string error;
    if (!formAvailable_) {
        error = "no consent form is available";
    } else {
        // Ids start at 1, which leaves 0 for a handle that was not handed out here.
        form = std::make_shared<ConsentFormHandle>(ConsentFormHandle{nextFormId_++});
    }
    post([done = std::move(done), form, error] {
        if (done) done(form, error);
    });
}

void ConsentService::showConsentForm(const ConsentFormHandle& form, ErrorCallback dismissed) {
    // Failures take the same queued way as a dismissal, so the caller hears of them after this
    // call has returned.
    auto fail = [this, &dismissed](std::string error) {
        post([dismissed = std::move(dismissed), error = std::move(error)] {
            if (dismissed) dismissed(error);
        });
    };
    if (showing_) return fail("the consent form is already on screen");
    if (form.id == 0 || form.id == shownFormId_) return fail("this consent form was already shown");
    eng::Object* canvas = engine_.scene().findWithTag("CanvasUI");
    eng::Object* overlay = canvas ? engine_.scene().instantiate(kFormTemplate, canvas, {0, 0, 0}) : nullptr;
    if (!overlay) return fail("the consent form cannot be shown");
    // Marked as shown only once the overlay exists, so a failed attempt leaves the handle usable.
    shownFormId_ = form.id;
    // A non-null showing_ marks the overlay as up, even when the callback inside is empty.
    showing_ = std::make_unique<ErrorCallback>(std::move(dismissed));
}

void ConsentService::answer(bool consented) {
    if (!showing_) return;
    // Clearing showing_ first makes a second answer do nothing and lets a new form be shown.
    ErrorCallback dismissed = std::move(*showing_);
    showing_.reset();
    std::string error;
    if (path_.empty()) {
        error = "no data folder for the consent status";
    } else {
        const eng::SmallFileWrite written = eng::writeSmallFile(
            path_, nlohmann::json{{"choice", consented ? "granted" : "denied"}}.dump() + "\n");
        if (!written.linkKeptAs.empty())
            engine_.log().error("the consent status file is a symbolic link; kept it as " +
                                written.linkKeptAs);
        if (!written.ok) error = "cannot write the consent status file";
    }
    // After a failed write the status stays as it was, and the caller gets the error.
    if (error.empty()) status_ = ConsentStatus::Obtained;
    post([dismissed = std::move(dismissed), error] {
        if (dismissed) dismissed(error);
    });
}

}  // namespace game
