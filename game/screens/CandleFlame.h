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
        r.field("m_Billboard", billboard_);
        r.field("m_Glow", glow_);
        r.field("m_Outer", outer_);
        r.field("m_Inner", inner_);
        r.field("m_Core", core_);
        r.field("m_Flicker", flicker_);
    }

    eng::ObjectRef billboard_;
    eng::ObjectRef glow_;
    eng::ObjectRef outer_;
    eng::ObjectRef inner_;
    eng::ObjectRef core_;
    /// How strongly the flame flickers (1 = a calm indoor flame).
    float flicker_ = 1;

    /// The scale that cancels a fold of `degrees` about X or Y in the 2D display.
    static float unfold(float degrees);
    /// Seconds the flame has burnt since it was last lit.
    float burnTime() const { return time_; }
    /// A burning flame moves every frame.
    float nextWakeIn() const override { return 0; }

protected:
    void onEnable() override;
    void update(float dt) override;

private:
    void pose();

    float time_ = 0;
    float phase_ = 0;
};

}  // namespace game
