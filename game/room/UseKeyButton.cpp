#include "game/room/UseKeyButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/room/PanelWall.h"

namespace game {

void UseKeyButton::OnUseKeyButton() {
    GameState& state = gameState(*this);
    if (state.itemInfo.at(static_cast<std::size_t>(m_ItemKeyNo)) != Const::ItemInfo::SELECT_ITEM) {
        scene().sendToTag("AudioMixerController", "PlayLockKeySound");
        return;
    }
    scene().sendToTag("AudioMixerController", "PlayUnlockKeySound");
    state.eventInfo.at(static_cast<std::size_t>(m_UnlockEventNo)) = Const::EventInfo::ON;
    scene().sendToTag("GameController", "SaveEventInfo", eng::MessageArg(m_UnlockEventNo));
    scene().sendToTag("GameController", "DeleteItem", eng::MessageArg(m_ItemKeyNo));
    scene().sendToTag(panelWallTagName(m_TagName), "OnScreenButton", eng::MessageArg(m_UnlockScreenNo));
}

}  // namespace game
