/*
 * Plays the tap sound, then hands the turn to GameController as RightButtonProc.
 */
#include "game/room/RightButton.h"

#include "engine/scene/Engine.h"

namespace game {

void RightButton::OnButton() {
    scene().sendToTag("AudioMixerController", "PlaySystemButtonTapSound");
    scene().sendToTag("GameController", "RightButtonProc");
}

}  // namespace game
