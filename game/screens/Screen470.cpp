/*
 * Works through the CodeLock on the same object: start sets the lock picture from solved, and the
 * back button picks its target screen from openedHere.
 */
#include "game/screens/Screen470.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Messages.h"
#include "game/puzzles/CodeLock.h"

namespace game {

void Screen470::start() {
    auto* tower = object().get<CodeLock>();
    if (eng::Object* lock = tower ? tower->lockImage() : nullptr) lock->setActive(!tower->solved());
}

void Screen470::onBackButton() {
    auto* tower = object().get<CodeLock>();
    // With no CodeLock this is false, so the button leads to the wall screen.
    bool opened = tower && tower->openedHere();
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    scene().sendToTag("PanelWall5", msg::OnScreenButton,
                      eng::MessageArg(opened ? kOpenedScreen : kWallScreen));
}

}  // namespace game
