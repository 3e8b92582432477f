/*
 * Plays the tap sound, then sends m_ScreenNo to the wall whose tag is looked up from m_TagName.
 */
#include "game/room/ScreenArrowButton.h"

#include "engine/scene/Engine.h"
#include "game/room/PanelWall.h"

namespace game {

void ScreenArrowButton::OnButton() {
    scene().sendToTag("AudioMixerController", "PlaySystemButtonTapSound");
    scene().sendToTag(panelWallTagName(m_TagName), "OnScreenButton", eng::MessageArg(m_ScreenNo));
}

}  // namespace game
