// The title's how-to-play button: punches its picture, then asks for the how-to-play board.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class HowToPlayButton final : public eng::Behaviour<HowToPlayButton> {
public:
    static constexpr const char* kTypeName = "HowToPlayButton";
    static void handlers(eng::HandlerTable<HowToPlayButton>& t) {
        t.on("OnHowToPlayButton", &HowToPlayButton::onHowToPlayButton);
    }

    void onHowToPlayButton();

private:
    bool tapBusy_ = false;
};

}  // namespace game
