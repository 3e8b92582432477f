#include "game/core/ApplicationController.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/display/GetAspect.h"

namespace game {

void ApplicationController::handlers(eng::HandlerTable<ApplicationController>& t) {
    t.on("DeleteDataProc", &ApplicationController::DeleteDataProc);
}

void ApplicationController::reflect(eng::Reflector& r) {
    r.field("setVersionNo", setVersionNo);
    r.field("setBuildNo", setBuildNo);
    r.field("m_OnDebug", m_OnDebug);
}

void ApplicationController::awake() {
    gameState(*this).onDebugMode = m_OnDebug || engine().config().debug;
}

void ApplicationController::start() {
    engine().input().setMultiTouch(false);
    GameState& state = gameState(*this);
    GetAspect shape(engine().device());
    state.onAspect34 = shape.CheckAspect34();
    state.onAspect919 = shape.CheckAspect919();
    NoSaveGameDataInit();
    DataLoadProc();
    LocalizeProc();
    scene().sendToTag("UIController", msg::DispTitle);
    scene().sendToTag("AudioMixerController", msg::InitSoundVolume);
    if (!engine().device().devEnvironment()) {
        ConsentRequest request{[this](bool gdpr, bool form) { ConsentCallback(gdpr, form); }};
        scene().sendToTag("ConsentController", msg::RequestConsentInfoUpdate,
                          eng::MessageArg::record(request));
    }
    if (state.onDebugMode) scene().sendToTag("UIController", msg::DispDebugUI);
}

void ApplicationController::NoSaveGameDataInit() {
    gameState(*this).NoSaveGameDataInit();
}

void ApplicationController::DataLoadProc() {
    saveGame(*this).load(setVersionNo, setBuildNo, engine().device().systemLanguage(), [this](int event) {
        scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(event));
    });
}

void ApplicationController::DeleteDataProc() {
    saveGame(*this).erase();
}

void ApplicationController::LocalizeProc() {
    const int language = gameState(*this).language;
    bool known = language >= 0 && language < static_cast<int>(Const::Language::CODES.size());
    engine().localization().setLanguage(known ? Const::Language::CODES[static_cast<std::size_t>(language)]
                                              : "en");
}

void ApplicationController::ConsentCallback(bool _onGDPR, bool _onDispConsentForm) {
    GameState& state = gameState(*this);
    state.onGDPR = _onGDPR;
    state.onDispConsentForm = _onDispConsentForm;
    if (eng::Object* canvas = scene().findWithTag("CanvasUI"))
        if (eng::Object* title = canvas->find("TitleUIObj")) title->sendMessage(msg::SetTitleMenuButton);
}

void ApplicationController::CallbackRequestTrackingAuthorization(int _status) {
    engine().log().info("ATT CallbackRequest = " + std::to_string(_status));
}

int ApplicationController::languageForSystemLanguage(const std::string& name) {
    using namespace Const::Language;
    static const std::pair<const char*, int> names[] = {
        {"Japanese", JAPANESE},
        {"ChineseSimplified", CHINESE_SIMPLIFIED},
        {"Chinese", CHINESE_SIMPLIFIED},
        {"ChineseTraditional", CHINESE_TRADITIONAL},
        {"Korean", KOREAN},
        {"Spanish", SPANISH},
        {"German", GERMAN},
        {"French", FRENCH},
        {"Russian", RUSSIAN},
        {"Italian", ITALIAN},
        {"Portuguese", PORTUGUESE},
        {"Arabic", ARABIC},
    };
    for (const auto& [n, value] : names)
        if (name == n) return value;
    return ENGLISH;
}

}  // namespace game
