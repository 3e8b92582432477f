/*
 * Turns egg taps into state changes: a tap with the hammer selected goes through breakEgg, which
 * marks and saves the egg, and the picture is changed afterwards. breakEgg also tests whether the
 * whole set is broken and then reports the event, the hint and the used-up hammer to the
 * GameController.
 */
#include "game/screens/Screen211.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

namespace {

bool isBroken(const GameState& state, int egg) {
    return state.eggStatus.at(static_cast<std::size_t>(egg)) == Const::EggBreak::kOn;
}

bool hammerSelected(const GameState& state) {
    return state.itemInfo.at(static_cast<std::size_t>(Const::Item::kHammer)) == Const::ItemInfo::kSelectItem;
}

}  // namespace

void Screen211::onPlainEgg(int egg) {
    GameState& state = gameState(*this);
    if (isBroken(state, egg) || !hammerSelected(state)) return;
    breakEgg(egg);
    eggs_.showPicture(egg, 1);
}

void Screen211::onButton3() {
    GameState& state = gameState(*this);
    constexpr int egg = EggImages::kCrystalEgg;
    // Tested before the hammer, since the hammer is deleted with the last egg while the crystal
    // may still be waiting in the shell.
    if (isBroken(state, egg)) {
        auto crystal = static_cast<std::size_t>(Const::Item::kCrystalYellow);
        if (state.itemInfo.at(crystal) != Const::ItemInfo::kNoItem) return;
        scene().sendToTag("GameController", msg::GetItem, eng::MessageArg(Const::Item::kCrystalYellow));
        eggs_.showPicture(egg, 1);
        return;
    }
    if (!hammerSelected(state)) return;
    breakEgg(egg);
    eggs_.showPicture(egg, EggImages::kCrystal);
}

void Screen211::breakEgg(int egg) {
    GameState& state = gameState(*this);
    scene().sendToTag("AudioMixerController", msg::PlayBreakEggSound);
    state.eggStatus.at(static_cast<std::size_t>(egg)) = Const::EggBreak::kOn;
    // The status is set first because the save call is not told which egg changed.
    saveGame(*this).saveTamagoStatus();

    // One whole egg is enough to stop here, so the steps below wait for the last break.
    for (int v : state.eggStatus)
        if (v != Const::EggBreak::kOn) return;
    if (state.eventInfo.at(Const::Event::kEggsBroken) == Const::EventInfo::kOff) {
        scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kEggsBroken));
        scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Const::Item::kHammer));
    }
    if (state.hintInfo.at(Const::Hint::kEggWheelLock) == Const::HintInfo::kOff)
        scene().sendToTag("GameController", msg::SaveHintInfo, eng::MessageArg(Const::Hint::kEggWheelLock));
}

}  // namespace game
