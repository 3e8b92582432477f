/*
 * Runs start-up in a fixed order: device shape, default state, saved game over the defaults,
 * language, then messages to the title and sound controllers and the consent request. The game
 * state is shared through the engine, so each step reads what earlier ones left there. Consent
 * answers come back through a callback.
 */
#include "game/core/ApplicationController.h"

#include "engine/scene/Engine.h"
#include "game/album/PhotoAlbum.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/display/GetAspect.h"

namespace game {

void ApplicationController::handlers(eng::HandlerTable<ApplicationController>& t) {
    t.on("DeleteDataProc", &ApplicationController::eraseGameProgress);
}

void ApplicationController::reflect(eng::Reflector& r) {
    r.field("setVersionNo", configuredVersionNo_);
    r.field("setBuildNo", configuredBuildNo_);
    r.field("m_OnDebug", debugMode_);
}

void ApplicationController::awake() {
    // Either the scene data or the engine's configuration can turn debug mode on.
    gameState(*this).onDebugMode = debugMode_ || engine().config().debug;
}

void ApplicationController::start() {
    engine().input().setMultiTouch(false);
    GameState& state = gameState(*this);
    GetAspect shape(engine().device());
    state.onAspect34 = shape.isAspect34();
    state.onAspect919 = shape.isAspect919();
    // Defaults go first, as loading after them lets saved values win; the language and the sound
    // message follow because they depend on what was loaded.
    initWithoutSavedGame();
    loadSavedGame();
    applyLanguage();
    scene().sendToTag("UIController", msg::DispTitle);
    scene().sendToTag("AudioMixerController", msg::InitSoundVolume);
    if (!engine().device().devEnvironment()) {
        // The callback captures this component, so it must still exist when the answer arrives. A
        // development environment sends no request, and the consent fields then keep their earlier
        // values.
        ConsentRequest request{[this](bool gdpr, bool form) { onConsentInfo(gdpr, form); }};
        scene().sendToTag("ConsentController", msg::RequestConsentInfoUpdate,
                          eng::MessageArg::record(request));
    }
    if (state.onDebugMode) scene().sendToTag("UIController", msg::DispDebugUI);
}

void ApplicationController::initWithoutSavedGame() {
    gameState(*this).initWithoutSavedGame();
}

// Restores the game, the haptics switch and the album. The callback passes an event number
// reported during the load on to the game controller.
void ApplicationController::loadSavedGame() {
    saveGame(*this).load(configuredVersionNo_, configuredBuildNo_, engine().device().systemLanguage(),
                         [this](int event) {
                             scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(event));
                         });
    saveGame(*this).loadHapticsOn(engine().device().handheld());
    saveGame(*this).loadAlbum(photoAlbum(*this));
}

// Progress and photos are erased by separate calls; the album is passed along as it has its own
// erase.
void ApplicationController::eraseGameProgress() {
    saveGame(*this).erase();
    saveGame(*this).eraseAlbum(photoAlbum(*this));
}

void ApplicationController::applyLanguage() {
    const int language = gameState(*this).language;
    // The number may come from a saved game, so it is checked before it indexes the table: 5 gives
    // "es", while -1 or 12 falls back to "en".
    bool known = language >= 0 && language < static_cast<int>(Const::Language::kCodes.size());
    engine().localization().setLanguage(known ? Const::Language::kCodes[static_cast<std::size_t>(language)]
                                              : "en");
}

// The answers are stored before the title is told, so its handler can already read them. Without a
// canvas or title object only the state changes.
void ApplicationController::onConsentInfo(bool gdprApplies, bool offerConsentForm) {
    GameState& state = gameState(*this);
    state.onGDPR = gdprApplies;
    state.onDispConsentForm = offerConsentForm;
    if (eng::Object* canvas = scene().findWithTag("CanvasUI"))
        if (eng::Object* title = canvas->find("TitleUIObj")) title->sendMessage(msg::SetTitleMenuButton);
}

// Only logs the result; the game state is not touched.
void ApplicationController::onTrackingAuthorization(int authorization) {
    engine().log().info("ATT CallbackRequest = " + std::to_string(authorization));
}

// Names must match exactly, including case. Plain "Chinese" counts as simplified, and a name not
// in the table gives English.
int ApplicationController::languageForSystemLanguage(const std::string& name) {
    using namespace Const::Language;
    static const std::pair<const char*, int> names[] = {
        {"Japanese", kJapanese},
        {"ChineseSimplified", kChineseSimplified},
        {"Chinese", kChineseSimplified},
        {"ChineseTraditional", kChineseTraditional},
        {"Korean", kKorean},
        {"Spanish", kSpanish},
        {"German", kGerman},
        {"French", kFrench},
        {"Russian", kRussian},
        {"Italian", kItalian},
        {"Portuguese", kPortuguese},
        {"Arabic", kArabic},
    };
    for (const auto& [n, value] : names)
        if (name == n) return value;
    return kEnglish;
}

}  // namespace game
