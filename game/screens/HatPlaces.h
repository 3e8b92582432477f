// The five hats of the rack and the places they can hang on: hooks 0 .. 3 of the rack and a
// fifth place beside it. Shared by the views that draw the hats.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game::HatPlaces {

inline constexpr int kHats = 5;
/// Place of each hat once the rack is solved: cap, bat, silk hat, ears, witch's hat.
inline constexpr std::array<int, 5> kSolved = {0, 4, 1, 2, 3};

/// The cap is on the rack once its item has been used up on it.
inline bool capHung(const GameState& state) {
    return state.itemInfo.at(Const::Item::kHat) == Const::ItemInfo::kDeleteItem;
}
inline bool solved(const GameState& state) {
    return state.eventInfo.at(Const::Event::kHatsPlaced) == Const::EventInfo::kOn;
}
/// Picture `place` of a per-place list, "" when the list is short.
inline const std::string& pictureAt(const std::vector<std::string>& list, int place) {
    static const std::string none;
    return place >= 0 && static_cast<std::size_t>(place) < list.size() ? list[static_cast<std::size_t>(place)]
                                                                       : none;
}

}  // namespace game::HatPlaces
