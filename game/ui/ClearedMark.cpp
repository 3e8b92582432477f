/*
 * Reads the corridor flag on each enable and sets the picture either way, so a mark shown earlier
 * goes when the flag is off.
 */
#include "game/ui/ClearedMark.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

void ClearedMark::onEnable() {
    const bool cleared =
        gameState(*this).eventInfo.at(Const::Event::kCorridorSolved) == Const::EventInfo::kOn;
    if (eng::Image* image = object().get<eng::Image>()) image->setPicture(cleared ? sprite_ : std::string());
}

}  // namespace game
