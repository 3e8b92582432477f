/*
 * Answers a tap with the button sound and leaves the turn to the GameController.
 */
#include "game/room/LeftButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"

namespace game {

void LeftButton::onButton() {
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    scene().sendToTag("GameController", msg::LeftButtonProc);
}

}  // namespace game
