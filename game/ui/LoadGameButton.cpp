#include "game/ui/LoadGameButton.h"

#include "engine/scene/Engine.h"
#include "game/core/GameState.h"
#include "game/ui/PressFeedback.h"
#include "game/ui/StartButton.h"

namespace game {

void LoadGameButton::OnLoadGameButton() {
    if (m_OnButton || gameState(*this).onStart) return;
    m_OnButton = true;
    gameState(*this).onStart = true;
    playSound(object(), "PlayTapSound");
    pressFeedback(
        &object(),
        [this] {
            afterGhostsFlee(*this, "DispGamePlay");
            m_OnButton = false;
        },
        0.2f);
}

}  // namespace game
