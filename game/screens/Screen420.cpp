#include "game/screens/Screen420.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/screens/SecondPumpkin.h"

namespace game {

namespace {

bool eventOn(const GameState& state, int e) {
    return state.eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::ON;
}

void show(const eng::ObjectRef& ref, bool shown) {
    if (eng::Object* o = ref.get()) o->setActive(shown);
}

}  // namespace

void Screen420::start() {
    GameState& state = gameState(*this);
    bool open = state.nishiCurtainOpen == Const::Curtain::OPEN;
    show(m_Image420aObj, open);
    show(m_Image420bObj, eventOn(state, Const::Event::SHIKAKE9));
    show(m_Image420cObj, false);
    show(m_Image420dObj, false);
    if (eventOn(state, Const::Event::SHIKAKE13)) showCutRibbon();
    show(m_ObakeImageObj, false);
}

void Screen420::showCutRibbon() {
    bool open = gameState(*this).nishiCurtainOpen == Const::Curtain::OPEN;
    show(m_Image420cObj, !open);
    show(m_Image420dObj, open);
}

void Screen420::OnPumpkinButton() {
    if (!SecondPumpkin::canCut(gameState(*this))) return;
    showCutRibbon();
    SecondPumpkin::recordCut(scene(), gameState(*this));
    scene().sendToTag("Screen460", msg::OpenPumpkin);
    if (eng::Object* ghost = m_ObakeImageObj.get())
        rise_ = SecondPumpkin::riseGhost(
            *ghost, scene(), {-202, -33, 0}, [](eng::Object& g) { return eng::moveY(g, 110, 1); },
            [](eng::Object& g) { return eng::moveX(g, 500, 0.5f); });
}

}  // namespace game
