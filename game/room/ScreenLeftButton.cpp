/*
 * Plays the tap sound, then asks the wall found from m_TagName to open screen m_ScreenNo.
 */
#include "game/room/ScreenLeftButton.h"

#include "engine/scene/Engine.h"
#include "game/room/PanelWall.h"

namespace game {

void ScreenLeftButton::OnButton() {
    scene().sendToTag("AudioMixerController", "PlaySystemButtonTapSound");
    scene().sendToTag(panelWallTagName(m_TagName), "OnScreenButton", eng::MessageArg(m_ScreenNo));
}

}  // namespace game
