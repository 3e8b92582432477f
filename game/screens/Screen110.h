// Screen 110: the shelf up close, with the cat blinking above it.
#pragma once

#include "game/screens/CatEyesBlink.h"

namespace game {

class Screen110 final : public CatEyesBlink<Screen110> {
public:
    static constexpr const char* kTypeName = "Screen110";
};

}  // namespace game
