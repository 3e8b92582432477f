#include "game/GameHarness.h"

#include "engine/automation/Harness.h"
#include "engine/scene/Engine.h"
#include "game/core/GameState.h"

namespace game {

nlohmann::json describeGameState(const GameState& state) {
    return {
        {"onDebugMode", state.onDebugMode},
        {"versionNo", state.versionNo},
        {"buildNo", state.buildNo},
        {"soundOn", state.soundOn},
        {"language", state.language},
        {"musicVolume", state.musicVolume},
        {"effectVolume", state.effectVolume},
        {"saveGameOn", state.saveGameOn},
        {"onAspect34", state.onAspect34},
        {"onAspect919", state.onAspect919},
        {"panelWallNo", state.panelWallNo},
        {"eventInfo", state.eventInfo},
        {"itemInfo", state.itemInfo},
        {"hintInfo", state.hintInfo},
        {"itemTBL", state.itemTBL},
        {"tamagoStatus", state.tamagoStatus},
        {"minamiCurtainOpen", state.minamiCurtainOpen},
        {"nishiCurtainOpen", state.nishiCurtainOpen},
        {"candleStatus", state.candleStatus},
        {"shikake3Pass", state.shikake3Pass},
        {"shikake8Pass", state.shikake8Pass},
        {"shikake11Pass", state.shikake11Pass},
        {"shikake14Pass", state.shikake14Pass},
        {"shikake16Pass", state.shikake16Pass},
        {"shikake20Pass", state.shikake20Pass},
        {"shikake24Pass", state.shikake24Pass},
        {"hatStatus", state.hatStatus},
        {"crystalStatus", state.crystalStatus},
        {"onTitleObake", state.onTitleObake},
        {"onStart", state.onStart},
        {"hintNo", state.hintNo},
        {"nowScreenNo", state.nowScreenNo},
        {"onGDPR", state.onGDPR},
        {"onDispConsentForm", state.onDispConsentForm},
    };
}

void extendHarness(eng::Engine& engine, eng::Harness& harness) {
    harness.add("state", [&engine](const eng::Harness::Args&) {
        return nlohmann::json{{"state", describeGameState(gameState(engine))}};
    });
}

}  // namespace game
