#include "game/screens/Screen211.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

namespace {

bool isBroken(const GameState& state, int egg) {
    return state.tamagoStatus.at(static_cast<std::size_t>(egg)) == Const::TamagoStatusBreak::ON;
}

bool hammerSelected(const GameState& state) {
    return state.itemInfo.at(static_cast<std::size_t>(Const::Item::HAMMER)) == Const::ItemInfo::SELECT_ITEM;
}

}  // namespace

void Screen211::onPlainEgg(int egg) {
    GameState& state = gameState(*this);
    if (isBroken(state, egg) || !hammerSelected(state)) return;
    breakEgg(egg);
    m_Eggs.showPicture(egg, 1);
}

void Screen211::OnButton3() {
    GameState& state = gameState(*this);
    constexpr int egg = EggImages::kCrystalEgg;
    if (isBroken(state, egg)) {
        auto crystal = static_cast<std::size_t>(Const::Item::CRYSTAL_YELLOW);
        if (state.itemInfo.at(crystal) != Const::ItemInfo::NO_ITEM) return;
        scene().sendToTag("GameController", msg::GetItem, eng::MessageArg(Const::Item::CRYSTAL_YELLOW));
        m_Eggs.showPicture(egg, 1);
        return;
    }
    if (!hammerSelected(state)) return;
    breakEgg(egg);
    m_Eggs.showPicture(egg, EggImages::kCrystal);
}

void Screen211::breakEgg(int egg) {
    GameState& state = gameState(*this);
    scene().sendToTag("AudioMixerController", msg::PlayBreakEggSound);
    state.tamagoStatus.at(static_cast<std::size_t>(egg)) = Const::TamagoStatusBreak::ON;
    saveGame(*this).saveTamagoStatus();

    for (int v : state.tamagoStatus)
        if (v != Const::TamagoStatusBreak::ON) return;
    if (state.eventInfo.at(Const::Event::SHIKAKE19) == Const::EventInfo::OFF) {
        scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::SHIKAKE19));
        scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Const::Item::HAMMER));
    }
    if (state.hintInfo.at(Const::Hint::SHIKAKE20) == Const::HintInfo::OFF)
        scene().sendToTag("GameController", msg::SaveHintInfo, eng::MessageArg(Const::Hint::SHIKAKE20));
}

}  // namespace game
