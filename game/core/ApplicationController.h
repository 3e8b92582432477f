// The start-up sequence: the device's shape, the saved game loaded into the engine's GameState
// (through SaveGame) with the photo album and the haptics switch, the language, the title and the
// consent request; and a new game's erase, which empties the album too.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace game {

/// What start-up hands to the consent controller: call `done(onGDPR, onDispConsentForm)`
/// when the consent information is known (on the main thread).
struct ConsentRequest {
    std::function<void(bool, bool)> done;
};

class ApplicationController final : public eng::Behaviour<ApplicationController> {
public:
    static constexpr const char* kTypeName = "ApplicationController";
    static void handlers(eng::HandlerTable<ApplicationController>& t);
    void reflect(eng::Reflector& r) override;

    // Scene data of the build.
    int configuredVersionNo_ = 100;
    int configuredBuildNo_ = 1;
    bool debugMode_ = false;

    void initWithoutSavedGame();
    void loadSavedGame();
    void eraseGameProgress();
    void applyLanguage();
    void onConsentInfo(bool gdprApplies, bool offerConsentForm);
    void onTrackingAuthorization(int authorization);

    /// The language number for a device language given by its English name.
    static int languageForSystemLanguage(const std::string& name);

protected:
    void awake() override;
    void start() override;
};

}  // namespace game
