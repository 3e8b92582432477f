// Turns the player right to the next wall.
#pragma once

#include "game/room/HideableButton.h"

namespace game {

class RightButton final : public eng::Behaviour<RightButton, HideableButton> {
public:
    static constexpr const char* kTypeName = "RightButton";
    static void handlers(eng::HandlerTable<RightButton>& t) {
        registerHideHandlers(t);
        t.on("OnButton", &RightButton::onButton);
    }
    void onButton();
};

}  // namespace game
