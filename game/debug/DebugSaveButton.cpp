#include "game/debug/DebugSaveButton.h"

#include "engine/scene/Engine.h"
#include "game/core/SaveGame.h"
#include "game/ui/PressFeedback.h"

namespace game {

void DebugSaveButton::OnSaveButton() {
    playSound(object(), "PlaySystemButtonTapSound");
    saveGame(*this).saveDebugSnapshot();
}

}  // namespace game
