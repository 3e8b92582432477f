// Screen 100: the cat on the bookshelf blinks.
#pragma once

#include "game/screens/CatEyesBlink.h"

namespace game {

class Screen100 final : public CatEyesBlink<Screen100> {
public:
    static constexpr const char* kTypeName = "Screen100";
};

}  // namespace game
