#include "game/sound/AudioMixerController.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/GameplayController.h"

namespace game {

void AudioMixerController::handlers(eng::HandlerTable<AudioMixerController>& t) {
    using A = AudioMixerController;
    t.on("InitSoundVolume", &A::InitSoundVolume);
    t.on("MuteSoundVolume", &A::MuteSoundVolume).on("UnmuteSoundVolume", &A::UnmuteSoundVolume);
    t.on("SetMusicVolume", &A::SetMusicVolume).on("SetEffectVolume", &A::SetEffectVolume);
    t.on("SetMusicVolumeValue", &A::SetMusicVolumeValue).on("SetEffectVolumeValue", &A::SetEffectVolumeValue);
    t.on("PlayTapSound", &A::PlayTapSound).on("PlaySystemButtonTapSound", &A::PlaySystemButtonTapSound);
    t.on("PlayGetItemSound", &A::PlayGetItemSound).on("PlayButtonTapSound", &A::PlayButtonTapSound);
    t.on("PlayUnlockKeySound", &A::PlayUnlockKeySound).on("PlayLockKeySound", &A::PlayLockKeySound);
    t.on("PlayBookTurnPageSound", &A::PlayBookTurnPageSound).on("PlayOpenMemoSound", &A::PlayOpenMemoSound);
    t.on("PlayOpenShikakeSound", &A::PlayOpenShikakeSound).on("PlayOpenDoorSound", &A::PlayOpenDoorSound);
    t.on("PlayCutScissorsSound", &A::PlayCutScissorsSound).on("PlayBreakEggSound", &A::PlayBreakEggSound);
    t.on("PlayKnockingWallSound", &A::PlayKnockingWallSound)
        .on("PlayObakeVoiceSound", &A::PlayObakeVoiceSound);
    t.on("PlayOpenCurtainSound", &A::PlayOpenCurtainSound).on("PlayWipeSound", &A::PlayWipeSound);
}

void AudioMixerController::reflect(eng::Reflector& r) {
    r.field("m_TapSound", m_TapSound);
    r.field("m_TapSystemButtonSound", m_TapSystemButtonSound);
    r.field("m_GetItemSound", m_GetItemSound);
    r.field("m_ButtonTapSound", m_ButtonTapSound);
    r.field("m_UnlockKeySound", m_UnlockKeySound);
    r.field("m_LockKeySound", m_LockKeySound);
    r.field("m_BookTurnPageSound", m_BookTurnPageSound);
    r.field("m_OpenMemoSound", m_OpenMemoSound);
    r.field("m_OpenShikakeSound", m_OpenShikakeSound);
    r.field("m_OpenDoorSound", m_OpenDoorSound);
    r.field("m_CutScissorsSound", m_CutScissorsSound);
    r.field("m_BreakEggSound", m_BreakEggSound);
    r.field("m_KnockingWallSound", m_KnockingWallSound);
    r.field("m_OpenCurtainSound", m_OpenCurtainSound);
    r.field("m_WipeSound", m_WipeSound);
    r.field("m_ObakeVoiceClip", m_ObakeVoiceClip);
    r.field("m_ObakeVoiceVolume", m_ObakeVoiceVolume);
    r.field("m_ObakeVoiceFollowsMute", m_ObakeVoiceFollowsMute);
    r.field("m_ObakeVoiceFollowsEffectVolume", m_ObakeVoiceFollowsEffectVolume);
}

void AudioMixerController::awake() {
    m_AudioSource = engine().audio().createSource();
    m_ObakeVoiceAudioSource = engine().audio().createSource();
    m_ObakeVoiceAudioSource->setClip(m_ObakeVoiceClip);
    m_ObakeVoiceAudioSource->setVolume(m_ObakeVoiceVolume);
}

eng::AudioSource* AudioMixerController::musicSource() const {
    // Looked up on each use rather than kept, so it can never outlive the gameplay controller.
    eng::Object* game = scene().findWithTag("GameController");
    auto* gameplay = game ? game->get<GameplayController>() : nullptr;
    return gameplay ? gameplay->m_AudioSource() : nullptr;
}

void AudioMixerController::setMute(bool mute) {
    if (eng::AudioSource* music = musicSource()) music->setMute(mute);
    if (m_AudioSource) m_AudioSource->setMute(mute);
    followEffects();
}

void AudioMixerController::followEffects() {
    if (!m_AudioSource || !m_ObakeVoiceAudioSource) return;
    if (m_ObakeVoiceFollowsMute) m_ObakeVoiceAudioSource->setMute(m_AudioSource->mute());
    if (m_ObakeVoiceFollowsEffectVolume)
        m_ObakeVoiceAudioSource->setVolume(m_ObakeVoiceVolume * m_AudioSource->volume());
}

void AudioMixerController::InitSoundVolume() {
    GameState& state = gameState(*this);
    setMute(state.soundOn != Const::Sound::SOUND_ON);
    SetMusicVolume(state.musicVolume);
    SetEffectVolume(state.effectVolume);
}

void AudioMixerController::MuteSoundVolume() {
    setMute(true);
    if (eng::AudioSource* music = musicSource()) music->stop();
}

void AudioMixerController::UnmuteSoundVolume() {
    setMute(false);
    if (eng::AudioSource* music = musicSource()) music->play();
}

void AudioMixerController::SetMusicVolume(float _volume) {
    if (eng::AudioSource* music = musicSource()) music->setVolume(_volume);
}

void AudioMixerController::SetEffectVolume(float _volume) {
    if (m_AudioSource) m_AudioSource->setVolume(_volume);
    followEffects();
}

void AudioMixerController::playEffect(const char* request, const std::string& clip) {
    engine().recordSoundRequest(request);
    if (!m_AudioSource) return;
    m_AudioSource->setClip(clip);
    m_AudioSource->play();
}

void AudioMixerController::PlayTapSound() {
    playEffect("PlayTapSound", m_TapSound);
}
void AudioMixerController::PlaySystemButtonTapSound() {
    playEffect("PlaySystemButtonTapSound", m_TapSystemButtonSound);
}
void AudioMixerController::PlayGetItemSound() {
    playEffect("PlayGetItemSound", m_GetItemSound);
}
void AudioMixerController::PlayButtonTapSound() {
    playEffect("PlayButtonTapSound", m_ButtonTapSound);
}
void AudioMixerController::PlayUnlockKeySound() {
    playEffect("PlayUnlockKeySound", m_UnlockKeySound);
}
void AudioMixerController::PlayLockKeySound() {
    playEffect("PlayLockKeySound", m_LockKeySound);
}
void AudioMixerController::PlayBookTurnPageSound() {
    playEffect("PlayBookTurnPageSound", m_BookTurnPageSound);
}
void AudioMixerController::PlayOpenMemoSound() {
    playEffect("PlayOpenMemoSound", m_OpenMemoSound);
}
void AudioMixerController::PlayOpenShikakeSound() {
    playEffect("PlayOpenShikakeSound", m_OpenShikakeSound);
}
void AudioMixerController::PlayOpenDoorSound() {
    playEffect("PlayOpenDoorSound", m_OpenDoorSound);
}
void AudioMixerController::PlayCutScissorsSound() {
    playEffect("PlayCutScissorsSound", m_CutScissorsSound);
}
void AudioMixerController::PlayBreakEggSound() {
    playEffect("PlayBreakEggSound", m_BreakEggSound);
}
void AudioMixerController::PlayKnockingWallSound() {
    playEffect("PlayKnockingWallSound", m_KnockingWallSound);
}
void AudioMixerController::PlayOpenCurtainSound() {
    playEffect("PlayOpenCurtainSound", m_OpenCurtainSound);
}
void AudioMixerController::PlayWipeSound() {
    playEffect("PlayWipeSound", m_WipeSound);
}

void AudioMixerController::PlayObakeVoiceSound() {
    engine().recordSoundRequest("PlayObakeVoiceSound");
    if (m_ObakeVoiceAudioSource) m_ObakeVoiceAudioSource->play();
}

}  // namespace game
