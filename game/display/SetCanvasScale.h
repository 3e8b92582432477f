// Scales the interface by height on tablets and by width on every other screen.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class SetCanvasScale final : public eng::Behaviour<SetCanvasScale> {
public:
    static constexpr const char* kTypeName = "SetCanvasScale";

protected:
    void start() override;
};

}  // namespace game
