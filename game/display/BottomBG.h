// The backdrop under the room: on tall phones it moves down and grows to fill the extra height.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class BottomBG final : public eng::Behaviour<BottomBG> {
public:
    static constexpr const char* kTypeName = "BottomBG";

protected:
    void onEnable() override;
};

}  // namespace game
