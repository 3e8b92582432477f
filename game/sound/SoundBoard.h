// The sound board: a music and an effect volume slider that take effect while they move, the
// sound switch, and a close button; the volumes are stored only when the board closes.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Slider;
}

namespace game {

class SoundBoard final : public eng::Behaviour<SoundBoard> {
public:
    static constexpr const char* kTypeName = "SoundBoard";
    static void handlers(eng::HandlerTable<SoundBoard>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef musicVolumeSlider_;
    eng::ObjectRef effectVolumeSlider_;
    eng::ObjectRef closeImage_;
    bool tapBusy_ = false;

    /// The sliders' change actions; each reads the slider it belongs to.
    void onValueChangeMusicSlider();
    void onValueChangeSoundSlider();
    void onCloseButton();

protected:
    void start() override;

private:
    static eng::Slider* sliderOf(const eng::ObjectRef& ref);
    void finishClose();
};

}  // namespace game
