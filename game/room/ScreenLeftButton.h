// The left arrow of a screen.
#pragma once

#include "game/room/ScreenArrowButton.h"

namespace game {

class ScreenLeftButton final : public eng::Behaviour<ScreenLeftButton, ScreenArrowButton> {
public:
    static constexpr const char* kTypeName = "ScreenLeftButton";
    static void handlers(eng::HandlerTable<ScreenLeftButton>& t) { registerArrowHandlers(t); }
};

}  // namespace game
