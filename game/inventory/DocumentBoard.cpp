#include "game/inventory/DocumentBoard.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

namespace {
// The room view's centre on the canvas: the board's blocker covers it wherever the UI
// controller placed the board, so no tap reaches the room below.
constexpr float kRoomViewY = 110;

}  // namespace

void DocumentBoard::reflectDocumentBoard(eng::Reflector& r) {
    r.field("m_CloseButtonObj", closeButton_);
    r.field("m_CloseImageObj", closeImage_);
    r.field("m_OnButton", tapBusy_);
}

void DocumentBoard::start() {
    scene().sendToAllWithTag("MoveButton", msg::HideButton);
    scene().sendToTag("UIController", msg::UnDispMenuButton);
    scene().sendToTag("AudioMixerController", openingSound());
    if (eng::Object* blocker = object().find("Blocker"))
        blocker->setLocalPosition({0, kRoomViewY - object().localPosition().y, 0});
    startBoard();
}

void DocumentBoard::onCloseButton() {
    if (tapBusy_) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    tapBusy_ = true;
    pressFeedback(closeImage_.get(), [this] { finishClose(); });
}

void DocumentBoard::finishClose() {
    scene().sendToAllWithTag("MoveButton", msg::UnHideButton);
    scene().sendToTag("UIController", msg::DispMenuButton);
    scene().destroy(&object());
}

}  // namespace game
