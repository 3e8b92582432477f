/*
 * Flips the sound flag in the game state, tells the sound player to mute or unmute, then redraws
 * the pictures, saves the flag and messages the top bar's button. The flag changes before a
 * message goes out, so a receiver that reads the state finds the new value.
 */
#include "game/sound/MusicButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

namespace Sound = Const::Sound;

void MusicButton::reflect(eng::Reflector& r) {
    r.field("m_OnImageObj", onImage_);
    r.field("m_OffImageObj", offImage_);
    r.field("m_OnButton", tapBusy_);
}

void MusicButton::showState() {
    bool on = gameState(*this).soundOn == Sound::kSoundOn;
    if (eng::Object* image = onImage_.get()) image->setActive(on);
    if (eng::Object* image = offImage_.get()) image->setActive(!on);
}

void MusicButton::onMusicButton() {
    GameState& state = gameState(*this);
    // The flag spans just this call, so it refuses a call nested in the steps below.
    if (tapBusy_) return;
    tapBusy_ = true;
    if (state.soundOn == Sound::kSoundOn) {
        state.soundOn = Sound::kSoundOff;
        scene().sendToTag("AudioMixerController", msg::MuteSoundVolume);
    } else {
        state.soundOn = Sound::kSoundOn;
        scene().sendToTag("AudioMixerController", msg::UnmuteSoundVolume);
    }
    showState();
    saveGame(*this).saveSoundOn();
    scene().sendToTag("MenuMusicButton", msg::SetButtonImage);
    tapBusy_ = false;
}

}  // namespace game
