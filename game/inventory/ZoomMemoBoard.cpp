/*
 * Wires the memo board's close button to its close handler.
 */
#include "game/inventory/ZoomMemoBoard.h"

namespace game {

void ZoomMemoBoard::handlers(eng::HandlerTable<ZoomMemoBoard>& t) {
    t.on("OnCloseButton", &ZoomMemoBoard::onCloseButton);
}

}  // namespace game
