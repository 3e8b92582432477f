/*
 * Turns each display message into flames for the lit candles of one view. A spawn first looks for
 * the candle's picture in the active part of the scene and does nothing without it, so the view
 * must be open before its message is sent. Spawning does not check for flames already there;
 * deleteCandleEffect() clears them.
 */
#include "game/screens/EffectController.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/screens/CandleImage.h"

namespace game {

namespace {

// A quarter turn about X, which CandleFlame's billboard cancels so that the flat pictures stay
// visible.
constexpr eng::Vec3 kFlameRotation{-90, 0, 0};

bool lit(const GameState& state, int candle) {
    return state.candleStatus.at(static_cast<std::size_t>(candle)) == Const::CandleFire::kOn;
}

// Searches depth first and skips inactive branches whole, so a picture inside a closed view is not
// found.
CandleImage* findShownCandle(const eng::Object& at, int view, int candle) {
    if (!at.activeSelf()) return nullptr;
    if (auto* picture = at.get<CandleImage>();
        picture && picture->screenNo_ == view && picture->candleNo_ == candle)
        return picture;
    CandleImage* found = nullptr;
    at.forEachChild([&](const eng::Object& child) {
        if (!found) found = findShownCandle(child, view, candle);
    });
    return found;
}

}  // namespace

CandleImage* EffectController::shownCandle(int view, int candle) const {
    return findShownCandle(scene().root(), view, candle);
}

void EffectController::spawn(int view, int candle, const char* flameTemplate) {
    CandleImage* picture = shownCandle(view, candle);
    if (!picture) return;
    // The wick is taken in the units of the picture's parent because the flame becomes a child of
    // that same parent.
    eng::Vec2 wick = picture->wickInParent();
    engine().pool().spawn(kPool, flameTemplate, picture->object().parent(), {wick.x, wick.y, 0},
                          kFlameRotation);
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
    // The pool's name is also the tag by which its flames are found.
    for (eng::Object* flame : scene().findAllWithTag(kPool)) engine().pool().despawn(flame);
}

}  // namespace game
