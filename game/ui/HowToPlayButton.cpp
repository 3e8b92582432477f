/*
 * Plays the tap sound, punches the picture and asks for the board when the punch ends, ignoring
 * taps in between.
 */
#include "game/ui/HowToPlayButton.h"

#include "engine/scene/Engine.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Messages.h"

namespace game {

void HowToPlayButton::onHowToPlayButton() {
    if (tapBusy_) return;
    tapBusy_ = true;
    scene().sendToTag("AudioMixerController", msg::PlayTapSound);
    auto open = [this] {
        scene().sendToTag("UIController", msg::DispHowToPlayBoard);
        tapBusy_ = false;
    };
    eng::Object* image = object().find("Image");
    if (!image) {
        // Without a picture, open still runs and clears tapBusy_, so the button keeps working.
        open();
        return;
    }
    eng::punchScale(*image, {0.5f, 0.5f, 0.5f}, 0.2f, 1, 0).onComplete(open);
}

}  // namespace game
