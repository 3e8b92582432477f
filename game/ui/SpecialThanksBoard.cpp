/*
 * Closes the credits board on the first tap, once the close picture has finished swelling; later
 * taps are ignored.
 */
#include "game/ui/SpecialThanksBoard.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void SpecialThanksBoard::onCloseButton() {
    if (tapBusy_) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    tapBusy_ = true;
    pressFeedback(object().find("CloseButton/CloseImage"), [this] { scene().destroy(&object()); });
}

}  // namespace game
