// The candle flames: pooled effect objects, each spawned on the wick of its candle picture in
// the open view that shows the candles (the wall view 410, the candle stand 440 and the three
// candles 445). A flame is the last child of that view, in the view's own units, so it is
// drawn, clipped and moved with the room and stays under the boards and the bars.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class CandleImage;

class EffectController final : public eng::Behaviour<EffectController> {
public:
    static constexpr const char* kTypeName = "EffectController";
    static void handlers(eng::HandlerTable<EffectController>& t) {
        t.on("DispCandleEffect410", &EffectController::showCandleEffect410)
            .on("DispCandleEffect440", &EffectController::showCandleEffect440)
            .on("DispCandleEffect445", &EffectController::showCandleEffect445)
            .on("DispCandleEffect445Candle1", &EffectController::showCandleEffect445Candle1)
            .on("DispCandleEffect445Candle2", &EffectController::showCandleEffect445Candle2)
            .on("DispCandleEffect445Candle3", &EffectController::showCandleEffect445Candle3)
            .on("DeleteCandleEffect", &EffectController::deleteCandleEffect);
    }

    static constexpr int kLeftCandle = 0;
    static constexpr int kCentreCandle = 1;
    static constexpr int kRightCandle = 2;

    static constexpr const char* kPool = "CandleEffect";
    static constexpr const char* kFlame410 = "Eff_Screen410Candle_Flame";
    static constexpr const char* kFlame445 = "Eff_Screen445Candle_Flame";

    void showCandleEffect410() { spawnLit(410, kFlame410); }
    void showCandleEffect440() { spawnLit(440, kFlame410); }
    void showCandleEffect445();
    void showCandleEffect445Candle1() { spawn445(kLeftCandle); }
    void showCandleEffect445Candle2() { spawn445(kCentreCandle); }
    void showCandleEffect445Candle3() { spawn445(kRightCandle); }
    void deleteCandleEffect();

private:
    /// The shown picture of candle `candle` in view `view`, or null when that view is not open.
    CandleImage* shownCandle(int view, int candle) const;
    void spawnLit(int view, const char* flameTemplate);
    void spawn445(int candle);
    void spawn(int view, int candle, const char* flameTemplate);
};

}  // namespace game
