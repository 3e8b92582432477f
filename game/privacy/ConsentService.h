// Our consent-management service: decides whether the consent regime applies to this device,
// keeps the player's choice in its own small file in the data folder (never in the game's
// store) and shows its consent form as an overlay above everything. Every answer reaches its
// caller on the main thread in a later frame, the way a platform SDK's would.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace game {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

/// "Unknown", "NotRequired", "Required", "Obtained".
const char* consentStatusName(ConsentStatus status);

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequestParameters {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
    bool tagForUnderAgeOfConsent = false;
};

/// A form handed out by loadConsentForm(); shown once by showConsentForm().
struct ConsentFormHandle {
    std::uint64_t id = 0;
};

class ConsentService {
public:
    using ErrorCallback = std::function<void(const std::string& error)>;  // empty: no error
    using FormCallback =
        std::function<void(std::shared_ptr<ConsentFormHandle> form, const std::string& error)>;

    /// The template of the overlay, built under the object tagged "CanvasUI".
    static constexpr const char* kFormTemplate = "privacy/ConsentForm";
    /// The status file in the data folder.
    static constexpr const char* kFileName = "consent.json";

    explicit ConsentService(eng::Engine& engine);

    /// Forgets the stored choice.
    void reset();
    /// Works out the status: from the regime setting ("consentRegime": "region", "always",
    /// "never"; region by default: the device's country in the EEA, the UK or Switzerland)
    /// unless the debug geography forces it, then the stored choice. A damaged status file is
    /// logged and counts as no choice, so the form asks again; an unknown regime is an error.
    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, ErrorCallback done);
    /// True after an update found that the regime applies.
    bool isConsentFormAvailable() const { return formAvailable_; }
    void loadConsentForm(FormCallback done);
    ConsentStatus consentStatus() const { return status_; }
    /// Shows the overlay; `dismissed` runs after the player has answered it.
    void showConsentForm(const ConsentFormHandle& form, ErrorCallback dismissed);
    /// The overlay's answer (true: consent given).
    void answer(bool consented);
    /// True while the overlay is up.
    bool showingForm() const { return showing_ != nullptr; }
    /// The stored choice: "granted", "denied" or "" (none).
    std::string storedChoice() const;

    /// Runs the answers that are due; the owner calls it once per frame.
    void poll();
    /// Steps wait for poll().
    bool hasSteps() const { return !steps_.empty(); }

    /// The file, or empty when the data folder is not known.
    std::string filePath() const { return path_; }

private:
    void post(std::function<void()> step);
    bool readChoice(std::string& choice, std::string& error) const;
    bool regimeApplies(const ConsentRequestParameters& parameters, std::string& error) const;

    eng::Engine& engine_;
    std::string path_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    std::uint64_t nextFormId_ = 1;
    std::uint64_t shownFormId_ = 0;
    std::unique_ptr<ErrorCallback> showing_;  // the dismissal callback while the overlay is up
    struct Step {
        std::uint64_t frame;
        std::function<void()> run;
    };
    std::vector<Step> steps_;
};

}  // namespace game
