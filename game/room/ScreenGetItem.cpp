/*
 * Shows the before or after picture according to whether the item's state is still NO_ITEM, and
 * requests the item on a tap.
 */
#include "game/room/ScreenGetItem.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

using AC = ApplicationController;

namespace {
bool notFound(int item) {
    return AC::itemInfo.at(static_cast<std::size_t>(item)) == Const::ItemInfo::NO_ITEM;
}
}  // namespace

void ScreenGetItem::show(const std::string& picture) {
    if (eng::Object* o = m_ScreenImage.get())
        if (auto* image = o->get<eng::RawImage>()) image->setPicture(picture);
}

void ScreenGetItem::start() {
    show(notFound(m_ItemNo) ? m_BeforeImage : m_AfterImage);
}

void ScreenGetItem::OnGetItemButton() {
    // Once the state has left NO_ITEM, further taps do nothing.
    if (!notFound(m_ItemNo)) return;
    scene().sendToTag("GameController", "GetItem", eng::MessageArg(m_ItemNo));
    // start() has already chosen its picture, so the tap must swap it here.
    show(m_AfterImage);
}

}  // namespace game
