#include "game/inventory/ZoomItemBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/GameplayController.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

namespace Info = Const::ItemInfo;

namespace {
int stateOf(const GameState& state, int item) {
    return state.itemInfo.at(static_cast<std::size_t>(item));
}
}  // namespace

void ZoomItemBoard::handlers(eng::HandlerTable<ZoomItemBoard>& t) {
    t.on("DispItem", &ZoomItemBoard::DispItem);
    t.on("OnCombineButton", &ZoomItemBoard::OnCombineButton)
        .on("OnCloseButton", &ZoomItemBoard::OnCloseButton);
}

void ZoomItemBoard::reflect(eng::Reflector& r) {
    r.field("m_CloseButtonObj", m_CloseButtonObj);
    r.field("m_CloseImageObj", m_CloseImageObj);
    r.field("m_ItemImage", m_ItemImage);
    r.field("m_OnButton", m_OnButton);
}

void ZoomItemBoard::start() {
    GameState& state = gameState(*this);
    scene().sendToAllWithTag("MoveButton", msg::HideButton);
    scene().sendToTag("UIController", msg::UnDispMenuButton);
    if (eng::Object* close = m_CloseButtonObj.get()) {
        if (state.onAspect34)
            close->setLocalPosition({0, -200, 0});
        else if (state.onAspect919)
            close->setLocalPosition({0, -370, 0});
    }
    eng::Object* bg = object().find("BG");
    eng::Object* item = object().find("ItemImage");
    if (state.onAspect34) {
        if (bg) {
            bg->setLocalPosition({0, 110, 0});
            bg->setSize({1000, 860});
        }
        if (item) item->setLocalPosition({0, 125, 0});
    } else if (state.onAspect919 && item) {
        item->setLocalPosition({0, 0, 0});
    }
}

void ZoomItemBoard::DispItem(const ZoomItemInfo& info) {
    eng::Object* holder = m_ItemImage.get();
    auto* image = holder ? holder->get<eng::Image>() : nullptr;
    eng::Object* controller = scene().findWithTag("GameController");
    auto* gameplay = controller ? controller->get<GameplayController>() : nullptr;
    if (image && gameplay) image->setPicture(gameplay->GetItemImage(info.itemNo));
}

void ZoomItemBoard::OnCombineButton() {
    GameState& state = gameState(*this);
    using namespace Const::Item;
    bool halvesTogether =
        (stateOf(state, MEMO1) == Info::ZOOM_ITEM && stateOf(state, MEMO2) == Info::SELECT_ITEM) ||
        (stateOf(state, MEMO2) == Info::ZOOM_ITEM && stateOf(state, MEMO1) == Info::SELECT_ITEM);
    if (!halvesTogether) return;
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(MEMO1));
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(MEMO2));
    // The whole memo's board replaces this one (destroying it already); make sure it goes.
    scene().sendToTag("GameController", msg::GetItem, eng::MessageArg(MEMO));
    scene().destroy(&object());
}

void ZoomItemBoard::OnCloseButton() {
    if (m_OnButton) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    m_OnButton = true;
    pressFeedback(m_CloseImageObj.get(), [this] { finishClose(); });
}

void ZoomItemBoard::finishClose() {
    scene().sendToAllWithTag("MoveButton", msg::UnHideButton);
    for (int& state : gameState(*this).itemInfo)
        if (state == Info::ZOOM_ITEM) {
            state = Info::GET_ITEM;
            scene().sendToTag("GameController", msg::SaveItemInfo);
            break;
        }
    scene().sendToTag("GameController", msg::ClearItemFrame);
    scene().sendToTag("UIController", msg::DispMenuButton);
    scene().destroy(&object());
}

}  // namespace game
