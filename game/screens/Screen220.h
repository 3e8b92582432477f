// Pumpkin 1 with its ribbon; cut with the scissors (a UseItemSpot on the same object), its
// ghost jumps out. Until the plate's
// ghost is found, that ghost drifts behind the glass of the box beside it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class Screen220 final : public eng::Behaviour<Screen220> {
public:
    static constexpr const char* kTypeName = "Screen220";
    static void handlers(eng::HandlerTable<Screen220>& t) {
        t.on("OnPumpkinButton", &Screen220::onPumpkinButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_ObakeImageObj", ghostImage_);
        r.field("m_NakanoObakeImageObj", innerGhostImage_);
    }

    void onPumpkinButton();

    eng::ObjectRef ghostImage_;
    eng::ObjectRef innerGhostImage_;

protected:
    void start() override;

private:
    void driftInnerGhost(eng::Object& ghost);
    void jumpOut(eng::Object& ghost);

    eng::SequenceHandle drift_;
    eng::SequenceHandle jump_;
};

}  // namespace game
