/*
 * Runs a title ghost that slides in, then hops in place while it fades in and out. The hop loop
 * starts only when the slide completes, because both drive the position. Fleeing stops all of it
 * and restores colour and scale before the escape.
 */
#include "game/ui/TitleGhost2.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/ui/TitleGhostMotion.h"

namespace game {

namespace Motion = TitleGhostMotion;

void TitleGhost2::handlers(eng::HandlerTable<TitleGhost2>& t) {
    t.on("DispObake", &TitleGhost2::showGhost).on("RunawayObake", &TitleGhost2::fleeGhost);
}

void TitleGhost2::showGhost() {
    Motion::stopAll(object());
    // It bounces on the rug above the title sign, never behind it.
    object().setLocalPosition({-446, -142, 0});
    // A hop stopped partway can leave the ghost squashed.
    object().setLocalScale({1, 1, 1});
    entryTween_ = eng::moveX(object(), -249, 1).onComplete([this] { startLoops(); });
}

void TitleGhost2::startLoops() {
    // A quick squash, then a spring upwards.
    eng::Object& o = object();
    // Each join runs beside the move appended before it: 0.1 s down at 60% height, then 0.5 s up
    // at full height.
    sequenceGhost2_ = eng::sequenceFor(o)
                          .append(eng::moveY(o, -174, 0.1f))
                          .join(eng::scaleTo(o, {1, 0.6f, 1}, 0.1f))
                          .append(eng::moveY(o, -81, 0.5f))
                          .join(eng::scaleTo(o, {1, 1, 1}, 0.5f))
                          .setLoops(-1);
    sequenceHideGhost2_ = Motion::fadeLoop(o, 6, 2);
}

void TitleGhost2::fleeGhost() {
    entryTween_.kill();
    sequenceGhost2_.kill();
    sequenceHideGhost2_.kill();
    Motion::setColor(object(), {1, 1, 1, 1});
    object().setLocalScale({1, 1, 1});
    Motion::runaway(object(), eng::moveTo(object(), {426, -142, 0}, Motion::kFlightTime));
}

}  // namespace game
