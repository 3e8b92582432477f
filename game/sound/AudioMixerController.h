// The sound player: every effect the game asks for plays on one effect source (a new request
// cuts off the last), the ghost's voice on a source of its own, and the sound switch and the two
// volumes are applied to the effects and to the music source of the gameplay controller. The tap
// sounds carry the taps' haptic pulse (TapPulse.h).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace game {

class AudioMixerController final : public eng::Behaviour<AudioMixerController> {
public:
    static constexpr const char* kTypeName = "AudioMixerController";
    static void handlers(eng::HandlerTable<AudioMixerController>& t);
    void reflect(eng::Reflector& r) override;

    // Effect clips, by name below sounds/.
    std::string tapSound_ = "sfx_tap";
    std::string tapSystemButtonSound_ = "sfx_tap_system";
    std::string getItemSound_ = "sfx_get_item";
    std::string buttonTapSound_ = "sfx_button_tap";
    std::string unlockKeySound_ = "sfx_unlock_key";
    std::string lockKeySound_ = "sfx_lock_key";
    std::string bookTurnPageSound_ = "sfx_book_turn_page";
    std::string openMemoSound_ = "sfx_open_memo";
    std::string openMechanismSound_ = "sfx_open_shikake";
    std::string openDoorSound_ = "sfx_open_door";
    std::string cutScissorsSound_ = "sfx_cut_scissors";
    std::string breakEggSound_ = "sfx_break_egg";
    std::string knockingWallSound_ = "sfx_knocking_wall";
    std::string openCurtainSound_ = "sfx_open_curtain";
    std::string wipeSound_ = "sfx_wipe";
    std::string wrongTrySound_ = "sfx_wrong_try";
    std::string notYetSound_ = "sfx_not_yet";
    std::string solveSound_ = "sfx_solve";
    std::string candleLightSound_ = "sfx_candle_light";
    std::string clearJingle_ = "jingle_clear";

    // The ghost voice's own source: its clip and volume, and whether the sound switch and the
    // effect volume reach it too (its volume is then ghostVoiceVolume_ times the effect volume).
    std::string ghostVoiceClip_ = "sfx_obake_voice";
    float ghostVoiceVolume_ = 1;
    bool ghostVoiceFollowsMute_ = true;
    bool ghostVoiceFollowsEffectVolume_ = true;

    void initSoundVolume();
    void muteSoundVolume();
    void unmuteSoundVolume();
    void setMusicVolume(float newVolume);
    void setEffectVolume(float newVolume);
    void setMusicVolumeValue(float newVolume) { setMusicVolume(newVolume); }
    void setEffectVolumeValue(float newVolume) { setEffectVolume(newVolume); }

    void playTapSound();
    void playSystemButtonTapSound();
    void playGetItemSound();
    void playButtonTapSound();
    void playUnlockKeySound();
    void playLockKeySound();
    void playBookTurnPageSound();
    void playOpenMemoSound();
    void playOpenMechanismSound();
    void playOpenDoorSound();
    void playCutScissorsSound();
    void playBreakEggSound();
    void playKnockingWallSound();
    void playGhostVoiceSound();
    void playOpenCurtainSound();
    void playWipeSound();
    void playWrongTrySound();
    void playNotYetSound();
    void playSolveSound();
    void playCandleLightSound();
    void playClearJingle();

    /// The music source: the one the gameplay controller (tag "GameController") plays the
    /// music on; null while there is none.
    eng::AudioSource* musicSource() const;
    eng::AudioSource* effectSource() const { return audioSource_.get(); }
    eng::AudioSource* ghostVoiceSource() const { return ghostVoiceAudioSource_.get(); }

protected:
    void awake() override;

private:
    void setMute(bool mute);
    void followEffects();
    void playEffect(const char* request, const std::string& clip);

    std::unique_ptr<eng::AudioSource> audioSource_;
    std::unique_ptr<eng::AudioSource> ghostVoiceAudioSource_;
};

}  // namespace game
