#include "game/ui/MenuMusicButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

void MenuMusicButton::SetButtonImage() {
    bool on = gameState(*this).soundOn == Const::Sound::SOUND_ON;
    if (eng::Object* o = m_OnImageObj.get()) o->setActive(on);
    if (eng::Object* o = m_OffImageObj.get()) o->setActive(!on);
}

void MenuMusicButton::OnMusicButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    scene().sendToTag("UIController", msg::DispSoundBoard);
    m_OnButton = false;
}

}  // namespace game
