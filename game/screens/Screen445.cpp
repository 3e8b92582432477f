/*
 * Lights candles one tap at a time, with candleStatus in the game state as the shared record. A
 * tap is ignored if the candle isn't off, and refused with a notice if the match isn't selected;
 * otherwise the new state is stored and saved before flame and sound are requested. The last
 * candle also completes the puzzle.
 */
#include "game/screens/Screen445.h"

#include <array>
#include <string>

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/puzzles/PuzzleFeedback.h"

namespace game {

void Screen445::start() {
    scene().sendToTag("EffectController", msg::DispCandleEffect445);
}

void Screen445::light(int candle) {
    GameState& state = gameState(*this);
    auto n = static_cast<std::size_t>(candle);
    if (state.candleStatus.at(n) != Const::CandleFire::kOff) return;
    if (state.itemInfo.at(static_cast<std::size_t>(Const::Item::kMatch)) != Const::ItemInfo::kSelectItem)
        return PuzzleFeedback::notYet(*this, Notice::NeedsItem);

    state.candleStatus.at(n) = Const::CandleFire::kOn;
    saveGame(*this).saveCandleStatus();

    static constexpr std::array<std::string_view, 3> kShow = {
        msg::DispCandleEffect445Candle1, msg::DispCandleEffect445Candle2, msg::DispCandleEffect445Candle3};
    scene().sendToTag("EffectController", kShow.at(n));
    scene().sendToTag("AudioMixerController", msg::PlayCandleLightSound);

    // The tapped candle was already marked on above, so the third one counts itself here.
    for (int v : state.candleStatus)
        if (v != Const::CandleFire::kOn) return;
    // The event check keeps the completion and the match's removal from being sent twice.
    if (state.eventInfo.at(Const::Event::kCandlePuzzle) == Const::EventInfo::kOff) {
        scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kCandlePuzzle));
        scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Const::Item::kMatch));
    }
}

}  // namespace game
