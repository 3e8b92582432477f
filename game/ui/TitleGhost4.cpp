/*
 * Brings a title ghost in from the right, then spins it in fixedUpdate while a tween loop fades
 * it. The turning_ flag links the two: it is set when the slide lands and cleared on showing or
 * fleeing.
 */
#include "game/ui/TitleGhost4.h"

#include <cmath>

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/ui/TitleGhostMotion.h"

namespace game {

namespace Motion = TitleGhostMotion;

void TitleGhost4::handlers(eng::HandlerTable<TitleGhost4>& t) {
    t.on("DispObake", &TitleGhost4::showGhost).on("RunawayObake", &TitleGhost4::fleeGhost);
}

void TitleGhost4::showGhost() {
    Motion::stopAll(object());
    turning_ = false;
    object().setLocalPosition({446, 99, 0});
    object().setLocalEulerAngles({0, 0, 0});
    entryTween_ = eng::moveX(object(), 221, 1).onComplete([this] {
        turning_ = true;
        sequenceGhost4_ = Motion::fadeLoop(object(), 7, 2);
    });
}

void TitleGhost4::fixedUpdate(float) {
    if (!turning_) return;
    eng::Vec3 e = object().localEulerAngles();
    // The remainder keeps the angle below a full turn: 357 + 3 gives 360, which becomes 0.
    e.z = std::fmod(e.z + kTurnPerStep, 360.f);
    object().setLocalEulerAngles(e);
}

void TitleGhost4::fleeGhost() {
    entryTween_.kill();
    sequenceGhost4_.kill();
    // Left set, this would keep adding 3 degrees a step to the exit pose.
    turning_ = false;
    Motion::setColor(object(), {1, 1, 1, 1});
    object().setLocalEulerAngles({180, 180, 0});
    Motion::runaway(object(), eng::moveTo(object(), {-442, -266, 0}, Motion::kFlightTime));
}

}  // namespace game
