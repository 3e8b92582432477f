/*
 * Answers a tap on the menu button with a sound and a request to the UI controller for the menu
 * board.
 */
#include "game/ui/MenuButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void MenuButton::onMenuButton() {
    if (tapBusy_) return;
    tapBusy_ = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    scene().sendToTag("UIController", msg::DispMenuBoard);
    tapBusy_ = false;
}

}  // namespace game
