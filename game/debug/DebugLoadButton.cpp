/*
 * Restores the debug snapshot first and asks for the title after that; the menu board goes last,
 * and only if its reference still leads to an object.
 */
#include "game/debug/DebugLoadButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/ui/PressFeedback.h"

namespace game {

void DebugLoadButton::onLoadButton() {
    playSound(object(), msg::PlaySystemButtonTapSound);
    saveGame(*this).loadDebugSnapshot();
    scene().sendToTag("UIController", msg::DispTitle);
    if (eng::Object* board = menuBoard_.get()) board->sendMessage(msg::DestroyBoard);
}

}  // namespace game
