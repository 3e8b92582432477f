#include "game/screens/CandleImage.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/GameState.h"
#include "game/screens/EffectController.h"

namespace game {

eng::Vec2 CandleImage::flameOnScreen() const {
    eng::Vec2 p = EffectController::shownPosition(screenNo_, candleNo_,
                                                  EffectController::currentClass(gameState(*this)),
                                                  EffectController::canvasUnitsPerWorldUnit(scene()));
    // The scene root maps like every top-level world object, the flames' pool among them.
    return scene().rootToScreen(scene().root()).apply(p);
}

eng::Vec2 CandleImage::wickOnScreen() const {
    return object().toScreen().apply(wick_);
}

void CandleImage::place() {
    eng::Object* parent = object().parent();
    if (!parent) return;
    eng::Affine toParent = parent->toScreen().inverse();
    eng::Vec2 want = toParent.apply(flameOnScreen());
    // A flame that falls outside the view cannot be met there; the candle keeps its spot.
    if (!parent->localRect().contains(want)) return;
    eng::Vec2 have = toParent.apply(wickOnScreen());
    float dx = want.x - have.x, dy = want.y - have.y;
    if (std::abs(dx) < 0.01f && std::abs(dy) < 0.01f) return;
    eng::Vec3 p = object().localPosition();
    object().setLocalPosition({p.x + dx, p.y + dy, p.z});
}

}  // namespace game
