/*
 * Shows one item large and lets the player join two memo halves or close the board. start hides
 * the move buttons and the menu button, and finishClose brings them back. The item states in the
 * shared GameState say which item is zoomed and which is selected; the combine test reads them and
 * closing resets the zoomed one.
 */
#include "game/inventory/ZoomItemBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/GameplayController.h"
#include "game/core/Messages.h"
#include "game/puzzles/PuzzleFeedback.h"
#include "game/ui/PressFeedback.h"

namespace game {

namespace Info = Const::ItemInfo;

namespace {
int stateOf(const GameState& state, int item) {
    return state.itemInfo.at(static_cast<std::size_t>(item));
}
}  // namespace

void ZoomItemBoard::handlers(eng::HandlerTable<ZoomItemBoard>& t) {
    t.on("DispItem", &ZoomItemBoard::showItem);
    t.on("OnCombineButton", &ZoomItemBoard::onCombineButton)
        .on("OnCloseButton", &ZoomItemBoard::onCloseButton);
}

void ZoomItemBoard::reflect(eng::Reflector& r) {
    r.field("m_CloseButtonObj", closeButton_);
    r.field("m_CloseImageObj", closeImage_);
    r.field("m_ItemImage", itemImage_);
    r.field("m_OnButton", tapBusy_);
}

void ZoomItemBoard::start() {
    scene().sendToAllWithTag("MoveButton", msg::HideButton);
    scene().sendToTag("UIController", msg::UnDispMenuButton);
}

// Only itemNo is used here. If the picture holder, its Image, the controller or its
// GameplayController is missing, the picture stays as it was.
void ZoomItemBoard::showItem(const ZoomItemInfo& info) {
    eng::Object* holder = itemImage_.get();
    auto* image = holder ? holder->get<eng::Image>() : nullptr;
    eng::Object* controller = scene().findWithTag("GameController");
    auto* gameplay = controller ? controller->get<GameplayController>() : nullptr;
    if (image && gameplay) image->setPicture(gameplay->getItemImage(info.itemNo));
}

void ZoomItemBoard::onCombineButton() {
    GameState& state = gameState(*this);
    using namespace Const::Item;
    // One half must be zoomed while the other is selected, whichever way round. The first half
    // zoomed with the second merely owned does not pass.
    bool halvesTogether = (stateOf(state, kMemoFirstHalf) == Info::kZoomItem &&
                           stateOf(state, kMemoSecondHalf) == Info::kSelectItem) ||
                          (stateOf(state, kMemoSecondHalf) == Info::kZoomItem &&
                           stateOf(state, kMemoFirstHalf) == Info::kSelectItem);
    if (!halvesTogether) return PuzzleFeedback::notYet(*this, Notice::CombinesWithNothing);
    // Both halves go before the memo is requested, because that request can already destroy this
    // board.
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(kMemoFirstHalf));
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(kMemoSecondHalf));
    // The whole memo's board replaces this one (destroying it already); make sure it goes.
    scene().sendToTag("GameController", msg::GetItem, eng::MessageArg(kMemo));
    scene().destroy(&object());
}

void ZoomItemBoard::onCloseButton() {
    if (tapBusy_) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    // The flag is not cleared again, since the press ends in finishClose, which destroys the
    // board.
    tapBusy_ = true;
    pressFeedback(closeImage_.get(), [this] { finishClose(); });
}

void ZoomItemBoard::finishClose() {
    scene().sendToAllWithTag("MoveButton", msg::UnHideButton);
    // The loop variable is a reference, so the change reaches the game state itself. Only the
    // first zoomed entry is reset, and a save is requested only when one was found.
    for (int& state : gameState(*this).itemInfo)
        if (state == Info::kZoomItem) {
            state = Info::kGetItem;
            scene().sendToTag("GameController", msg::SaveItemInfo);
            break;
        }
    scene().sendToTag("GameController", msg::ClearItemFrame);
    scene().sendToTag("UIController", msg::DispMenuButton);
    scene().destroy(&object());
}

}  // namespace game
