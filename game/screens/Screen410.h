// The mirror wall: once the mirror has been wiped its glass shows clear.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Screen410 final : public eng::Behaviour<Screen410> {
public:
    static constexpr const char* kTypeName = "Screen410";
    void reflect(eng::Reflector& r) override { r.field("m_Image410aObj", image410a_); }

    eng::ObjectRef image410a_;

protected:
    void start() override;
};

}  // namespace game
