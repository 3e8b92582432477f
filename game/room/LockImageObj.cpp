/*
 * Shows m_LockSprite on the referenced image at start; UnlockKey() replaces it with m_UnLockSprite
 * and asks the AudioMixerController for the unlock sound.
 */
#include "game/room/LockImageObj.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Messages.h"

namespace game {

void LockImageObj::show(const std::string& picture) {
    if (eng::Object* o = m_LockImage.get())
        if (auto* image = o->get<eng::Image>()) image->setPicture(picture);
}

void LockImageObj::start() {
    show(m_LockSprite);
}

void LockImageObj::UnlockKey() {
    show(m_UnLockSprite);
    scene().sendToTag("AudioMixerController", msg::PlayUnlockKeySound);
}

}  // namespace game
