// Turns the player left to the next wall.
#pragma once

#include "game/room/HideableButton.h"

namespace game {

class LeftButton final : public eng::Behaviour<LeftButton, HideableButton> {
public:
    static constexpr const char* kTypeName = "LeftButton";
    static void handlers(eng::HandlerTable<LeftButton>& t) {
        registerHideHandlers(t);
        t.on("OnButton", &LeftButton::onButton);
    }
    void onButton();
};

}  // namespace game
