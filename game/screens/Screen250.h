// The three-wheel number lock of the shelf drawer; it accepts its code only once the
// candles have shown it.
#pragma once

#include "game/core/GameState.h"
#include "game/screens/NumberLock.h"

namespace game {

class Screen250 final : public NumberLock<Screen250, 3> {
public:
    static constexpr const char* kTypeName = "Screen250";
    static constexpr int kEvent = Const::Event::kDrawerLock;
    static constexpr int kClueHint = Const::Hint::kDrawerLock;
    static constexpr std::array<int, 3> kSolution = {4, 8, 2};
    static std::string& pass(GameState& state) { return state.drawerLockDigits; }
};

}  // namespace game
