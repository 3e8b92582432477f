#include "game/room/PanelWall2.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"

namespace game {

bool PanelWall2::route(int& n) {
    using namespace Const::Event;
    // Puzzle screens open as their solved view once their event is on.
    static const std::pair<int, int> solvedBy[] = {{230, SHIKAKE10}, {240, SHIKAKE11}, {250, SHIKAKE16},
                                                   {270, SHIKAKE8},  {280, SHIKAKE21}, {290, SHIKAKE17}};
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
            for (const auto& [screen, event] : solvedBy)
                if (n == screen) {
                    if (eventOn(event)) n = screen + 1;
                    return true;
                }
            return false;
    }
}

}  // namespace game
