/*
 * Sends m_ButtonNo to the wall tagged m_PanelWallTag, playing no sound.
 */
#include "game/room/ScreenButton.h"

#include "engine/scene/Engine.h"

namespace game {

void ScreenButton::OnButton() {
    scene().sendToTag(m_PanelWallTag, "OnScreenButton", eng::MessageArg(m_ButtonNo));
}

}  // namespace game
