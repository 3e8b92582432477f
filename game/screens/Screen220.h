// Pumpkin 1 with its ribbon; cut with the scissors, its ghost jumps out. Until the plate's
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
        r.field("m_Image220aObj", image220a_);
        r.field("m_Image220dObj", image220d_);
        r.field("m_ObakeImageObj", ghostImage_);
        r.field("m_NakanoObakeImageObj", innerGhostImage_);
    }

    void onPumpkinButton();

    eng::ObjectRef image220a_;
    eng::ObjectRef image220d_;
    eng::ObjectRef ghostImage_;
    eng::ObjectRef innerGhostImage_;

protected:
    void start() override;

private:
    void showCut(bool shown);
    void driftInnerGhost(eng::Object& ghost);
    void jumpOut(eng::Object& ghost);

    eng::SequenceHandle drift_;
    eng::SequenceHandle jump_;
};

}  // namespace game
