/*
 * Adds the candle effect and two hints to the usual routing: leaving() removes the effect, and
 * followUp() starts it and records the hints.
 */
#include "game/room/PanelWall4.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void PanelWall4::leaving() {
    // Still the number of the screen being left, since the new one is stored after this hook.
    int shown = gameState(*this).nowScreenNo;
    if (isCurrent() && (shown == 410 || shown == 440 || shown == 445))
        scene().sendToTag("EffectController", msg::DeleteCandleEffect);
}

bool PanelWall4::route(int& n) {
    switch (n) {
        case 410:
        case 411:
        case 420:
        case 421:
        case 426:
        case 431:
        case 440:
        case 446:
        case 450:
            return true;
        default:
            return openSolvedView(n);
    }
}

void PanelWall4::followUp(int requested, int chosen) {
    auto recordHint = [this](int hint) {
        if (!hintOn(hint)) scene().sendToTag("GameController", msg::SaveHintInfo, eng::MessageArg(hint));
    };
    if (chosen == 410 && isCurrent()) scene().sendToTag("EffectController", msg::DispCandleEffect410);
    // Only a direct request counts; reaching 446 as the solved view of another number records
    // nothing.
    if (chosen == 446 && requested == 446) recordHint(Const::Hint::kDrawerLock);
    if (chosen == 450) recordHint(Const::Hint::kColourPlateGhost);
}

}  // namespace game
