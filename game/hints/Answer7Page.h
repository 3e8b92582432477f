// An answer page whose two pictures slide together from both sides, three times over.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class Answer7Page final : public eng::Behaviour<Answer7Page> {
public:
    static constexpr const char* kTypeName = "Answer7Page";
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef imageLeft_;
    eng::ObjectRef imageRight_;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    eng::SequenceHandle sequence_;
};

}  // namespace game
