// The holder of the whole game state and the start-up sequence. The state is process-wide
// (static fields every component reads); this component fills it from the store when the
// game starts, erases it for a new game, and keeps the saved-game format in one place.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class KeyValueStore;
class Log;
}  // namespace eng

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
    int setVersionNo = 100;
    int setBuildNo = 1;
    bool m_OnDebug = false;

    // The game state.
    static bool onDebugMode;
    static int versionNo;
    static int buildNo;
    static int soundOn;
    static int language;
    static float musicVolume;
    static float effectVolume;
    static int saveGameOn;
    static bool onAspect34;
    static bool onAspect919;
    static int panelWallNo;
    static std::array<int, 30> eventInfo;
    static std::array<int, 20> itemInfo;
    static std::array<int, 30> hintInfo;
    static std::array<int, 6> itemTBL;
    static std::array<int, 4> tamagoStatus;
    static int minamiCurtainOpen;
    static int nishiCurtainOpen;
    static std::array<int, 3> candleStatus;
    static std::string shikake3Pass;
    static std::string shikake8Pass;
    static std::string shikake11Pass;
    static std::string shikake14Pass;
    static std::string shikake16Pass;
    static std::string shikake20Pass;
    static std::array<int, 5> shikake24Pass;
    static std::array<int, 5> hatStatus;
    static std::array<int, 5> crystalStatus;
    static bool onTitleObake;
    static bool onStart;
    static int hintNo;
    static int nowScreenNo;
    static bool onGDPR;
    static bool onDispConsentForm;

    /// Every static field back to its value before start-up (tests, a second engine).
    static void ResetStatics();

    void NoSaveGameDataInit();
    void DataLoadProc();
    void DeleteDataProc();
    void LocalizeProc();
    void ConsentCallback(bool _onGDPR, bool _onDispConsentForm);
    void CallbackRequestTrackingAuthorization(int _status);

    /// The language number for a device language given by its English name.
    static int languageForSystemLanguage(const std::string& name);

protected:
    void awake() override;
    void start() override;
};

/// Digit strings: one decimal digit per array element, in index order.
std::string toDigitString(const int* values, std::size_t count);
/// Reads `text` into `values`; positions that are missing or not a digit keep `fallback`.
/// Returns false when any position had to fall back.
bool fromDigitString(const std::string& text, int* values, std::size_t count, int fallback);

template <std::size_t N>
std::string toDigitString(const std::array<int, N>& a) {
    return toDigitString(a.data(), N);
}

}  // namespace game
