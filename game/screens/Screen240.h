// The four-wheel number lock of the cross-shaped window.
#pragma once

#include "game/core/GameState.h"
#include "game/screens/NumberLock.h"

namespace game {

class Screen240 final : public NumberLock<Screen240, 4> {
public:
    static constexpr const char* kTypeName = "Screen240";
    static constexpr int kEvent = Const::Event::kWindowLock;
    static constexpr int kClueHint = -1;  // the code is open to anyone who finds it
    static constexpr std::array<int, 4> kSolution = {4, 7, 5, 3};
    static std::string& pass(GameState& state) { return state.windowLockDigits; }
};

}  // namespace game
