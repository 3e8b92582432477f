// The turn arrows: at the sides of the wall pictures, or at the ends of the row under them
// where the screen's layout has one.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MoveButton final : public eng::Behaviour<MoveButton> {
public:
    static constexpr const char* kTypeName = "MoveButton";

protected:
    void start() override;
};

}  // namespace game
