/*
 * Lets its fixed screen numbers through unchanged and leaves the rest to the puzzle table's solved
 * views.
 */
#include "game/room/PanelWall1.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"

namespace game {

bool PanelWall1::route(int& n) {
    switch (n) {
        case 100:
        case 110:
        case 120:
        case 131:
        case 141:
            return true;
        default:
            return openSolvedView(n);
    }
}

}  // namespace game
