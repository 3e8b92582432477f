// A candle picture that stands where its flame burns: the flames are placed in world
// coordinates per display class, and the room's canvas maps them to different spots on
// different screens, so the candle follows its flame's spot rather than a fixed one.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class CandleImage final : public eng::Behaviour<CandleImage> {
public:
    static constexpr const char* kTypeName = "CandleImageObj";
    void reflect(eng::Reflector& r) override {
        r.field("m_ScreenNo", screenNo_);
        r.field("m_CandleNo", candleNo_);
        r.field("m_Wick", wick_);
    }

    /// The view whose flame positions apply: 410, 440 or 445.
    int screenNo_ = 410;
    int candleNo_ = 0;
    /// The wick's tip in the object's own units, from its pivot.
    eng::Vec2 wick_;

    /// Where the flame of this candle appears on the screen, in pixels.
    eng::Vec2 flameOnScreen() const;
    /// Where this candle's wick tip is on the screen, in pixels.
    eng::Vec2 wickOnScreen() const;
    /// Moves the candle so that its wick is under the flame, when that lies inside the view.
    void place();

protected:
    void start() override { place(); }
    void update(float) override { place(); }
};

}  // namespace game
