#include "game/room/ScreenButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"

namespace game {

void ScreenButton::OnButton() {
    scene().sendToTag(m_PanelWallTag, msg::OnScreenButton, eng::MessageArg(m_ButtonNo));
}

}  // namespace game
