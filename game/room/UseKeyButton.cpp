/*
 * Checks the key's stored state on each tap and either refuses with a sound and a notice, or runs
 * the whole unlocking in one go.
 */
#include "game/room/UseKeyButton.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/puzzles/PuzzleFeedback.h"
#include "game/room/PanelWall.h"

namespace game {

void UseKeyButton::onUseKeyButton() {
    GameState& state = gameState(*this);
    // Owning the key is not enough: it must be the selected item.
    if (state.itemInfo.at(static_cast<std::size_t>(itemKeyNo_)) != Const::ItemInfo::kSelectItem) {
        scene().sendToTag("AudioMixerController", msg::PlayLockKeySound);
        PuzzleFeedback::sayWhy(*this, Notice::NeedsItem);
        return;
    }
    scene().sendToTag("AudioMixerController", msg::PlayUnlockKeySound);
    // The event is set before any message about it goes out, so it is already on when the unlocked
    // screen is asked for.
    state.eventInfo.at(static_cast<std::size_t>(unlockEventNo_)) = Const::EventInfo::kOn;
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(unlockEventNo_));
    scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(itemKeyNo_));
    scene().sendToTag(panelWallTagName(tagName_), msg::OnScreenButton, eng::MessageArg(unlockScreenNo_));
}

}  // namespace game
