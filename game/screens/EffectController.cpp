#include "game/screens/EffectController.h"

#include <array>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/screens/CandleFlame.h"

namespace game {

namespace {

// Per view and candle: the 3:4, 9:19 and standard positions.
struct FlameRow {
    int view;
    int candle;
    std::array<eng::Vec2, 3> at;
};

constexpr std::array<FlameRow, 9> kFlames = {{
    {410, 0, {{{3.01f, 2.24f}, {1.856f, 0.993f}, {2.26f, 1.17f}}}},
    {410, 1, {{{3.328f, 2.5f}, {2.048f, 1.161f}, {2.498f, 1.36f}}}},
    {410, 2, {{{3.656f, 2.342f}, {2.251f, 1.058f}, {2.74f, 1.24f}}}},
    {440, 0, {{{-0.435f, 3.262f}, {-0.276f, 1.644f}, {-0.325f, 1.93f}}}},
    {440, 1, {{{-0.18f, 3.5f}, {-0.115f, 1.79f}, {-0.14f, 2.11f}}}},
    {440, 2, {{{0.08f, 3.28f}, {0.054f, 1.647f}, {0.06f, 1.94f}}}},
    {445, 0, {{{-1.094f, 3.07f}, {-0.699f, 1.559f}, {-0.83f, 1.8f}}}},
    {445, 1, {{{-0.103f, 4.121f}, {-0.08f, 2.262f}, {-0.08f, 2.6f}}}},
    {445, 2, {{{1.223f, 2.75f}, {0.774f, 1.369f}, {0.91f, 1.6f}}}},
}};

constexpr eng::Vec3 kFlameRotation{-90, 0, 0};

bool lit(const GameState& state, int candle) {
    return state.candleStatus.at(static_cast<std::size_t>(candle)) == Const::CandleFire::kOn;
}

}  // namespace

EffectController::DisplayClass EffectController::currentClass(const GameState& state) {
    if (state.onAspect34) return DisplayClass::Aspect34;
    if (state.onAspect919) return DisplayClass::Aspect919;
    return DisplayClass::Standard;
}

eng::Vec2 EffectController::flamePosition(int view, int candle, DisplayClass displayClass) {
    for (const FlameRow& row : kFlames)
        if (row.view == view && row.candle == candle) return row.at[static_cast<std::size_t>(displayClass)];
    return {0, 0};
}

EffectController::ViewFit EffectController::viewFit(DisplayClass displayClass, float canvasUnits) {
    if (canvasUnits <= 0) return {};
    // The tall-phone positions are laid out for that camera as it is.
    if (displayClass == DisplayClass::Aspect919) return {};
    // The standard positions assume the 9:16 camera; a taller one (1:2) spans more canvas per
    // world unit. The tablet positions also frame the room a third wider and half a unit lower
    // than our room stands on a 3:4 screen.
    float k = kDesignCanvasUnits / canvasUnits;
    if (displayClass == DisplayClass::Aspect34) return {0.75f * k, {0, -0.507f * k}};
    return {k, {0, 0}};
}

float EffectController::canvasUnitsPerWorldUnit(const eng::Scene& scene) {
    float world = scene.rootToScreen(scene.root()).a;
    float canvas = 0;
    scene.root().forEachChild([&](eng::Object& top) {
        if (canvas == 0 && top.get<eng::Canvas>()) canvas = scene.rootToScreen(top).a;
    });
    return canvas > 0 && world > 0 ? world / canvas : kDesignCanvasUnits;
}

eng::Vec2 EffectController::shownPosition(int view, int candle, DisplayClass displayClass,
                                          float canvasUnits) {
    eng::Vec2 p = flamePosition(view, candle, displayClass);
    ViewFit fit = viewFit(displayClass, canvasUnits);
    return {p.x * fit.scale + fit.offset.x, p.y * fit.scale + fit.offset.y};
}

void EffectController::spawn(int view, int candle, const char* flameTemplate) {
    DisplayClass displayClass = currentClass(gameState(*this));
    eng::Vec2 p = flamePosition(view, candle, displayClass);
    eng::Object* flame = engine().pool().spawn(kPool, flameTemplate, {p.x, p.y, 0}, kFlameRotation);
    if (!flame) return;
    if (auto* effect = flame->get<CandleFlame>()) {
        ViewFit fit = viewFit(displayClass, canvasUnitsPerWorldUnit(scene()));
        effect->setViewFit(fit.scale, fit.offset);
    }
}

void EffectController::spawnLit(int view, const char* flameTemplate) {
    for (int candle = kLeftCandle; candle <= kRightCandle; ++candle)
        if (lit(gameState(*this), candle)) spawn(view, candle, flameTemplate);
}

void EffectController::spawn445(int candle) {
    if (lit(gameState(*this), candle)) spawn(445, candle, kFlame445);
}

void EffectController::showCandleEffect445() {
    showCandleEffect445Candle1();
    showCandleEffect445Candle2();
    showCandleEffect445Candle3();
}

void EffectController::deleteCandleEffect() {
    for (eng::Object* flame : scene().findAllWithTag(kPool)) engine().pool().despawn(flame);
}

}  // namespace game
