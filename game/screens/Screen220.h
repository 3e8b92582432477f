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
        t.on("OnPumpkinButton", &Screen220::OnPumpkinButton);
    }
    void reflect(eng::Reflector& r) override {
        r.field("m_Image220aObj", m_Image220aObj);
        r.field("m_Image220dObj", m_Image220dObj);
        r.field("m_ObakeImageObj", m_ObakeImageObj);
        r.field("m_NakanoObakeImageObj", m_NakanoObakeImageObj);
    }

    void OnPumpkinButton();

    eng::ObjectRef m_Image220aObj;
    eng::ObjectRef m_Image220dObj;
    eng::ObjectRef m_ObakeImageObj;
    eng::ObjectRef m_NakanoObakeImageObj;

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
