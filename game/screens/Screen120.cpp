#include "game/screens/Screen120.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {
bool ghostFound(const GameState& state) {
    return state.eventInfo.at(Const::Event::kPictureBookGhost) == Const::EventInfo::kOn;
}
}  // namespace

void Screen120::shake() {
    if (eng::Object* book = book_.get()) eng::punchPosition(*book, {0, 20, 0}, 2.0f, 20, 0);
}

void Screen120::start() {
    if (!ghostFound(gameState(*this))) after(1.0f, [this] { shake(); });
}

void Screen120::update(float dt) {
    if (ghostFound(gameState(*this))) return;
    timer_ += dt;
    if (timer_ > 5.0f) {
        shake();
        timer_ = 0;
    }
}

void Screen120::onBookButton() {
    if (ghostFound(gameState(*this))) return;
    scene().sendToTag("UIController", msg::DispZoomObakeBookBoard);
}

}  // namespace game
