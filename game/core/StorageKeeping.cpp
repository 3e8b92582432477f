/*
 * Puts the browser's storage question at most once per saved answer.
 */
#include "game/core/StorageKeeping.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/SaveGame.h"

namespace game {

void askToKeepSavedGame(eng::Engine& engine) {
    eng::StoragePersistence& keeping = engine.storageKeeping();
    if (!keeping.askable() || keeping.asking() || saveGame(engine).storageKeptAnswer()) return;
    // The answer may come later, and the callback holds engine by reference, so the engine must
    // outlive the ask.
    keeping.ask([&engine](bool kept) {
        engine.log().info(kept ? "storage: the browser keeps the saved game"
                               : "storage: the browser may clear the saved game when it needs room");
        saveGame(engine).saveStorageKeptAnswer(kept);
    });
}

}  // namespace game
