/*
 * Plays the press feedback, then asks the UI controller for the hint board.
 */
#include "game/hints/HintButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void HintButton::onHintButton() {
    // The flag stays set until the feedback ends, so repeated taps send one request.
    if (tapBusy_) return;
    tapBusy_ = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(hintImage_.get(), [this] {
        scene().sendToTag("UIController", msg::DispHintBoard);
        tapBusy_ = false;
    });
}

}  // namespace game
