#include "game/debug/DebugLoadButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/ui/PressFeedback.h"

namespace game {

void DebugLoadButton::OnLoadButton() {
    playSound(object(), msg::PlaySystemButtonTapSound);
    saveGame(*this).loadDebugSnapshot();
    scene().sendToTag("UIController", msg::DispTitle);
    if (eng::Object* board = m_MenuBoardObj.get()) board->sendMessage(msg::DestroyBoard);
}

}  // namespace game
