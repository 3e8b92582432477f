#include "game/sound/MusicButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

namespace Sound = Const::Sound;

void MusicButton::reflect(eng::Reflector& r) {
    r.field("m_OnImageObj", m_OnImageObj);
    r.field("m_OffImageObj", m_OffImageObj);
    r.field("m_OnButton", m_OnButton);
}

void MusicButton::showState() {
    bool on = gameState(*this).soundOn == Sound::SOUND_ON;
    if (eng::Object* image = m_OnImageObj.get()) image->setActive(on);
    if (eng::Object* image = m_OffImageObj.get()) image->setActive(!on);
}

void MusicButton::OnMusicButton() {
    GameState& state = gameState(*this);
    if (m_OnButton) return;
    m_OnButton = true;
    if (state.soundOn == Sound::SOUND_ON) {
        state.soundOn = Sound::SOUND_OFF;
        scene().sendToTag("AudioMixerController", msg::MuteSoundVolume);
    } else {
        state.soundOn = Sound::SOUND_ON;
        scene().sendToTag("AudioMixerController", msg::UnmuteSoundVolume);
    }
    showState();
    saveGame(*this).saveSoundOn();
    scene().sendToTag("MenuMusicButton", msg::SetButtonImage);
    m_OnButton = false;
}

}  // namespace game
