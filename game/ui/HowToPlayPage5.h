// How-to-play page 5 (stuck?): only its page mark and tip text; the picture is still.
#pragma once

#include "game/ui/HowToPlayPage.h"

namespace game {

class HowToPlayPage5 final : public eng::Behaviour<HowToPlayPage5, HowToPlayPage> {
public:
    static constexpr const char* kTypeName = "HowToPlayPage5";

protected:
    int pageNumber() const override { return 5; }
};

}  // namespace game
