#include "game/room/PanelWall5.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

bool PanelWall5::route(int& n) {
    using namespace Const::Event;
    bool towerOpen = eventOn(kPumpkinTowerLock);
    switch (n) {
        case 460:
        case 480:
            return true;
        case 470:
            // The opened tower shows only while the match still lies in it.
            if (towerOpen && gameState(*this).itemInfo[Const::Item::kMatch] == Const::ItemInfo::kNoItem)
                n = 471;
            return true;
        case 471:
            if (!towerOpen) n = 470;
            return true;
        default:
            return false;
    }
}

}  // namespace game
