// The right arrow of a screen.
#pragma once

#include "game/room/ScreenArrowButton.h"

namespace game {

class ScreenRightButton final : public eng::Behaviour<ScreenRightButton, ScreenArrowButton> {
public:
    static constexpr const char* kTypeName = "ScreenRightButton";
    static void handlers(eng::HandlerTable<ScreenRightButton>& t) { registerArrowHandlers(t); }
};

}  // namespace game
