#include "game/screens/Screen480.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/screens/SecondPumpkin.h"

namespace game {

namespace {

bool eventOn(const GameState& state, int e) {
    return state.eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::ON;
}

bool curtainClosed(const GameState& state) {
    return state.nishiCurtainOpen == Const::Curtain::CLOSE;
}

void setShown(eng::ObjectRef& ref, bool shown) {
    if (eng::Object* o = ref.get()) o->setActive(shown);
}

}  // namespace

void Screen480::start() {
    setShown(m_Image481Obj, curtainClosed(gameState(*this)));
    updateRibbon();
    setShown(m_ObakeImageObj, false);
}

void Screen480::updateRibbon() {
    GameState& state = gameState(*this);
    setShown(m_Image480aObj, false);
    setShown(m_Image481aObj, false);
    if (!eventOn(state, Const::Event::SHIKAKE13)) return;
    setShown(curtainClosed(state) ? m_Image481aObj : m_Image480aObj, true);
}

void Screen480::OnCurtainButton() {
    GameState& state = gameState(*this);
    scene().sendToTag("AudioMixerController", msg::PlayOpenCurtainSound);
    if (curtainClosed(state)) {
        setShown(m_Image481Obj, false);
        state.nishiCurtainOpen = Const::Curtain::OPEN;
        if (state.hintInfo.at(Const::Hint::SHIKAKE8) == Const::HintInfo::OFF)
            scene().sendToTag("GameController", msg::SaveHintInfo, eng::MessageArg(Const::Hint::SHIKAKE8));
    } else {
        setShown(m_Image481Obj, true);
        state.nishiCurtainOpen = Const::Curtain::CLOSE;
    }
    updateRibbon();
    saveGame(*this).saveNishiCurtainOpen();
}

void Screen480::OnPumpkinButton() {
    if (!SecondPumpkin::canCut(gameState(*this))) return;
    setShown(curtainClosed(gameState(*this)) ? m_Image481aObj : m_Image480aObj, true);
    SecondPumpkin::recordCut(scene(), gameState(*this));
    if (eng::Object* ghost = m_ObakeImageObj.get())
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
