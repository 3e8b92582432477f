#include "game/GameHarness.h"

#include "engine/automation/Harness.h"
#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"

namespace game {

nlohmann::json describeGameState() {
    using AC = ApplicationController;
    return {
        {"onDebugMode", AC::onDebugMode},
        {"versionNo", AC::versionNo},
        {"buildNo", AC::buildNo},
        {"soundOn", AC::soundOn},
        {"language", AC::language},
        {"musicVolume", AC::musicVolume},
        {"effectVolume", AC::effectVolume},
        {"saveGameOn", AC::saveGameOn},
        {"onAspect34", AC::onAspect34},
        {"onAspect919", AC::onAspect919},
        {"panelWallNo", AC::panelWallNo},
        {"eventInfo", AC::eventInfo},
        {"itemInfo", AC::itemInfo},
        {"hintInfo", AC::hintInfo},
        {"itemTBL", AC::itemTBL},
        {"tamagoStatus", AC::tamagoStatus},
        {"minamiCurtainOpen", AC::minamiCurtainOpen},
        {"nishiCurtainOpen", AC::nishiCurtainOpen},
        {"candleStatus", AC::candleStatus},
        {"shikake3Pass", AC::shikake3Pass},
        {"shikake8Pass", AC::shikake8Pass},
        {"shikake11Pass", AC::shikake11Pass},
        {"shikake14Pass", AC::shikake14Pass},
        {"shikake16Pass", AC::shikake16Pass},
        {"shikake20Pass", AC::shikake20Pass},
        {"shikake24Pass", AC::shikake24Pass},
        {"hatStatus", AC::hatStatus},
        {"crystalStatus", AC::crystalStatus},
        {"onTitleObake", AC::onTitleObake},
        {"onStart", AC::onStart},
        {"hintNo", AC::hintNo},
        {"nowScreenNo", AC::nowScreenNo},
        {"onGDPR", AC::onGDPR},
        {"onDispConsentForm", AC::onDispConsentForm},
    };
}

void extendHarness(eng::Engine&, eng::Harness& harness) {
    harness.add("state", [](const eng::Harness::Args&) {
        return nlohmann::json{{"state", describeGameState()}};
    });
}

}  // namespace game
