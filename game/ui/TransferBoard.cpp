/*
 * Passes taps on the board's three buttons to shared helpers that open another board in its place
 * or close it, with one tapBusy_ flag common to the three handlers.
 */
#include "game/ui/TransferBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/CloseBoard.h"

namespace game {

void TransferBoard::handlers(eng::HandlerTable<TransferBoard>& t) {
    t.on("OnGetCodeButton", &TransferBoard::onGetCodeButton);
    t.on("OnEnterCodeButton", &TransferBoard::onEnterCodeButton);
    t.on("OnCloseButton", &TransferBoard::onCloseButton);
}

void TransferBoard::onGetCodeButton() {
    openInstead(*this, msg::DispTransferCodeBoard, tapBusy_);
}

void TransferBoard::onEnterCodeButton() {
    openInstead(*this, msg::DispEnterCodeBoard, tapBusy_);
}

void TransferBoard::onCloseButton() {
    closeBoard(*this, closeImage_.get(), tapBusy_);
}

}  // namespace game
