/*
 * Both functions end a board once: the caller's flag, passed by reference, is set on the first
 * accepted tap and not cleared here.
 */
#include "game/ui/CloseBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void closeBoard(eng::Component& board, eng::Object* picture, bool& tapBusy) {
    if (tapBusy) return;
    playSound(board.object(), msg::PlaySystemButtonTapSound);
    tapBusy = true;
    // The board may be gone before the feedback ends, so the callback looks it up again.
    eng::ObjectRef self(&board.object());
    pressFeedback(picture, [self] {
        if (eng::Object* o = self.get()) o->scene().destroy(o);
    });
}

void openInstead(eng::Component& board, std::string_view request, bool& tapBusy) {
    if (tapBusy) return;
    playSound(board.object(), msg::PlaySystemButtonTapSound);
    tapBusy = true;
    board.scene().sendToTag("UIController", request);
    board.scene().destroy(&board.object());
}

}  // namespace game
