#include "game/room/HideableButton.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"

namespace game {

void HideableButton::awake() {
    if (eng::Object* image = object().find("Image")) image_ = image->get<eng::Image>();
}

void HideableButton::hideButton() {
    if (image_) image_->setEnabled(false);
}

void HideableButton::showButton() {
    if (image_) image_->setEnabled(true);
}

}  // namespace game
