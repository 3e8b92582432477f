/*
 * A tap sends this button's number to whatever carries the wall tag.
 */
#include "game/room/ScreenButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"

namespace game {

void ScreenButton::onButton() {
    scene().sendToTag(panelWallTag_, msg::OnScreenButton, eng::MessageArg(buttonNo_));
}

}  // namespace game
