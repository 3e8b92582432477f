// Four gauges, each raised by its button: the ghosts' eye heights seen behind the west
// curtain are the code. The gauges are a code lock (CodeLock on the same object); Screen270
// lights each button for a moment when its gauge is raised.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Screen270 final : public eng::Behaviour<Screen270> {
public:
    static constexpr const char* kTypeName = "Screen270";
    static constexpr float kLightTime = 0.05f;

    void reflect(eng::Reflector& r) override { r.field("m_ButtonOffImageObj", buttonOffImage_); }

protected:
    void awake() override;
    void start() override;

private:
    void light(std::size_t button);

    std::vector<eng::ObjectRef> buttonOffImage_;
};

}  // namespace game
