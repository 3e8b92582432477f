#include "game/screens/Screen445.h"

#include <array>
#include <string>

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/SaveGame.h"

namespace game {

void Screen445::start() {
    scene().sendToTag("EffectController", "DispCandleEffect445");
}

void Screen445::light(int candle) {
    GameState& state = gameState(*this);
    auto n = static_cast<std::size_t>(candle);
    if (state.candleStatus.at(n) != Const::CandleFire::OFF) return;
    if (state.itemInfo.at(static_cast<std::size_t>(Const::Item::MATCH)) != Const::ItemInfo::SELECT_ITEM)
        return;

    state.candleStatus.at(n) = Const::CandleFire::ON;
    saveGame(*this).saveCandleStatus();

    static constexpr std::array<const char*, 3> kShow = {
        "DispCandleEffect445Candle1", "DispCandleEffect445Candle2", "DispCandleEffect445Candle3"};
    scene().sendToTag("EffectController", kShow.at(n));

    for (int v : state.candleStatus)
        if (v != Const::CandleFire::ON) return;
    if (state.eventInfo.at(Const::Event::SHIKAKE15) == Const::EventInfo::OFF) {
        scene().sendToTag("GameController", "SaveEventInfo", eng::MessageArg(Const::Event::SHIKAKE15));
        scene().sendToTag("GameController", "DeleteItem", eng::MessageArg(Const::Item::MATCH));
    }
}

}  // namespace game
