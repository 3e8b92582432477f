/*
 * Keeps the curtain, the cut ribbon and the ghost in step with the game state. The cut has two
 * pictures, one for the closed curtain and one for the open, so each curtain change is followed by
 * updateRibbon. Cutting goes through the UseItemSpot on this object, and success hands the ghost
 * to SecondPumpkin::riseGhost.
 */
#include "game/screens/Screen480.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/puzzles/UseItemSpot.h"
#include "game/screens/SecondPumpkin.h"

namespace game {

namespace {

bool eventOn(const GameState& state, int e) {
    return state.eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::kOn;
}

bool curtainClosed(const GameState& state) {
    return state.westCurtainOpen == Const::Curtain::kClose;
}

void setShown(eng::ObjectRef& ref, bool shown) {
    if (eng::Object* o = ref.get()) o->setActive(shown);
}

}  // namespace

void Screen480::start() {
    setShown(image481_, curtainClosed(gameState(*this)));
    updateRibbon();
    setShown(ghostImage_, false);
}

void Screen480::updateRibbon() {
    GameState& state = gameState(*this);
    // Both pictures are hidden first, so at most one is left showing after a curtain change.
    setShown(image480a_, false);
    setShown(image481a_, false);
    if (!eventOn(state, Const::Event::kSecondPumpkinGhost)) return;
    setShown(curtainClosed(state) ? image481a_ : image480a_, true);
}

void Screen480::onCurtainButton() {
    GameState& state = gameState(*this);
    scene().sendToTag("AudioMixerController", msg::PlayOpenCurtainSound);
    if (curtainClosed(state)) {
        setShown(image481_, false);
        state.westCurtainOpen = Const::Curtain::kOpen;
        // Opening the curtain gives the gauge lock hint, sent only while it is still off.
        if (state.hintInfo.at(Const::Hint::kGaugeLock) == Const::HintInfo::kOff)
            scene().sendToTag("GameController", msg::SaveHintInfo, eng::MessageArg(Const::Hint::kGaugeLock));
    } else {
        setShown(image481_, true);
        state.westCurtainOpen = Const::Curtain::kClose;
    }
    // Must come after westCurtainOpen is changed, since it picks the picture from that value.
    updateRibbon();
    saveGame(*this).saveNishiCurtainOpen();
}

void Screen480::onPumpkinButton() {
    UseItemSpot* ribbon = object().get<UseItemSpot>();
    // Nothing moves unless the spot accepts the use.
    if (!ribbon || !ribbon->use()) return;
    // Shown directly, so the picture doesn't depend on the event flag being on already.
    setShown(curtainClosed(gameState(*this)) ? image481a_ : image480a_, true);
    if (eng::Object* ghost = ghostImage_.get())
        rise_ = SecondPumpkin::riseGhost(
            *ghost, scene(), {256, -135, 0},
            [](eng::Object& g) {
                return eng::moveTo(g, {223, -8, 0}, 1);
            },
            [](eng::Object& g) {
                return eng::moveTo(g, {-500, 170, 0}, 0.5f);
            });
}

}  // namespace game
