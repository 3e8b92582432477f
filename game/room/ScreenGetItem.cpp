/*
 * Picks the picture from the stored item state at start, so a taken item stays gone when the
 * screen is built again.
 */
#include "game/room/ScreenGetItem.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

namespace {
// Every state but NO_ITEM counts as found, including an item already used up.
bool notFound(const GameState& state, int item) {
    return state.itemInfo.at(static_cast<std::size_t>(item)) == Const::ItemInfo::NO_ITEM;
}
}  // namespace

void ScreenGetItem::show(const std::string& picture) {
    if (eng::Object* o = m_ScreenImage.get())
        if (auto* image = o->get<eng::RawImage>()) image->setPicture(picture);
}

void ScreenGetItem::start() {
    show(notFound(gameState(*this), m_ItemNo) ? m_BeforeImage : m_AfterImage);
}

void ScreenGetItem::OnGetItemButton() {
    // Once the item is found, further taps do nothing.
    if (!notFound(gameState(*this), m_ItemNo)) return;
    scene().sendToTag("GameController", "GetItem", eng::MessageArg(m_ItemNo));
    show(m_AfterImage);
}

}  // namespace game
