/*
 * Turns taps on the eggs into breaks recorded in AC::tamagoStatus, which is also written to the
 * store at once. Three eggs share onPlainEgg(), while the crystal egg has its own handler with a
 * second step. Both paths end in breakEgg(), which also notices when the last egg is gone.
 */
#include "game/screens/Screen211.h"

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

using AC = ApplicationController;

namespace {

bool isBroken(int egg) {
    return AC::tamagoStatus.at(static_cast<std::size_t>(egg)) == Const::TamagoStatusBreak::ON;
}

bool hammerSelected() {
    return AC::itemInfo.at(static_cast<std::size_t>(Const::Item::HAMMER)) == Const::ItemInfo::SELECT_ITEM;
}

}  // namespace

void Screen211::onPlainEgg(int egg) {
    if (isBroken(egg) || !hammerSelected()) return;
    breakEgg(egg);
    m_Eggs.showPicture(egg, 1);
}

void Screen211::OnButton3() {
    constexpr int egg = EggImages::kCrystalEgg;
    // A broken egg needs no hammer, so the crystal can still be taken after the hammer has been
    // deleted with the last egg. Any item state but NO_ITEM means it was taken before.
    if (isBroken(egg)) {
        auto crystal = static_cast<std::size_t>(Const::Item::CRYSTAL_YELLOW);
        if (AC::itemInfo.at(crystal) != Const::ItemInfo::NO_ITEM) return;
        scene().sendToTag("GameController", "GetItem", eng::MessageArg(Const::Item::CRYSTAL_YELLOW));
        m_Eggs.showPicture(egg, 1);
        return;
    }
    if (!hammerSelected()) return;
    breakEgg(egg);
    m_Eggs.showPicture(egg, EggImages::kCrystal);
}

void Screen211::breakEgg(int egg) {
    scene().sendToTag("AudioMixerController", "PlayBreakEggSound");
    AC::tamagoStatus.at(static_cast<std::size_t>(egg)) = Const::TamagoStatusBreak::ON;

    // One number per egg in array order, saved right away so a break survives leaving the game.
    std::string digits;
    for (int v : AC::tamagoStatus) digits += std::to_string(v);
    eng::KeyValueStore& store = engine().store();
    store.setString(Const::StoreKey::TamagoStatus, digits);
    store.save();

    // Everything below runs only when no whole egg is left.
    for (int v : AC::tamagoStatus)
        if (v != Const::TamagoStatusBreak::ON) return;
    if (AC::eventInfo.at(Const::Event::SHIKAKE19) == Const::EventInfo::OFF) {
        scene().sendToTag("GameController", "SaveEventInfo", eng::MessageArg(Const::Event::SHIKAKE19));
        scene().sendToTag("GameController", "DeleteItem", eng::MessageArg(Const::Item::HAMMER));
    }
    if (AC::hintInfo.at(Const::Hint::SHIKAKE20) == Const::HintInfo::OFF)
        scene().sendToTag("GameController", "SaveHintInfo", eng::MessageArg(Const::Hint::SHIKAKE20));
}

}  // namespace game
