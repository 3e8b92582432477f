/*
 * Reads the stored event once, at start, and sets the matching picture.
 */
#include "game/room/SolvedStateImage.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

void SolvedStateImage::start() {
    const auto& events = gameState(*this).eventInfo;
    // An event number outside the list counts as unsolved; the sign is tested first because the
    // cast would turn -1 into a huge index.
    const bool solved = event_ >= 0 && static_cast<std::size_t>(event_) < events.size() &&
                        events[static_cast<std::size_t>(event_)] == Const::EventInfo::kOn;
    const std::size_t shown = solved ? 1 : 0;
    if (eng::Image* image = object().get<eng::Image>())
        image->setPicture(shown < sprites_.size() ? sprites_[shown] : std::string());
}

}  // namespace game
