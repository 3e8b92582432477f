/*
 * Shows the picture while the item's state is kNoItem and turns a tap into messages to the
 * GameController. Item and hint states are only read here; nothing is sent until the picture, the
 * tool and the item have all been checked.
 */
#include "game/room/GetItemButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/puzzles/PuzzleFeedback.h"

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
        picture->setActive(stateOf(gameState(*this), itemNo_) == Const::ItemInfo::kNoItem);
}

void GetItemButton::onGetItemButton() {
    GameState& state = gameState(*this);
    eng::Object* picture = itemPicture();
    // Taking the item switches the picture off, so a further tap ends here.
    if (!picture || !picture->activeSelf()) return;
    if (needsItem_ && stateOf(state, useItemNo_) != Const::ItemInfo::kSelectItem)
        return PuzzleFeedback::notYet(*this, Notice::NeedsItem);
    if (stateOf(state, itemNo_) != Const::ItemInfo::kNoItem) return;
    picture->setActive(false);
    scene().sendToTag("GameController", msg::GetItem, eng::MessageArg(itemNo_));
    // A hint is sent only while it is off, so one already recorded is left alone.
    if (recordsHint_ && state.hintInfo.at(static_cast<std::size_t>(hintNo_)) == Const::HintInfo::kOff)
        scene().sendToTag("GameController", msg::SaveHintInfo, eng::MessageArg(hintNo_));
    if (needsItem_) scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(useItemNo_));
}

}  // namespace game
