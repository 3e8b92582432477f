/*
 * Picks the view behind the back button from the SequenceLock on the same object; with no lock
 * there, or one not opened, the way back is used.
 */
#include "game/screens/Screen230.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/Messages.h"
#include "game/puzzles/SequenceLock.h"

namespace game {

void Screen230::onBackButton() {
    const SequenceLock* plate = object().get<SequenceLock>();
    const bool opened = plate && plate->opened();
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    scene().sendToTag("PanelWall2", msg::OnScreenButton, eng::MessageArg(opened ? kOpenedView : kWayBack));
}

}  // namespace game
