/*
 * Makes the book tremble while SHIKAKE1 is off: one shake is queued a second after start, then
 * update() repeats it by timer. A tap opens the picture book under the same condition.
 */
#include "game/screens/Screen120.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Scene.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

namespace {
bool ghostFound() {
    return ApplicationController::eventInfo.at(Const::Event::SHIKAKE1) == Const::EventInfo::ON;
}
}  // namespace

void Screen120::shake() {
    if (eng::Object* book = m_BookObj.get()) eng::punchPosition(*book, {0, 20, 0}, 2.0f, 20, 0);
}

void Screen120::start() {
    if (!ghostFound()) after(1.0f, [this] { shake(); });
}

void Screen120::update(float dt) {
    if (ghostFound()) return;
    m_Timer += dt;
    // The timer runs from start, so its first shake comes just over five seconds in.
    if (m_Timer > 5.0f) {
        shake();
        m_Timer = 0;
    }
}

void Screen120::OnBookButton() {
    if (ghostFound()) return;
    scene().sendToTag("UIController", "DispZoomObakeBookBoard");
}

}  // namespace game
