// Failures show a carried game as its transfer code, which tells the fields apart at a glance.
#pragma once

#include <ostream>

#include "game/core/TransferCode.h"

namespace game {

inline void PrintTo(const CarriedGame& game, std::ostream* out) {
    *out << "game of code " << TransferCode::write(game);
}

}  // namespace game
