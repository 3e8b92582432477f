/*
 * Plays the press feedback, and from its callback asks the UI controller for the album board; taps
 * before then are dropped.
 */
#include "game/album/AlbumButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void AlbumButton::onAlbumButton() {
    if (tapBusy_) return;
    tapBusy_ = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(image_.get(), [this] {
        scene().sendToTag("UIController", msg::DispAlbumBoard);
        tapBusy_ = false;
    });
}

}  // namespace game
