/*
 * Swoops a title ghost in diagonally, then starts its bob and fade loops once it has landed.
 * Fleeing stops the swoop and both loops before the escape is queued.
 */
#include "game/ui/TitleGhost6.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/ui/TitleGhostMotion.h"

namespace game {

namespace Motion = TitleGhostMotion;

void TitleGhost6::handlers(eng::HandlerTable<TitleGhost6>& t) {
    t.on("DispObake", &TitleGhost6::showGhost).on("RunawayObake", &TitleGhost6::fleeGhost);
}

void TitleGhost6::showGhost() {
    Motion::stopAll(object());
    object().setLocalPosition({457, 309, 0});
    object().setLocalEulerAngles({0, 0, 0});
    entryTween_ = eng::moveTo(object(), {-84, 32, 0}, 1).onComplete([this] { startLoops(); });
}

void TitleGhost6::startLoops() {
    // The bob waits for the landing because it also drives the position. Its round is 5 + 2 = 7 s,
    // the fade's 12 + 1 + 1 + 1 = 15 s.
    sequenceGhost6_ = Motion::bobLoop(object(), 5);
    sequenceHideGhost6_ = Motion::fadeLoop(object(), 12, 1);
}

void TitleGhost6::fleeGhost() {
    entryTween_.kill();
    sequenceGhost6_.kill();
    sequenceHideGhost6_.kill();
    Motion::setColor(object(), {1, 1, 1, 1});
    object().setLocalEulerAngles({0, 180, 0});
    Motion::runaway(object(), eng::moveTo(object(), {425, 171, 0}, Motion::kFlightTime));
}

}  // namespace game
