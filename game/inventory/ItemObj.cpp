/*
 * Runs an item bar on two tables of the game state: itemTBL maps each of six slots to an item
 * number, and itemInfo maps an item number to its state. Incoming messages fill or empty slots,
 * and each such change goes to the table, the slot's picture and the save. Taps work on the item's
 * state instead, moving it from held to selected and, on a further tap, asking the UI controller
 * for the zoom board.
 */
#include "game/inventory/ItemObj.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/GameplayController.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/inventory/ZoomItemInfo.h"

namespace game {

namespace Info = Const::ItemInfo;

namespace {
constexpr int kSlots = 6;
// Gives write access to the item's entry. at() throws on a number outside the table, so callers
// compare with EMPTY before asking.
int& stateOf(GameState& state, int item) {
    return state.itemInfo.at(static_cast<std::size_t>(item));
}
}  // namespace

void ItemObj::handlers(eng::HandlerTable<ItemObj>& t) {
    t.on("GetItem", &ItemObj::GetItem)
        .on("GetAgainItem", &ItemObj::GetAgainItem)
        .on("UseItem", &ItemObj::UseItem);
    t.on("PutItem", &ItemObj::PutItem).on("DeleteItem", &ItemObj::DeleteItem);
    t.on("SetItemField", &ItemObj::SetItemField).on("ClearFrameImage", &ItemObj::ClearFrameImage);
    t.on("OnItemButton1", &ItemObj::OnItemButton1).on("OnItemButton2", &ItemObj::OnItemButton2);
    t.on("OnItemButton3", &ItemObj::OnItemButton3).on("OnItemButton4", &ItemObj::OnItemButton4);
    t.on("OnItemButton5", &ItemObj::OnItemButton5).on("OnItemButton6", &ItemObj::OnItemButton6);
}

void ItemObj::reflect(eng::Reflector& r) {
    r.field("m_ItemImage", m_ItemImage);
    r.field("m_FrameImage", m_FrameImage);
    r.field("selectColor", selectColor);
    r.field("noSelectColor", noSelectColor);
}

eng::Image* ItemObj::slotImage(int slot) const {
    // The cast makes a negative slot larger than any list size, so it yields null just as a slot
    // past the end does.
    auto i = static_cast<std::size_t>(slot);
    eng::Object* o = i < m_ItemImage.size() ? m_ItemImage[i].get() : nullptr;
    return o ? o->get<eng::Image>() : nullptr;
}

// Null if the slot has no frame object or that object has no image; setFrame then does nothing.
eng::Image* ItemObj::frameImage(int slot) const {
    auto i = static_cast<std::size_t>(slot);
    eng::Object* o = i < m_FrameImage.size() ? m_FrameImage[i].get() : nullptr;
    return o ? o->get<eng::Image>() : nullptr;
}

void ItemObj::setFrame(int slot, eng::Color color) {
    if (eng::Image* frame = frameImage(slot)) frame->setColor(color);
}

void ItemObj::drawSlot(int slot) {
    eng::Image* image = slotImage(slot);
    if (!image) return;
    int item = gameState(*this).itemTBL[static_cast<std::size_t>(slot)];
    if (item == EMPTY) {
        // Alpha 0 hides the old picture without removing it.
        image->setColor({1, 1, 1, 0});
        return;
    }
    auto* controller = scene().findWithTag("GameController");
    auto* gameplay = controller ? controller->get<GameplayController>() : nullptr;
    image->setPicture(gameplay ? gameplay->GetItemImage(item) : "");
    // Needed after the slot has been empty, as setting a picture does not undo the alpha of 0 by
    // itself.
    image->setColor({1, 1, 1, 1});
}

void ItemObj::onEnable() {
    GameState& state = gameState(*this);
    // With neither aspect flag set, the bar keeps its existing position and scale. The second
    // check comes later, so its position wins if both are set.
    if (state.onAspect34) {
        object().setLocalPosition({0, -350, 0});
        object().setLocalScale({1.2f, 1.2f, 1.2f});
    }
    if (state.onAspect919) object().setLocalPosition({0, -430, 0});
    for (int slot = 0; slot < kSlots; ++slot) drawSlot(slot);
}

// Scans from slot 0 and stops at the first one holding EMPTY, so a gap left by a deleted item is
// filled before later slots. Returns false, with a log line, when all six are taken.
bool ItemObj::GetItemProc(int item) {
    GameState& state = gameState(*this);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (state.itemTBL[static_cast<std::size_t>(slot)] != EMPTY) continue;
        state.itemTBL[static_cast<std::size_t>(slot)] = item;
        // Draws and saves from the table, so the item has to be stored there first.
        SetItemField(slot);
        return true;
    }
    engine().log().info("*** ERROR -> ITEM OVER ***");
    return false;
}

void ItemObj::GetItem(int item) {
    GetItemProc(item);
    // Sent after the item has been given its slot, with a record that marks this as a new item and
    // not a zoom from the bar.
    scene().sendToTag("UIController", msg::DispZoomItemBoard,
                      eng::MessageArg::record(ZoomItemInfo(item, Const::ZoomItemType::GET_ITEM)));
}

void ItemObj::GetAgainItem(int item) {
    GetItemProc(item);
}

// Removes the selection highlight only; taking the item out of its slot is left to DeleteItem.
void ItemObj::UseItem(int) {
    ClearFrameImage();
}

void ItemObj::PutItem(int item) {
    // Putting an item down empties its slot in the same way as deleting it.
    DeleteItem(item);
}

void ItemObj::DeleteItem(int item) {
    GameState& state = gameState(*this);
    ClearFrameImage();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (state.itemTBL[static_cast<std::size_t>(slot)] != item) continue;
        state.itemTBL[static_cast<std::size_t>(slot)] = EMPTY;
        SaveItemField(slot);
        if (eng::Image* image = slotImage(slot)) image->setColor({1, 1, 1, 0});
        // Stops at the first match, so a second slot with the same item would keep it.
        return;
    }
}

// Redraws and saves one slot from what the table holds now; a number outside 0 to 5 is ignored.
void ItemObj::SetItemField(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    drawSlot(slot);
    SaveItemField(slot);
}

void ItemObj::SaveItemField(int slot) {
    saveGame(*this).saveItemSlot(slot);
}

void ItemObj::ClearFrameImage() {
    for (int slot = 0; slot < kSlots; ++slot) setFrame(slot, noSelectColor);
}

// The first tap on a held item selects it, and the next tap zooms it. An empty slot returns before
// the sound, so it stays silent.
void ItemObj::ItemButtonProc(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    GameState& state = gameState(*this);
    int item = state.itemTBL[static_cast<std::size_t>(slot)];
    if (item == EMPTY) return;
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    int itemState = stateOf(state, item);
    if (itemState == Info::GET_ITEM) {
        // All frames are reset before the tapped one is coloured, which leaves a single
        // highlighted slot.
        ClearFrameImage();
        // The loop goes through the slots, so selected items that are not in the bar keep their
        // state.
        for (int other : state.itemTBL)
            if (other != EMPTY && other != item && stateOf(state, other) == Info::SELECT_ITEM)
                stateOf(state, other) = Info::GET_ITEM;
        setFrame(slot, selectColor);
        stateOf(state, item) = Info::SELECT_ITEM;
        // Requested once the old and the new selection are both written, so the save does not
        // catch a half-made change.
        scene().sendToTag("GameController", msg::SaveItemInfo);
    } else if (itemState == Info::SELECT_ITEM) {
        // Ends an earlier zoom by setting its item back to held, with a save request for each one
        // found. The tapped item stays SELECT_ITEM here, and the board receives its number in the
        // record.
        for (int other : state.itemTBL)
            if (other != EMPTY && stateOf(state, other) == Info::ZOOM_ITEM) {
                stateOf(state, other) = Info::GET_ITEM;
                scene().sendToTag("GameController", msg::SaveItemInfo);
            }
        scene().sendToTag("UIController", msg::DispZoomItemBoard,
                          eng::MessageArg::record(ZoomItemInfo(item, Const::ZoomItemType::ZOOM_ITEM)));
    }
}

}  // namespace game
