/*
 * Answers a tap with the button sound, then asks the game controller to make the turn.
 */
#include "game/room/RightButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"

namespace game {

void RightButton::onButton() {
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    scene().sendToTag("GameController", msg::RightButtonProc);
}

}  // namespace game
