#include "game/screens/Screen440.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {

void showIfLit(const GameState& state, eng::ObjectRef& image, int candle) {
    bool lit = state.candleStatus.at(static_cast<std::size_t>(candle)) == Const::CandleFire::ON;
    if (eng::Object* o = image.get()) o->setActive(lit);
}

}  // namespace

void Screen440::start() {
    GameState& state = gameState(*this);
    scene().sendToTag("EffectController", msg::DispCandleEffect440);
    showIfLit(state, m_Image440aObj, 0);
    showIfLit(state, m_Image440cObj, 1);
    showIfLit(state, m_Image440bObj, 2);
}

}  // namespace game
