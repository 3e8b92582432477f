/*
 * Continues the saved game from the title: the press animation runs first, then afterGhostsFlee
 * requests the room.
 */
#include "game/ui/LoadGameButton.h"

#include "engine/scene/Engine.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"
#include "game/ui/StartButton.h"

namespace game {

void LoadGameButton::onLoadGameButton() {
    if (tapBusy_ || gameState(*this).onStart) return;
    tapBusy_ = true;
    gameState(*this).onStart = true;
    playSound(object(), msg::PlayTapSound);
    pressFeedback(
        &object(),
        [this] {
            afterGhostsFlee(*this, msg::DispGamePlay);
            // The ghosts may still be in flight here; onStart stays set and keeps further taps
            // out.
            tapBusy_ = false;
        },
        0.2f);
}

}  // namespace game
