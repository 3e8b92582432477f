// The opened plate: the ghost inside knocks once and flies off, and is found.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class Screen231 final : public eng::Behaviour<Screen231> {
public:
    static constexpr const char* kTypeName = "Screen231";
    static void handlers(eng::HandlerTable<Screen231>&) {}
    void reflect(eng::Reflector& r) override { r.field("m_ObakeImageObj", ghostImage_); }

    eng::ObjectRef ghostImage_;

protected:
    void start() override;

private:
    void knock(eng::Object& ghost);

    eng::SequenceHandle knock_;
};

}  // namespace game
