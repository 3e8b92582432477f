/*
 * Builds the two JSON reports that the automation harness answers with: one of the game state, one
 * of the photo album. Registering them only stores two callbacks. Each callback looks up the state
 * or album on the engine when it is called, so a report shows the values of that moment. Both
 * describe functions only read what they are given.
 */
#include "game/GameHarness.h"

#include "engine/automation/Harness.h"
#include "engine/scene/Engine.h"
#include "game/album/PhotoAlbum.h"
#include "game/core/GameState.h"

namespace game {

// The keys are fixed strings and several differ from the member they report: `itemTBL` comes from
// `itemSlots`, `tamagoStatus` from `eggStatus`. Renaming a member therefore leaves the report as
// it was, while changing a key changes what a reader of the report must look up.
nlohmann::json describeGameState(const GameState& state) {
    return {
        {"onDebugMode", state.onDebugMode},
        {"versionNo", state.versionNo},
        {"buildNo", state.buildNo},
        {"soundOn", state.soundOn},
        {"hapticsOn", state.hapticsOn},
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
        {"itemTBL", state.itemSlots},
        {"tamagoStatus", state.eggStatus},
        {"minamiCurtainOpen", state.southCurtainOpen},
        {"nishiCurtainOpen", state.westCurtainOpen},
        {"candleStatus", state.candleStatus},
        {"shikake3Pass", state.bookshelfLockDigits},
        {"shikake8Pass", state.gaugeLockLevels},
        {"shikake11Pass", state.windowLockDigits},
        {"shikake14Pass", state.pumpkinTowerFaces},
        {"shikake16Pass", state.drawerLockDigits},
        {"shikake20Pass", state.eggWheelLockDigits},
        {"shikake24Pass", state.corridorDoors},
        {"hatStatus", state.hatStatus},
        {"crystalStatus", state.crystalStatus},
        {"onTitleObake", state.titleGhostsShown},
        {"onStart", state.onStart},
        {"hintNo", state.hintNo},
        {"nowScreenNo", state.nowScreenNo},
        {"onGDPR", state.onGDPR},
        {"onDispConsentForm", state.onDispConsentForm},
    };
}

nlohmann::json describeAlbum(const PhotoAlbum& album) {
    // Made an array explicitly, so an empty album reports `[]` and not `null`.
    nlohmann::json photos = nlohmann::json::array();
    for (const PhotoAlbum::Photo* photo : album.inOrder())
        photos.push_back({{"width", photo->width}, {"height", photo->height}, {"bytes", photo->png.size()}});
    return photos;
}

// The callbacks hold `engine` by reference, so it must outlive their use by the harness.
void extendHarness(eng::Engine& engine, eng::Harness& harness) {
    harness.add("album", [&engine](const eng::Harness::Args&) {
        return nlohmann::json{{"album", describeAlbum(photoAlbum(engine))}};
    });
    harness.add("state", [&engine](const eng::Harness::Args&) {
        return nlohmann::json{{"state", describeGameState(gameState(engine))}};
    });
}

}  // namespace game
