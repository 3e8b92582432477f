// The layout root of the five wall views; it sits higher on tablets.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class PanelWallCanvas final : public eng::Behaviour<PanelWallCanvas> {
public:
    static constexpr const char* kTypeName = "PanelWallCanvas";

protected:
    void start() override;
};

}  // namespace game
