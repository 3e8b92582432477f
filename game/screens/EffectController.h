// The candle flames: pooled effect objects spawned in world coordinates over the views that
// show the candles (the wall view 410, the candle stand 440 and the three candles 445).
#pragma once

#include "engine/scene/Component.h"

namespace game {

struct GameState;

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

    /// Display classes of the position table.
    enum class DisplayClass { Aspect34, Aspect919, Standard };
    /// The class the flags of the game state give (3:4 before 9:19).
    static DisplayClass currentClass(const GameState& state);
    /// The world position of candle `candle`'s flame on view 410, 440 or 445; (0, 0) for
    /// any other view.
    static eng::Vec2 flamePosition(int view, int candle, DisplayClass displayClass);

    /// How flames of a class are shown: scaled by `scale` about the world origin, then moved
    /// by `offset` (world units).
    struct ViewFit {
        float scale = 1;
        eng::Vec2 offset;
    };
    /// The fit for a class when one world unit spans `canvasUnits` of the interface canvas.
    static ViewFit viewFit(DisplayClass displayClass, float canvasUnits);
    /// Canvas units one world unit spans on the screen now (the interface canvas is the
    /// scene's top-level object with a Canvas); the design value when there is no canvas.
    static float canvasUnitsPerWorldUnit(const eng::Scene& scene);
    /// Where candle `candle`'s flame appears on view `view`, in world units.
    static eng::Vec2 shownPosition(int view, int candle, DisplayClass displayClass, float canvasUnits);
    /// The canvas height over the camera's view height the table was laid out for.
    static constexpr float kDesignCanvasUnits = 1778.f / 10.f;

    void showCandleEffect410() { spawnLit(410, kFlame410); }
    void showCandleEffect440() { spawnLit(440, kFlame410); }
    void showCandleEffect445();
    void showCandleEffect445Candle1() { spawn445(kLeftCandle); }
    void showCandleEffect445Candle2() { spawn445(kCentreCandle); }
    void showCandleEffect445Candle3() { spawn445(kRightCandle); }
    void deleteCandleEffect();

private:
    void spawnLit(int view, const char* flameTemplate);
    void spawn445(int candle);
    void spawn(int view, int candle, const char* flameTemplate);
};

}  // namespace game
