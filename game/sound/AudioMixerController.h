// The sound player: every effect the game asks for plays on one effect source (a new request
// cuts off the last), the ghost's voice on a source of its own, and the sound switch and the two
// volumes are applied to the effects and to the music source of the gameplay controller.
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
    std::string m_TapSound = "sfx_tap";
    std::string m_TapSystemButtonSound = "sfx_tap_system";
    std::string m_GetItemSound = "sfx_get_item";
    std::string m_ButtonTapSound = "sfx_button_tap";
    std::string m_UnlockKeySound = "sfx_unlock_key";
    std::string m_LockKeySound = "sfx_lock_key";
    std::string m_BookTurnPageSound = "sfx_book_turn_page";
    std::string m_OpenMemoSound = "sfx_open_memo";
    std::string m_OpenShikakeSound = "sfx_open_shikake";
    std::string m_OpenDoorSound = "sfx_open_door";
    std::string m_CutScissorsSound = "sfx_cut_scissors";
    std::string m_BreakEggSound = "sfx_break_egg";
    std::string m_KnockingWallSound = "sfx_knocking_wall";
    std::string m_OpenCurtainSound = "sfx_open_curtain";
    std::string m_WipeSound = "sfx_wipe";

    // The ghost voice's own source: its clip and volume, and whether the sound switch and the
    // effect volume reach it too (its volume is then m_ObakeVoiceVolume times the effect volume).
    std::string m_ObakeVoiceClip = "sfx_obake_voice";
    float m_ObakeVoiceVolume = 1;
    bool m_ObakeVoiceFollowsMute = true;
    bool m_ObakeVoiceFollowsEffectVolume = true;

    void InitSoundVolume();
    void MuteSoundVolume();
    void UnmuteSoundVolume();
    void SetMusicVolume(float _volume);
    void SetEffectVolume(float _volume);
    void SetMusicVolumeValue(float _volume) { SetMusicVolume(_volume); }
    void SetEffectVolumeValue(float _volume) { SetEffectVolume(_volume); }

    void PlayTapSound();
    void PlaySystemButtonTapSound();
    void PlayGetItemSound();
    void PlayButtonTapSound();
    void PlayUnlockKeySound();
    void PlayLockKeySound();
    void PlayBookTurnPageSound();
    void PlayOpenMemoSound();
    void PlayOpenShikakeSound();
    void PlayOpenDoorSound();
    void PlayCutScissorsSound();
    void PlayBreakEggSound();
    void PlayKnockingWallSound();
    void PlayObakeVoiceSound();
    void PlayOpenCurtainSound();
    void PlayWipeSound();

    /// The music source: the one the gameplay controller (tag "GameController") plays the
    /// music on; null while there is none.
    eng::AudioSource* musicSource() const;
    eng::AudioSource* effectSource() const { return m_AudioSource.get(); }
    eng::AudioSource* obakeVoiceSource() const { return m_ObakeVoiceAudioSource.get(); }

protected:
    void awake() override;

private:
    void setMute(bool mute);
    void followEffects();
    void playEffect(const char* request, const std::string& clip);

    std::unique_ptr<eng::AudioSource> m_AudioSource;
    std::unique_ptr<eng::AudioSource> m_ObakeVoiceAudioSource;
};

}  // namespace game
