/*
 * Slides a title ghost in when told to show, then lets a bob and a fade run side by side until it
 * is told to flee.
 */
#include "game/ui/TitleGhost1.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/ui/TitleGhostMotion.h"

namespace game {

namespace Motion = TitleGhostMotion;

void TitleGhost1::handlers(eng::HandlerTable<TitleGhost1>& t) {
    t.on("DispObake", &TitleGhost1::showGhost).on("RunawayObake", &TitleGhost1::fleeGhost);
}

void TitleGhost1::showGhost() {
    Motion::stopAll(object());
    object().setLocalPosition({-446, 66, 0});
    entryTween_ = eng::moveX(object(), -247, 1).onComplete([this] { startLoops(); });
}

void TitleGhost1::startLoops() {
    // The two loops drift against each other: a bob round takes 3 + 2 = 5 s, a fade round 8 + 1 +
    // 1 + 1 = 11 s.
    sequenceGhost1_ = Motion::bobLoop(object(), 3);
    sequenceHideGhost1_ = Motion::fadeLoop(object(), 8, 1);
}

void TitleGhost1::fleeGhost() {
    // A slide still running would otherwise land and start the loops during the escape.
    entryTween_.kill();
    sequenceGhost1_.kill();
    sequenceHideGhost1_.kill();
    Motion::setColor(object(), {1, 1, 1, 1});
    Motion::runaway(object(), eng::moveTo(object(), {447, 302, 0}, Motion::kFlightTime));
}

}  // namespace game
