#include "game/room/GetItemButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {
int stateOf(const GameState& state, int item) {
    return state.itemInfo.at(static_cast<std::size_t>(item));
}
}  // namespace

eng::Object* GetItemButton::itemPicture() const {
    return object().find("ItemImage");
}

void GetItemButton::start() {
    if (eng::Object* picture = itemPicture())
        picture->setActive(stateOf(gameState(*this), m_ItemNo) == Const::ItemInfo::NO_ITEM);
}

void GetItemButton::OnGetItemButton() {
    GameState& state = gameState(*this);
    eng::Object* picture = itemPicture();
    if (!picture || !picture->activeSelf()) return;
    if (m_OnUseItem && stateOf(state, m_UseItemNo) != Const::ItemInfo::SELECT_ITEM) return;
    if (stateOf(state, m_ItemNo) != Const::ItemInfo::NO_ITEM) return;
    picture->setActive(false);
    scene().sendToTag("GameController", msg::GetItem, eng::MessageArg(m_ItemNo));
    if (m_OnHint && state.hintInfo.at(static_cast<std::size_t>(m_HintNo)) == Const::HintInfo::OFF)
        scene().sendToTag("GameController", msg::SaveHintInfo, eng::MessageArg(m_HintNo));
    if (m_OnUseItem) scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(m_UseItemNo));
}

}  // namespace game
