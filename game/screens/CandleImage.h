// A candle picture in one of the views that show the candles, with the tip of its wick: the
// candle's flame burns there (the effect controller spawns it on the wick).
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

    /// The view the picture belongs to: 410, 440 or 445.
    int screenNo_ = 410;
    int candleNo_ = 0;
    /// The wick's tip in the object's own units, from its pivot.
    eng::Vec2 wick_;

    /// Where the wick's tip is in the units of the picture's parent (the view).
    eng::Vec2 wickInParent() const;
    /// Where the wick's tip is on the screen, in pixels.
    eng::Vec2 wickOnScreen() const;
};

}  // namespace game
