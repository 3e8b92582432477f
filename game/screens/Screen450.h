// The mug on the shelf, rattling now and then because a ghost is hiding in it; a tap frees
// the ghost and the mug is still from then on.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class Screen450 final : public eng::Behaviour<Screen450> {
public:
    static constexpr const char* kTypeName = "Screen450";
    static constexpr float kFirstShake = 1;
    static constexpr float kShakeEvery = 5;
    static void handlers(eng::HandlerTable<Screen450>& t) {
        t.on("OnObakeButton", &Screen450::onGhostButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_Image450aObj", image450a_);
        r.field("m_ObakeImageObj", ghostImage_);
    }

    void onGhostButton();
    /// The mug's next rattle while its ghost hides.
    float nextWakeIn() const override;

    eng::ObjectRef image450a_;  // the mug
    eng::ObjectRef ghostImage_;
    float timer_ = 0;

protected:
    void start() override;
    void update(float dt) override;

private:
    void shake(float delay);
    void spinGhost(eng::Object& ghost);

    eng::TweenHandle shake_;
    eng::SequenceHandle spin_;
};

}  // namespace game
