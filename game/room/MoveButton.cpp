#include "game/room/MoveButton.h"

#include "engine/scene/Engine.h"
#include "game/display/RoomLayout.h"

namespace game {

void MoveButton::start() {
    // In the row under the pictures, where the layout has one; over the pictures' sides if not.
    if (roomLayout(*this).backRow > 0) object().setLocalPosition({0, -RoomLayout::kWallHeight / 2, 0});
}

}  // namespace game
