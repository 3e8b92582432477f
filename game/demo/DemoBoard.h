// The demonstration scene of the engine: a ghost to tap, a counter, a volume slider, a
// chime and a little music. It goes once the room's own scene exists.
#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace game {

class DemoBoard final : public eng::Behaviour<DemoBoard> {
public:
    static constexpr const char* kTypeName = "DemoBoard";
    static void handlers(eng::HandlerTable<DemoBoard>& t);
    void reflect(eng::Reflector& r) override;

    void onGhostButton();
    void onVolumeSlider(float value);

    eng::ObjectRef ghost_;
    eng::ObjectRef counterText_;
    int count_ = 0;

protected:
    void start() override;
    void onDestroy() override;

private:
    void showCount();
    std::unique_ptr<eng::AudioSource> chime_;
    std::unique_ptr<eng::AudioSource> music_;
};

}  // namespace game
