/*
 * On start, asks the effect controller for the candle flames and shows each lit-candle picture
 * according to candleStatus.
 */
#include "game/screens/Screen440.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {

void showIfLit(const GameState& state, eng::ObjectRef& image, int candle) {
    bool lit = state.candleStatus.at(static_cast<std::size_t>(candle)) == Const::CandleFire::kOn;
    if (eng::Object* o = image.get()) o->setActive(lit);
}

}  // namespace

void Screen440::start() {
    GameState& state = gameState(*this);
    scene().sendToTag("EffectController", msg::DispCandleEffect440);
    showIfLit(state, image440a_, 0);
    // The picture letters don't follow candle order: index 1 is the centre candle (c) and index 2
    // the right one (b).
    showIfLit(state, image440c_, 1);
    showIfLit(state, image440b_, 2);
}

}  // namespace game
