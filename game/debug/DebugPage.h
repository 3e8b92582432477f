// The "Debug Page" of the debug sheet: links to the log console.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class DebugPage final : public eng::Behaviour<DebugPage> {
public:
    static constexpr const char* kTypeName = "DebugPage";
    static constexpr const char* kTitle = "Debug Page";

protected:
    void start() override;
};

}  // namespace game
