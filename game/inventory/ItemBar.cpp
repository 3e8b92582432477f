/*
 * Keeps the six item slots in the game state in step with their pictures, their frames and the
 * save. Messages from the game add and remove items, while slot taps select or zoom them. Two
 * tables work together: itemSlots gives the item in a slot, and itemInfo gives the state of an
 * item by its number. Slot changes are written to the table first, then drawn and saved; changes
 * of item state are saved by a message to the game controller.
 */
#include "game/inventory/ItemBar.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/GameplayController.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/display/RoomLayout.h"
#include "game/inventory/ZoomItemInfo.h"

namespace game {

namespace Info = Const::ItemInfo;

namespace {
constexpr int kSlots = 6;
// Returns a reference, so assigning to the result changes the game state. The empty marker is not
// an item number and has to be filtered out before the call.
int& stateOf(GameState& state, int item) {
    return state.itemInfo.at(static_cast<std::size_t>(item));
}
}  // namespace

void ItemBar::handlers(eng::HandlerTable<ItemBar>& t) {
    t.on("GetItem", &ItemBar::getItem)
        .on("GetAgainItem", &ItemBar::returnItemToBar)
        .on("UseItem", &ItemBar::useItem);
    t.on("PutItem", &ItemBar::putItem).on("DeleteItem", &ItemBar::deleteItem);
    t.on("SetItemField", &ItemBar::setItemField).on("ClearFrameImage", &ItemBar::clearFrameImage);
    t.on("OnItemButton1", &ItemBar::onItemButton1).on("OnItemButton2", &ItemBar::onItemButton2);
    t.on("OnItemButton3", &ItemBar::onItemButton3).on("OnItemButton4", &ItemBar::onItemButton4);
    t.on("OnItemButton5", &ItemBar::onItemButton5).on("OnItemButton6", &ItemBar::onItemButton6);
}

void ItemBar::reflect(eng::Reflector& r) {
    r.field("m_ItemImage", itemImage_);
    r.field("m_FrameImage", frameImage_);
    r.field("selectColor", selectColor_);
    r.field("noSelectColor", noSelectColor_);
}

eng::Image* ItemBar::slotImage(int slot) const {
    // A negative slot turns into a huge unsigned value, so the one size check rejects it too and
    // the result is null.
    auto i = static_cast<std::size_t>(slot);
    eng::Object* o = i < itemImage_.size() ? itemImage_[i].get() : nullptr;
    return o ? o->get<eng::Image>() : nullptr;
}

eng::Image* ItemBar::frameImage(int slot) const {
    auto i = static_cast<std::size_t>(slot);
    eng::Object* o = i < frameImage_.size() ? frameImage_[i].get() : nullptr;
    return o ? o->get<eng::Image>() : nullptr;
}

void ItemBar::setFrame(int slot, eng::Color color) {
    if (eng::Image* frame = frameImage(slot)) frame->setColor(color);
}

void ItemBar::drawSlot(int slot) {
    eng::Image* image = slotImage(slot);
    if (!image) return;
    int item = gameState(*this).itemSlots[static_cast<std::size_t>(slot)];
    if (item == kEmptySlot) {
        // An empty slot is made transparent; its object stays active.
        image->setColor({1, 1, 1, 0});
        return;
    }
    auto* controller = scene().findWithTag("GameController");
    auto* gameplay = controller ? controller->get<GameplayController>() : nullptr;
    image->setPicture(gameplay ? gameplay->getItemImage(item) : "");
    // Brings back full opacity, which an earlier empty state of this slot had set to 0.
    image->setColor({1, 1, 1, 1});
}

void ItemBar::onEnable() {
    const RoomLayout& layout = roomLayout(*this);
    float canvasHeight = parentHeight(engine(), object());
    object().setLocalPosition({0, layout.itemBarY(canvasHeight), 0});
    object().setLocalScale({layout.itemBarScale, layout.itemBarScale, layout.itemBarScale});
    // Redraws from the table, so slots changed while the bar was disabled come up right.
    for (int slot = 0; slot < kSlots; ++slot) drawSlot(slot);
}

// Takes the lowest free slot: with slots 0, 1 and 3 filled, the item goes to slot 2. With no free
// slot the table stays as it is, a line is logged and the result is false.
bool ItemBar::addToItemBar(int item) {
    GameState& state = gameState(*this);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (state.itemSlots[static_cast<std::size_t>(slot)] != kEmptySlot) continue;
        state.itemSlots[static_cast<std::size_t>(slot)] = item;
        setItemField(slot);
        return true;
    }
    engine().log().info("*** ERROR -> ITEM OVER ***");
    return false;
}

void ItemBar::getItem(int item) {
    addToItemBar(item);
    scene().sendToTag("UIController", msg::DispZoomItemBoard,
                      eng::MessageArg::record(ZoomItemInfo(item, Const::ZoomItemType::kGetItem)));
}

// Unlike getItem, puts the item back without opening the zoom board.
void ItemBar::returnItemToBar(int item) {
    addToItemBar(item);
}

// Only the frames are reset; the item keeps its slot, and its number is not looked at.
void ItemBar::useItem(int) {
    clearFrameImage();
}

void ItemBar::putItem(int item) {
    deleteItem(item);
}

// Frames are reset even if the item is in no slot. Only the first matching slot is emptied, and
// the item's state in itemInfo is left alone.
void ItemBar::deleteItem(int item) {
    GameState& state = gameState(*this);
    clearFrameImage();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (state.itemSlots[static_cast<std::size_t>(slot)] != item) continue;
        state.itemSlots[static_cast<std::size_t>(slot)] = kEmptySlot;
        // The save call gets only the slot number, so the table entry has to be emptied before it.
        saveItemField(slot);
        if (eng::Image* image = slotImage(slot)) image->setColor({1, 1, 1, 0});
        return;
    }
}

void ItemBar::setItemField(int slot) {
    // The slot number can come in with a message, so it is checked before it indexes the table.
    if (slot < 0 || slot >= kSlots) return;
    drawSlot(slot);
    saveItemField(slot);
}

void ItemBar::saveItemField(int slot) {
    saveGame(*this).saveItemSlot(slot);
}

void ItemBar::clearFrameImage() {
    for (int slot = 0; slot < kSlots; ++slot) setFrame(slot, noSelectColor_);
}

void ItemBar::pressItemSlot(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    GameState& state = gameState(*this);
    int item = state.itemSlots[static_cast<std::size_t>(slot)];
    if (item == kEmptySlot) return;
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    // A copy, so the choice of branch rests on the state before this tap. States other than held
    // and selected get the tap sound and nothing more.
    int itemState = stateOf(state, item);
    if (itemState == Info::kGetItem) {
        clearFrameImage();
        // Drops any other selected item in the bar back to held. If item 4 is selected and item 7
        // is tapped, 4 becomes kGetItem and 7 becomes kSelectItem, and one save request covers
        // both.
        for (int other : state.itemSlots)
            if (other != kEmptySlot && other != item && stateOf(state, other) == Info::kSelectItem)
                stateOf(state, other) = Info::kGetItem;
        setFrame(slot, selectColor_);
        stateOf(state, item) = Info::kSelectItem;
        scene().sendToTag("GameController", msg::SaveItemInfo);
    } else if (itemState == Info::kSelectItem) {
        // Items still marked as zoomed return to held before the new zoom opens. The tapped item
        // is not touched, since its state here is kSelectItem.
        for (int other : state.itemSlots)
            if (other != kEmptySlot && stateOf(state, other) == Info::kZoomItem) {
                stateOf(state, other) = Info::kGetItem;
                scene().sendToTag("GameController", msg::SaveItemInfo);
            }
        scene().sendToTag("UIController", msg::DispZoomItemBoard,
                          eng::MessageArg::record(ZoomItemInfo(item, Const::ZoomItemType::kZoomItem)));
    }
}

}  // namespace game
