/*
 * Shows the corner from the game state and lets the pumpkin be opened. start sets the curtain,
 * mirror and ribbon pictures and hides the ghost; a press runs the UseItemSpot on the same object,
 * and when its use() succeeds the cut ribbon appears and the ghost's rise begins.
 */
#include "game/screens/Screen420.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/puzzles/UseItemSpot.h"
#include "game/screens/SecondPumpkin.h"

namespace game {

namespace {

bool eventOn(const GameState& state, int e) {
    return state.eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::kOn;
}

void show(const eng::ObjectRef& ref, bool shown) {
    if (eng::Object* o = ref.get()) o->setActive(shown);
}

}  // namespace

void Screen420::start() {
    GameState& state = gameState(*this);
    bool open = state.westCurtainOpen == Const::Curtain::kOpen;
    show(image420a_, open);
    show(image420b_, eventOn(state, Const::Event::kMirrorGhost));
    // Both ribbon pictures go off first, so an uncut ribbon shows neither.
    show(image420c_, false);
    show(image420d_, false);
    if (eventOn(state, Const::Event::kSecondPumpkinGhost)) showCutRibbon();
    show(ghostImage_, false);
}

void Screen420::showCutRibbon() {
    // The two pictures exclude each other: an open curtain gives image420d_, a shut one
    // image420c_.
    bool open = gameState(*this).westCurtainOpen == Const::Curtain::kOpen;
    show(image420c_, !open);
    show(image420d_, open);
}

void Screen420::onPumpkinButton() {
    UseItemSpot* ribbon = object().get<UseItemSpot>();
    if (!ribbon || !ribbon->use()) return;
    showCutRibbon();
    if (eng::Object* ghost = ghostImage_.get())
        rise_ = SecondPumpkin::riseGhost(
            *ghost, scene(), {-202, -33, 0}, [](eng::Object& g) { return eng::moveY(g, 110, 1); },
            [](eng::Object& g) { return eng::moveX(g, 500, 0.5f); });
}

}  // namespace game
