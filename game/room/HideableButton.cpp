#include "game/room/HideableButton.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"

namespace game {

void HideableButton::awake() {
    target_ = object().get<eng::Image>();
    if (eng::Object* image = object().find("Image")) image_ = image->get<eng::Image>();
}

void HideableButton::hideButton() {
    show(false);
}

void HideableButton::showButton() {
    show(true);
}

void HideableButton::show(bool on) {
    if (image_) image_->setEnabled(on);
    // A hidden button takes no taps, also where the board that hides it does not reach.
    if (target_) target_->setEnabled(on);
}

}  // namespace game
