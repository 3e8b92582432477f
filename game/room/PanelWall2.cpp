/*
 * Accepts the listed numbers as they are; any other opens only if the puzzle table has a solved
 * view for it on this wall.
 */
#include "game/room/PanelWall2.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"

namespace game {

bool PanelWall2::route(int& n) {
    switch (n) {
        case 200:
        case 210:
        case 211:
        case 220:
        case 260:
        case 231:
        case 241:
        case 251:
        case 271:
        case 281:
        case 291:
            return true;
        default:
            return openSolvedView(n);
    }
}

}  // namespace game
