/*
 * Ties the two volume sliders to the sound player and the game state. On start the sliders take
 * the volumes from the state; after that each change sends the slider's value to the player and
 * writes it to the state. Closing saves the volumes and then destroys the board.
 */
#include "game/sound/SoundBoard.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/ui/PressFeedback.h"

namespace game {

void SoundBoard::handlers(eng::HandlerTable<SoundBoard>& t) {
    t.on("OnValueChangeMusicSlider", &SoundBoard::onValueChangeMusicSlider);
    t.on("OnValueChangeSoundSlider", &SoundBoard::onValueChangeSoundSlider);
    t.on("OnCloseButton", &SoundBoard::onCloseButton);
}

void SoundBoard::reflect(eng::Reflector& r) {
    r.field("m_MusicVolumeSlider", musicVolumeSlider_);
    r.field("m_EffectVolumeSlider", effectVolumeSlider_);
    r.field("m_CloseImageObj", closeImage_);
    r.field("m_OnButton", tapBusy_);
}

// Gives null both for an empty reference and for an object without a slider, so callers need one
// check.
eng::Slider* SoundBoard::sliderOf(const eng::ObjectRef& ref) {
    eng::Object* o = ref.get();
    return o ? o->get<eng::Slider>() : nullptr;
}

void SoundBoard::start() {
    GameState& state = gameState(*this);
    // Shown as they are; setting them is no change to pass on.
    if (eng::Slider* music = sliderOf(musicVolumeSlider_)) music->setValue(state.musicVolume, false);
    if (eng::Slider* effect = sliderOf(effectVolumeSlider_)) effect->setValue(state.effectVolume, false);
}

void SoundBoard::onValueChangeMusicSlider() {
    eng::Slider* slider = sliderOf(musicVolumeSlider_);
    if (!slider) return;
    scene().sendToTag("AudioMixerController", msg::SetMusicVolume, eng::MessageArg(slider->value()));
    // The message makes the change heard; the state keeps the value until finishClose saves it.
    gameState(*this).musicVolume = slider->value();
}

void SoundBoard::onValueChangeSoundSlider() {
    eng::Slider* slider = sliderOf(effectVolumeSlider_);
    if (!slider) return;
    scene().sendToTag("AudioMixerController", msg::SetEffectVolume, eng::MessageArg(slider->value()));
    gameState(*this).effectVolume = slider->value();
}

void SoundBoard::onCloseButton() {
    if (tapBusy_) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    // Stays set: the board goes once the feedback ends, so further taps on close do nothing.
    tapBusy_ = true;
    pressFeedback(closeImage_.get(), [this] { finishClose(); });
}

void SoundBoard::finishClose() {
    // Saved only after the feedback, so a slider moved during it still counts.
    saveGame(*this).saveVolumes();
    scene().destroy(&object());
}

}  // namespace game
