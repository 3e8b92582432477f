/*
 * Has the scene destroy this component's own object on OnBackButton.
 */
#include "game/room/ScreenOnBack.h"

#include "engine/scene/Engine.h"

namespace game {

void ScreenOnBack::OnBackButton() {
    scene().destroy(&object());
}

}  // namespace game
