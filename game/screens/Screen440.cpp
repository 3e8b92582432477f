/*
 * Shows a glowing picture for each candle whose entry in the shared candleStatus is ON, read once
 * at start, and asks EffectController for the flames.
 */
#include "game/screens/Screen440.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

namespace {

void showIfLit(eng::ObjectRef& image, int candle) {
    bool lit =
        ApplicationController::candleStatus.at(static_cast<std::size_t>(candle)) == Const::CandleFire::ON;
    if (eng::Object* o = image.get()) o->setActive(lit);
}

}  // namespace

void Screen440::start() {
    scene().sendToTag("EffectController", "DispCandleEffect440");
    showIfLit(m_Image440aObj, 0);
    // Status index 1 is the centre candle and 2 the right one, so the pictures go a, c, b.
    showIfLit(m_Image440cObj, 1);
    showIfLit(m_Image440bObj, 2);
}

}  // namespace game
