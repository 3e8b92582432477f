// The sound switch on the sound board: turns all sound on or off, shows which, stores it and
// keeps the top bar's sound button in step.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MusicButton final : public eng::Behaviour<MusicButton> {
public:
    static constexpr const char* kTypeName = "MusicButton";
    static void handlers(eng::HandlerTable<MusicButton>& t) {
        t.on("OnMusicButton", &MusicButton::onMusicButton);
    }
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef onImage_;
    eng::ObjectRef offImage_;
    bool tapBusy_ = false;

    void onMusicButton();

protected:
    void onEnable() override { showState(); }

private:
    void showState();
};

}  // namespace game
