#include "game/room/PanelWall1.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"

namespace game {

bool PanelWall1::route(int& n) {
    using namespace Const::Event;
    switch (n) {
        case 100:
        case 110:
        case 120:
        case 131:
        case 141:
            return true;
        case 130:
            if (eventOn(SHIKAKE3)) n = 131;
            return true;
        case 140:
            if (eventOn(SHIKAKE7)) n = 141;
            return true;
        default:
            return false;
    }
}

}  // namespace game
