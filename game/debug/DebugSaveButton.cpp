/*
 * Plays the tap sound and leaves the copying to the saved game, holding no state.
 */
#include "game/debug/DebugSaveButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/ui/PressFeedback.h"

namespace game {

void DebugSaveButton::onSaveButton() {
    playSound(object(), msg::PlaySystemButtonTapSound);
    saveGame(*this).saveDebugSnapshot();
}

}  // namespace game
