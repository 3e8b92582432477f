// The row of movement buttons: on tall phones it moves into the bottom of the room and
// shows its dark bar ("BG").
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
