/*
 * Turns sound messages into playback on two sources made in awake: one shared by the ordinary
 * effects and one reserved for the ghost voice. Music belongs to the gameplay controller's source,
 * which is looked up whenever it is needed. Mute and volume changes reach the effect source first,
 * and followEffects then carries them over to the ghost voice if its flags say so. Each play
 * request is also recorded with the engine under its message name.
 */
#include "game/sound/AudioMixerController.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/GameplayController.h"
#include "game/sound/TapPulse.h"

namespace game {

// The strings are what senders use and differ from some method names: PlayOpenShikakeSound reaches
// playOpenMechanismSound, and PlayObakeVoiceSound reaches playGhostVoiceSound.
void AudioMixerController::handlers(eng::HandlerTable<AudioMixerController>& t) {
    using A = AudioMixerController;
    t.on("InitSoundVolume", &A::initSoundVolume);
    t.on("MuteSoundVolume", &A::muteSoundVolume).on("UnmuteSoundVolume", &A::unmuteSoundVolume);
    t.on("SetMusicVolume", &A::setMusicVolume).on("SetEffectVolume", &A::setEffectVolume);
    t.on("SetMusicVolumeValue", &A::setMusicVolumeValue).on("SetEffectVolumeValue", &A::setEffectVolumeValue);
    t.on("PlayTapSound", &A::playTapSound).on("PlaySystemButtonTapSound", &A::playSystemButtonTapSound);
    t.on("PlayGetItemSound", &A::playGetItemSound).on("PlayButtonTapSound", &A::playButtonTapSound);
    t.on("PlayUnlockKeySound", &A::playUnlockKeySound).on("PlayLockKeySound", &A::playLockKeySound);
    t.on("PlayBookTurnPageSound", &A::playBookTurnPageSound).on("PlayOpenMemoSound", &A::playOpenMemoSound);
    t.on("PlayOpenShikakeSound", &A::playOpenMechanismSound).on("PlayOpenDoorSound", &A::playOpenDoorSound);
    t.on("PlayCutScissorsSound", &A::playCutScissorsSound).on("PlayBreakEggSound", &A::playBreakEggSound);
    t.on("PlayKnockingWallSound", &A::playKnockingWallSound)
        .on("PlayObakeVoiceSound", &A::playGhostVoiceSound);
    t.on("PlayOpenCurtainSound", &A::playOpenCurtainSound).on("PlayWipeSound", &A::playWipeSound);
    t.on("PlayWrongTrySound", &A::playWrongTrySound).on("PlayNotYetSound", &A::playNotYetSound);
    t.on("PlaySolveSound", &A::playSolveSound).on("PlayCandleLightSound", &A::playCandleLightSound);
    t.on("PlayClearJingle", &A::playClearJingle);
}

void AudioMixerController::reflect(eng::Reflector& r) {
    r.field("m_TapSound", tapSound_);
    r.field("m_TapSystemButtonSound", tapSystemButtonSound_);
    r.field("m_GetItemSound", getItemSound_);
    r.field("m_ButtonTapSound", buttonTapSound_);
    r.field("m_UnlockKeySound", unlockKeySound_);
    r.field("m_LockKeySound", lockKeySound_);
    r.field("m_BookTurnPageSound", bookTurnPageSound_);
    r.field("m_OpenMemoSound", openMemoSound_);
    r.field("m_OpenShikakeSound", openMechanismSound_);
    r.field("m_OpenDoorSound", openDoorSound_);
    r.field("m_CutScissorsSound", cutScissorsSound_);
    r.field("m_BreakEggSound", breakEggSound_);
    r.field("m_KnockingWallSound", knockingWallSound_);
    r.field("m_OpenCurtainSound", openCurtainSound_);
    r.field("m_WipeSound", wipeSound_);
    r.field("m_WrongTrySound", wrongTrySound_);
    r.field("m_NotYetSound", notYetSound_);
    r.field("m_SolveSound", solveSound_);
    r.field("m_CandleLightSound", candleLightSound_);
    r.field("m_ClearJingle", clearJingle_);
    r.field("m_ObakeVoiceClip", ghostVoiceClip_);
    r.field("m_ObakeVoiceVolume", ghostVoiceVolume_);
    r.field("m_ObakeVoiceFollowsMute", ghostVoiceFollowsMute_);
    r.field("m_ObakeVoiceFollowsEffectVolume", ghostVoiceFollowsEffectVolume_);
}

// The ghost clip is set once here, so ghostVoiceClip_ must be filled in beforehand; the ordinary
// effects set their clip on each play.
void AudioMixerController::awake() {
    audioSource_ = engine().audio().createSource();
    ghostVoiceAudioSource_ = engine().audio().createSource();
    ghostVoiceAudioSource_->setClip(ghostVoiceClip_);
    ghostVoiceAudioSource_->setVolume(ghostVoiceVolume_);
}

eng::AudioSource* AudioMixerController::musicSource() const {
    // Looked up on each use rather than kept, so it can never outlive the gameplay controller.
    eng::Object* game = scene().findWithTag("GameController");
    // Either the object or its controller may be absent; callers get null and must check for it.
    auto* gameplay = game ? game->get<GameplayController>() : nullptr;
    return gameplay ? gameplay->audioSource_() : nullptr;
}

// Mutes music and effects independently, so a missing music source doesn't keep the effects from
// being muted.
void AudioMixerController::setMute(bool mute) {
    if (eng::AudioSource* music = musicSource()) music->setMute(mute);
    if (audioSource_) audioSource_->setMute(mute);
    followEffects();
}

// Copies from the effect source, so it has to run after that source has changed. A flag that is
// off leaves that property of the ghost voice as it was.
void AudioMixerController::followEffects() {
    if (!audioSource_ || !ghostVoiceAudioSource_) return;
    if (ghostVoiceFollowsMute_) ghostVoiceAudioSource_->setMute(audioSource_->mute());
    // The voice keeps its own level as a factor: a ghostVoiceVolume_ of 0.8 with effects at 0.5
    // plays at 0.4. Starting from the field rather than the source's current volume keeps repeated
    // calls from shrinking it.
    if (ghostVoiceFollowsEffectVolume_)
        ghostVoiceAudioSource_->setVolume(ghostVoiceVolume_ * audioSource_->volume());
}

// Applies the sound settings held in the game state; any soundOn value other than kSoundOn mutes.
void AudioMixerController::initSoundVolume() {
    GameState& state = gameState(*this);
    setMute(state.soundOn != Const::Sound::kSoundOn);
    setMusicVolume(state.musicVolume);
    setEffectVolume(state.effectVolume);
}

// Music is stopped as well as muted, which is why unmuting has to call play again.
void AudioMixerController::muteSoundVolume() {
    setMute(true);
    if (eng::AudioSource* music = musicSource()) music->stop();
}

void AudioMixerController::unmuteSoundVolume() {
    setMute(false);
    if (eng::AudioSource* music = musicSource()) music->play();
}

// Does nothing without a music source, and the value isn't kept here for a later one.
void AudioMixerController::setMusicVolume(float newVolume) {
    if (eng::AudioSource* music = musicSource()) music->setVolume(newVolume);
}

// The effect volume must be set before followEffects reads it back.
void AudioMixerController::setEffectVolume(float newVolume) {
    if (audioSource_) audioSource_->setVolume(newVolume);
    followEffects();
}

// Shared path for all but the ghost voice. The request is recorded before the source check, so it
// counts even when nothing can be played. With one source for these effects, each call replaces
// the clip of the one before.
void AudioMixerController::playEffect(const char* request, const std::string& clip) {
    engine().recordSoundRequest(request);
    if (!audioSource_) return;
    audioSource_->setClip(clip);
    audioSource_->play();
}

// The three tap sounds also trigger tapPulse, which runs whether or not a source exists.
void AudioMixerController::playTapSound() {
    playEffect("PlayTapSound", tapSound_);
    tapPulse(engine());
}
void AudioMixerController::playSystemButtonTapSound() {
    playEffect("PlaySystemButtonTapSound", tapSystemButtonSound_);
    tapPulse(engine());
}
void AudioMixerController::playGetItemSound() {
    playEffect("PlayGetItemSound", getItemSound_);
}
void AudioMixerController::playButtonTapSound() {
    playEffect("PlayButtonTapSound", buttonTapSound_);
    tapPulse(engine());
}
void AudioMixerController::playUnlockKeySound() {
    playEffect("PlayUnlockKeySound", unlockKeySound_);
}
void AudioMixerController::playLockKeySound() {
    playEffect("PlayLockKeySound", lockKeySound_);
}
void AudioMixerController::playBookTurnPageSound() {
    playEffect("PlayBookTurnPageSound", bookTurnPageSound_);
}
void AudioMixerController::playOpenMemoSound() {
    playEffect("PlayOpenMemoSound", openMemoSound_);
}
// The recorded name follows the message, not this method.
void AudioMixerController::playOpenMechanismSound() {
    playEffect("PlayOpenShikakeSound", openMechanismSound_);
}
void AudioMixerController::playOpenDoorSound() {
    playEffect("PlayOpenDoorSound", openDoorSound_);
}
void AudioMixerController::playCutScissorsSound() {
    playEffect("PlayCutScissorsSound", cutScissorsSound_);
}
void AudioMixerController::playBreakEggSound() {
    playEffect("PlayBreakEggSound", breakEggSound_);
}
void AudioMixerController::playKnockingWallSound() {
    playEffect("PlayKnockingWallSound", knockingWallSound_);
}
void AudioMixerController::playOpenCurtainSound() {
    playEffect("PlayOpenCurtainSound", openCurtainSound_);
}
void AudioMixerController::playWipeSound() {
    playEffect("PlayWipeSound", wipeSound_);
}

void AudioMixerController::playWrongTrySound() {
    playEffect("PlayWrongTrySound", wrongTrySound_);
}

void AudioMixerController::playNotYetSound() {
    playEffect("PlayNotYetSound", notYetSound_);
}

void AudioMixerController::playSolveSound() {
    playEffect("PlaySolveSound", solveSound_);
}

void AudioMixerController::playCandleLightSound() {
    playEffect("PlayCandleLightSound", candleLightSound_);
}

// Plays on the effect source, so the jingle obeys the effect volume rather than the music volume.
void AudioMixerController::playClearJingle() {
    playEffect("PlayClearJingle", clearJingle_);
}

// Bypasses playEffect because the voice has its own source with its clip already set; a later
// effect therefore can't replace the clip while the ghost is calling. The request is recorded by
// hand to match the others.
void AudioMixerController::playGhostVoiceSound() {
    engine().recordSoundRequest("PlayObakeVoiceSound");
    if (ghostVoiceAudioSource_) ghostVoiceAudioSource_->play();
}

}  // namespace game
