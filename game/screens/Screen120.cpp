#include "game/screens/Screen120.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {
bool ghostFound(const GameState& state) {
    return state.eventInfo.at(Const::Event::SHIKAKE1) == Const::EventInfo::ON;
}
}  // namespace

void Screen120::shake() {
    if (eng::Object* book = m_BookObj.get()) eng::punchPosition(*book, {0, 20, 0}, 2.0f, 20, 0);
}

void Screen120::start() {
    if (!ghostFound(gameState(*this))) after(1.0f, [this] { shake(); });
}

void Screen120::update(float dt) {
    if (ghostFound(gameState(*this))) return;
    m_Timer += dt;
    if (m_Timer > 5.0f) {
        shake();
        m_Timer = 0;
    }
}

void Screen120::OnBookButton() {
    if (ghostFound(gameState(*this))) return;
    scene().sendToTag("UIController", msg::DispZoomObakeBookBoard);
}

}  // namespace game
