/*
 * Flips AC::soundOn on a press and passes the change on to the sound player, the two pictures, the
 * store and the menu's button, in that order. The shared value changes first, because showState
 * and the store call both read it.
 */
#include "game/sound/MusicButton.h"

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

using AC = ApplicationController;
namespace Sound = Const::Sound;

void MusicButton::reflect(eng::Reflector& r) {
    r.field("m_OnImageObj", m_OnImageObj);
    r.field("m_OffImageObj", m_OffImageObj);
    r.field("m_OnButton", m_OnButton);
}

void MusicButton::showState() {
    bool on = AC::soundOn == Sound::SOUND_ON;
    if (eng::Object* image = m_OnImageObj.get()) image->setActive(on);
    if (eng::Object* image = m_OffImageObj.get()) image->setActive(!on);
}

void MusicButton::OnMusicButton() {
    // The flag is held only during this call, so it drops a press that arrives from within one of
    // the messages sent below.
    if (m_OnButton) return;
    m_OnButton = true;
    if (AC::soundOn == Sound::SOUND_ON) {
        AC::soundOn = Sound::SOUND_OFF;
        scene().sendToTag("AudioMixerController", "MuteSoundVolume");
    } else {
        AC::soundOn = Sound::SOUND_ON;
        scene().sendToTag("AudioMixerController", "UnmuteSoundVolume");
    }
    showState();
    engine().store().setInt(Const::StoreKey::SoundOn, AC::soundOn);
    engine().store().save();
    scene().sendToTag("MenuMusicButton", "SetButtonImage");
    m_OnButton = false;
}

}  // namespace game
