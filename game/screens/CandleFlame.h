// A burning candle flame: a warm glow, an outer flame, an inner flame and a bright core, each
// flickering on its own rhythm. The pictures sit on a billboard child that always faces the
// viewer: the flame object may be turned like an emitter (a quarter turn about X points it
// up), which would fold a flat picture to nothing, so the billboard undoes the fold.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class CandleFlame final : public eng::Behaviour<CandleFlame> {
public:
    static constexpr const char* kTypeName = "CandleFlame";
    void reflect(eng::Reflector& r) override {
        r.field("m_Billboard", m_Billboard);
        r.field("m_Glow", m_Glow);
        r.field("m_Outer", m_Outer);
        r.field("m_Inner", m_Inner);
        r.field("m_Core", m_Core);
        r.field("m_Flicker", m_Flicker);
    }

    eng::ObjectRef m_Billboard;
    eng::ObjectRef m_Glow;
    eng::ObjectRef m_Outer;
    eng::ObjectRef m_Inner;
    eng::ObjectRef m_Core;
    /// How strongly the flame flickers (1 = a calm indoor flame).
    float m_Flicker = 1;

    /// The scale that cancels a fold of `degrees` about X or Y in the 2D display.
    static float unfold(float degrees);
    /// Shows the flame as if seen through a view scaled by `scale` about the world origin and
    /// moved by `offset`; (1, 0) shows it where it stands.
    void setViewFit(float scale, eng::Vec2 offset) {
        m_FitScale = scale;
        m_FitOffset = offset;
        pose();
    }
    /// Seconds the flame has burnt since it was last lit.
    float burnTime() const { return m_Time; }

protected:
    void onEnable() override;
    void update(float dt) override;

private:
    void pose();

    float m_FitScale = 1;
    eng::Vec2 m_FitOffset;
    float m_Time = 0;
    float m_Phase = 0;
};

}  // namespace game
