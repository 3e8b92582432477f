/*
 * Lights candles in the shared candleStatus and writes the new state to the key-value store at
 * once. light() goes on only for an unlit candle with the match selected. When the last candle
 * catches, it reports SHIKAKE15 and gives up the match.
 */
#include "game/screens/Screen445.h"

#include <array>
#include <string>

#include "engine/scene/Engine.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

using AC = ApplicationController;

void Screen445::start() {
    scene().sendToTag("EffectController", "DispCandleEffect445");
}

void Screen445::light(int candle) {
    auto n = static_cast<std::size_t>(candle);
    if (AC::candleStatus.at(n) != Const::CandleFire::OFF) return;
    if (AC::itemInfo.at(static_cast<std::size_t>(Const::Item::MATCH)) != Const::ItemInfo::SELECT_ITEM) return;

    AC::candleStatus.at(n) = Const::CandleFire::ON;
    // The whole array is stored as one string, one number after another in candle order, so the
    // position tells which candle it is.
    std::string digits;
    for (int v : AC::candleStatus) digits += std::to_string(v);
    eng::KeyValueStore& store = engine().store();
    store.setString(Const::StoreKey::CandleStatus, digits);
    store.save();

    static constexpr std::array<const char*, 3> kShow = {
        "DispCandleEffect445Candle1", "DispCandleEffect445Candle2", "DispCandleEffect445Candle3"};
    scene().sendToTag("EffectController", kShow.at(n));

    // The match stays in hand until no candle is left unlit, as it is needed for each of them.
    for (int v : AC::candleStatus)
        if (v != Const::CandleFire::ON) return;
    if (AC::eventInfo.at(Const::Event::SHIKAKE15) == Const::EventInfo::OFF) {
        scene().sendToTag("GameController", "SaveEventInfo", eng::MessageArg(Const::Event::SHIKAKE15));
        scene().sendToTag("GameController", "DeleteItem", eng::MessageArg(Const::Item::MATCH));
    }
}

}  // namespace game
