/*
 * Plays the tap sound, then leaves the turn to the game controller.
 */
#include "game/room/LeftButton.h"

#include "engine/scene/Engine.h"

namespace game {

void LeftButton::OnButton() {
    scene().sendToTag("AudioMixerController", "PlaySystemButtonTapSound");
    scene().sendToTag("GameController", "LeftButtonProc");
}

}  // namespace game
