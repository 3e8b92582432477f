/*
 * Puts the locked picture on the referenced image at start and swaps it for the unlocked one, with
 * a sound, when UnlockKey arrives.
 */
#include "game/room/LockImage.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Messages.h"

namespace game {

void LockImage::show(const std::string& picture) {
    if (eng::Object* o = lockImage_.get())
        if (auto* image = o->get<eng::Image>()) image->setPicture(picture);
}

void LockImage::start() {
    show(lockSprite_);
}

void LockImage::unlockKey() {
    show(unlockSprite_);
    scene().sendToTag("AudioMixerController", msg::PlayUnlockKeySound);
}

}  // namespace game
