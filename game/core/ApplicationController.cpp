#include "game/core/ApplicationController.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/display/GetAspect.h"

namespace game {

bool ApplicationController::onDebugMode = false;
int ApplicationController::versionNo = 0;
int ApplicationController::buildNo = 0;
int ApplicationController::soundOn = 0;
int ApplicationController::language = 0;
float ApplicationController::musicVolume = 0;
float ApplicationController::effectVolume = 0;
int ApplicationController::saveGameOn = 0;
bool ApplicationController::onAspect34 = false;
bool ApplicationController::onAspect919 = false;
int ApplicationController::panelWallNo = 0;
std::array<int, 30> ApplicationController::eventInfo{};
std::array<int, 20> ApplicationController::itemInfo{};
std::array<int, 30> ApplicationController::hintInfo{};
std::array<int, 6> ApplicationController::itemTBL{};
std::array<int, 4> ApplicationController::tamagoStatus{};
int ApplicationController::minamiCurtainOpen = 0;
int ApplicationController::nishiCurtainOpen = 0;
std::array<int, 3> ApplicationController::candleStatus{};
std::string ApplicationController::shikake3Pass;
std::string ApplicationController::shikake8Pass;
std::string ApplicationController::shikake11Pass;
std::string ApplicationController::shikake14Pass;
std::string ApplicationController::shikake16Pass;
std::string ApplicationController::shikake20Pass;
std::array<int, 5> ApplicationController::shikake24Pass{};
std::array<int, 5> ApplicationController::hatStatus{};
std::array<int, 5> ApplicationController::crystalStatus{};
bool ApplicationController::onTitleObake = false;
bool ApplicationController::onStart = false;
int ApplicationController::hintNo = 0;
int ApplicationController::nowScreenNo = 0;
bool ApplicationController::onGDPR = false;
bool ApplicationController::onDispConsentForm = false;

namespace {
using AC = ApplicationController;
constexpr int kEmptySlot = 99;
}  // namespace

std::string toDigitString(const int* values, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out += std::to_string(values[i]);
    return out;
}

bool fromDigitString(const std::string& text, int* values, std::size_t count, int fallback) {
    bool whole = text.size() == count;
    for (std::size_t i = 0; i < count; ++i) {
        char c = i < text.size() ? text[i] : '\0';
        if (c >= '0' && c <= '9') {
            values[i] = c - '0';
        } else {
            values[i] = fallback;
            whole = false;
        }
    }
    return whole;
}

void ApplicationController::handlers(eng::HandlerTable<ApplicationController>& t) {
    t.on("DeleteDataProc", &ApplicationController::DeleteDataProc);
}

void ApplicationController::reflect(eng::Reflector& r) {
    r.field("setVersionNo", setVersionNo);
    r.field("setBuildNo", setBuildNo);
    r.field("m_OnDebug", m_OnDebug);
}

void ApplicationController::ResetStatics() {
    onDebugMode = onAspect34 = onAspect919 = onTitleObake = onStart = onGDPR = onDispConsentForm = false;
    versionNo = buildNo = soundOn = language = saveGameOn = panelWallNo = hintNo = nowScreenNo = 0;
    minamiCurtainOpen = nishiCurtainOpen = 0;
    musicVolume = effectVolume = 0;
    eventInfo.fill(0);
    itemInfo.fill(0);
    hintInfo.fill(0);
    itemTBL.fill(0);
    tamagoStatus.fill(0);
    candleStatus.fill(0);
    shikake24Pass.fill(0);
    hatStatus.fill(0);
    crystalStatus.fill(0);
    shikake3Pass = shikake8Pass = shikake11Pass = shikake14Pass = shikake16Pass = shikake20Pass = "";
}

void ApplicationController::awake() {
    onDebugMode = m_OnDebug || engine().config().debug;
}

void ApplicationController::start() {
    engine().input().setMultiTouch(false);
    GetAspect shape(engine().device());
    onAspect34 = shape.CheckAspect34();
    onAspect919 = shape.CheckAspect919();
    NoSaveGameDataInit();
    DataLoadProc();
    LocalizeProc();
    scene().sendToTag("UIController", "DispTitle");
    scene().sendToTag("AudioMixerController", "InitSoundVolume");
    if (!engine().device().devEnvironment()) {
        ConsentRequest request{[this](bool gdpr, bool form) { ConsentCallback(gdpr, form); }};
        scene().sendToTag("ConsentController", "RequestConsentInfoUpdate", eng::MessageArg::record(request));
    }
    if (onDebugMode) scene().sendToTag("UIController", "DispDebugUI");
}

void ApplicationController::NoSaveGameDataInit() {
    shikake3Pass = "00000";
    shikake8Pass = "0000";
    shikake11Pass = "0000";
    shikake14Pass = "14534";
    shikake16Pass = "000";
    shikake20Pass = "0000";
    shikake24Pass = {0, 0, 0, 0, 0};
    hatStatus = {3, 4, 1, 0, 2};
    crystalStatus = {0, 1, 4, 2, 3};
}

namespace {

/// Loads a digit string key into `values`, defaults where the key is absent or damaged.
template <std::size_t N>
void loadDigits(eng::KeyValueStore& store, eng::Log& log, const char* key, std::array<int, N>& values,
                int fallback) {
    values.fill(fallback);
    if (!store.hasKey(key)) return;
    std::string text = store.getString(key, "");
    if (!fromDigitString(text, values.data(), N, fallback))
        log.error(std::string("stored ") + key + " is damaged (\"" + text +
                  "\"); its unreadable digits start over");
}

}  // namespace

void ApplicationController::DataLoadProc() {
    eng::KeyValueStore& store = engine().store();
    eng::Log& log = engine().log();
    namespace Key = Const::StoreKey;

    if (store.hasKey(Key::VersionNo)) versionNo = store.getInt(Key::VersionNo, setVersionNo);
    if (!store.hasKey(Key::VersionNo) || versionNo < setVersionNo) {
        versionNo = setVersionNo;
        store.setInt(Key::VersionNo, versionNo);
        store.save();
    }
    buildNo = setBuildNo;
    soundOn = store.getInt(Key::SoundOn, Const::Sound::SOUND_ON);
    musicVolume = store.getFloat(Key::MusicVolume, 1.0f);
    effectVolume = store.getFloat(Key::EffectVolume, 1.0f);
    saveGameOn = store.getInt(Key::SaveGameOn, Const::SaveGame::DATA_NASHI);

    loadDigits(store, log, Key::EventInfo, eventInfo, Const::EventInfo::OFF);
    loadDigits(store, log, Key::HintInfo, hintInfo, Const::HintInfo::OFF);
    loadDigits(store, log, Key::ItemInfo, itemInfo, Const::ItemInfo::NO_ITEM);

    for (std::size_t slot = 0; slot < itemTBL.size(); ++slot) {
        itemTBL[slot] = kEmptySlot;
        if (!store.hasKey(Key::Item[slot])) continue;
        int item = store.getInt(Key::Item[slot], kEmptySlot);
        // A slot can only hold an item number; anything else would index past the pictures.
        if (item == kEmptySlot || (item >= 0 && item < static_cast<int>(itemInfo.size()))) {
            itemTBL[slot] = item;
        } else {
            log.error(std::string("stored ") + Key::Item[slot] + " holds no item (" + std::to_string(item) +
                      "); the slot starts empty");
        }
    }
    panelWallNo = store.getInt(Key::PanelWallNo, 1);
    // A wall position outside the room would leave no wall on screen and no screen to hint at.
    if (panelWallNo < 1 || panelWallNo > 5) {
        log.error("stored " + std::string(Key::PanelWallNo) + " is no wall (" + std::to_string(panelWallNo) +
                  "); the room starts at the first wall");
        panelWallNo = 1;
    }
    language = store.hasKey(Key::Language) ? store.getInt(Key::Language, Const::Language::ENGLISH)
                                           : languageForSystemLanguage(engine().device().systemLanguage());

    loadDigits(store, log, Key::TamagoStatus, tamagoStatus, Const::TamagoStatusBreak::OFF);
    minamiCurtainOpen = store.getInt(Key::MinamiCurtainOpen, Const::Curtain::OPEN);
    nishiCurtainOpen = store.getInt(Key::NishiCurtainOpen, Const::Curtain::CLOSE);
    loadDigits(store, log, Key::CandleStatus, candleStatus, Const::CandleFire::OFF);

    // A used-up key implies its lock was opened, whatever the flags say.
    using Const::ItemInfo::DELETE_ITEM;
    if (itemInfo[Const::Item::LAST_KEY] == DELETE_ITEM &&
        eventInfo[Const::Event::DOOR] == Const::EventInfo::OFF) {
        eventInfo[Const::Event::DOOR] = Const::EventInfo::ON;
        scene().sendToTag("GameController", "SaveEventInfo", eng::MessageArg(Const::Event::DOOR));
    }
    if (itemInfo[Const::Item::KEY1] == DELETE_ITEM &&
        eventInfo[Const::Event::SHIKAKE17] == Const::EventInfo::OFF) {
        eventInfo[Const::Event::SHIKAKE17] = Const::EventInfo::ON;
        scene().sendToTag("GameController", "SaveEventInfo", eng::MessageArg(Const::Event::SHIKAKE17));
    }
    // The drawer's code counts as seen once the candles burn: the step back from the candles
    // that records it cannot be taken again, and a game stopped before it would be stuck.
    if (eventInfo[Const::Event::SHIKAKE15] == Const::EventInfo::ON &&
        hintInfo[Const::Hint::SHIKAKE16] == Const::HintInfo::OFF) {
        hintInfo[Const::Hint::SHIKAKE16] = Const::HintInfo::ON;
        store.setString(Key::HintInfo, toDigitString(hintInfo));
        store.save();
    }
}

void ApplicationController::DeleteDataProc() {
    eng::KeyValueStore& store = engine().store();
    namespace Key = Const::StoreKey;
    NoSaveGameDataInit();
    store.deleteKey(Key::SaveGameOn);
    saveGameOn = Const::SaveGame::DATA_NASHI;
    store.deleteKey(Key::EventInfo);
    eventInfo.fill(Const::EventInfo::OFF);
    store.deleteKey(Key::HintInfo);
    hintInfo.fill(Const::HintInfo::OFF);
    store.deleteKey(Key::ItemInfo);
    itemInfo.fill(Const::ItemInfo::NO_ITEM);
    for (std::size_t slot = 0; slot < itemTBL.size(); ++slot) {
        itemTBL[slot] = kEmptySlot;
        store.deleteKey(Key::Item[slot]);
    }
    store.deleteKey(Key::PanelWallNo);
    panelWallNo = 1;
    store.deleteKey(Key::TamagoStatus);
    tamagoStatus.fill(Const::TamagoStatusBreak::OFF);
    store.deleteKey(Key::MinamiCurtainOpen);
    minamiCurtainOpen = Const::Curtain::OPEN;
    store.deleteKey(Key::NishiCurtainOpen);
    nishiCurtainOpen = Const::Curtain::CLOSE;
    store.deleteKey(Key::CandleStatus);
    candleStatus.fill(Const::CandleFire::OFF);
}

void ApplicationController::LocalizeProc() {
    bool known = language >= 0 && language < static_cast<int>(Const::Language::CODES.size());
    engine().localization().setLanguage(known ? Const::Language::CODES[static_cast<std::size_t>(language)]
                                              : "en");
}

void ApplicationController::ConsentCallback(bool _onGDPR, bool _onDispConsentForm) {
    onGDPR = _onGDPR;
    onDispConsentForm = _onDispConsentForm;
    if (eng::Object* canvas = scene().findWithTag("CanvasUI"))
        if (eng::Object* title = canvas->find("TitleUIObj")) title->sendMessage("SetTitleMunuButton");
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
