#include "game/room/UseKeyButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/room/PanelWall.h"

namespace game {

void UseKeyButton::OnUseKeyButton() {
    GameState& state = gameState(*this);
    if (state.itemInfo.at(static_cast<std::size_t>(m_ItemKeyNo)) != Const::ItemInfo::SELECT_ITEM) {
        scene().sendToTag("AudioMixerController", msg::PlayLockKeySound);
        return;
    }
    scene().sendToTag("AudioMixerController", msg::PlayUnlockKeySound);
    state.eventInfo.at(static_cast<std::size_t>(m_UnlockEventNo)) = Const::EventInfo::ON;
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(m_UnlockEventNo));
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(m_ItemKeyNo));
    scene().sendToTag(panelWallTagName(m_TagName), msg::OnScreenButton, eng::MessageArg(m_UnlockScreenNo));
}

}  // namespace game
