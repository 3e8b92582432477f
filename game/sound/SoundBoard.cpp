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
    t.on("OnValueChangeMusicSlider", &SoundBoard::OnValueChangeMusicSlider);
    t.on("OnValueChangeSoundSlider", &SoundBoard::OnValueChangeSoundSlider);
    t.on("OnCloseButton", &SoundBoard::OnCloseButton);
}

void SoundBoard::reflect(eng::Reflector& r) {
    r.field("m_MusicVolumeSlider", m_MusicVolumeSlider);
    r.field("m_EffectVolumeSlider", m_EffectVolumeSlider);
    r.field("m_CloseImageObj", m_CloseImageObj);
    r.field("m_OnButton", m_OnButton);
}

eng::Slider* SoundBoard::sliderOf(const eng::ObjectRef& ref) {
    eng::Object* o = ref.get();
    return o ? o->get<eng::Slider>() : nullptr;
}

void SoundBoard::start() {
    GameState& state = gameState(*this);
    // Shown as they are; setting them is no change to pass on.
    if (eng::Slider* music = sliderOf(m_MusicVolumeSlider)) music->setValue(state.musicVolume, false);
    if (eng::Slider* effect = sliderOf(m_EffectVolumeSlider)) effect->setValue(state.effectVolume, false);
}

void SoundBoard::OnValueChangeMusicSlider() {
    eng::Slider* slider = sliderOf(m_MusicVolumeSlider);
    if (!slider) return;
    scene().sendToTag("AudioMixerController", msg::SetMusicVolume, eng::MessageArg(slider->value()));
    gameState(*this).musicVolume = slider->value();
}

void SoundBoard::OnValueChangeSoundSlider() {
    eng::Slider* slider = sliderOf(m_EffectVolumeSlider);
    if (!slider) return;
    scene().sendToTag("AudioMixerController", msg::SetEffectVolume, eng::MessageArg(slider->value()));
    gameState(*this).effectVolume = slider->value();
}

void SoundBoard::OnCloseButton() {
    if (m_OnButton) return;
    playSound(object(), msg::PlaySystemButtonTapSound);
    m_OnButton = true;
    pressFeedback(m_CloseImageObj.get(), [this] { finishClose(); });
}

void SoundBoard::finishClose() {
    saveGame(*this).saveVolumes();
    scene().destroy(&object());
}

}  // namespace game
