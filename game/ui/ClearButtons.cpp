/*
 * Both buttons share tapBusy_: the first tap takes it, and neither button answers until it is
 * given back. The title path leaves it for onEnable to clear; the review path clears it after
 * opening the store page.
 */
#include "game/ui/ClearButtons.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void ClearButtons::onGoTitleButton() {
    if (tapBusy_) return;
    tapBusy_ = true;  // stays set until the clear view shows again
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(titleImage_.get(), [this] { scene().sendToTag("UIController", msg::DispTitleFromMenu); });
}

void ClearButtons::onReviewButton() {
    if (tapBusy_) return;
    tapBusy_ = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(reviewImage_.get(), [this] {
        engine().urls().open(engine().settings().string("storeReviewUrl"));
        tapBusy_ = false;
    });
}

}  // namespace game
