// The haptics switch on the sound board: turns the short vibrations on taps on or off, shows
// which, stores it, and gives one pulse as it turns on so the player feels what it does.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class HapticsButton final : public eng::Behaviour<HapticsButton> {
public:
    static constexpr const char* kTypeName = "HapticsButton";
    static void handlers(eng::HandlerTable<HapticsButton>& t) {
        t.on("OnHapticsButton", &HapticsButton::onHapticsButton);
    }
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef onImage_;
    eng::ObjectRef offImage_;

    void onHapticsButton();

protected:
    void onEnable() override { showState(); }

private:
    void showState();
};

}  // namespace game
