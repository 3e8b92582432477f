/*
 * Drives a title ghost that crosses the screen and back without end. It has no entry slide, so
 * DispObake starts both loops at once and RunawayObake has just those two to kill.
 */
#include "game/ui/TitleObake3.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/ui/TitleObakeMotion.h"

namespace game {

namespace Motion = TitleObakeMotion;

void TitleObake3::handlers(eng::HandlerTable<TitleObake3>& t) {
    t.on("DispObake", &TitleObake3::DispObake).on("RunawayObake", &TitleObake3::RunawayObake);
}

void TitleObake3::DispObake() {
    Motion::stopAll(object());
    eng::Object& o = object();
    o.setLocalPosition({400, -88, 0});
    o.setLocalEulerAngles({0, 0, 0});
    // The first path leads left to x -400, the second back to (400, -88), the starting point, so
    // the rounds join without a jump. Each joined rotation turns the ghost to face its way, 0 for
    // left and 180 for right.
    sequenceObake3 = eng::sequenceFor(o)
                         .append(eng::pathTo(o, {{141, -37, 0}, {-95, -134, 0}, {-400, -88, 0}}, 8, 10))
                         .join(eng::rotateTo(o, {0, 0, 0}, 1))
                         .append(eng::pathTo(o, {{-146, -153, 0}, {90, -37, 0}, {400, -88, 0}}, 8, 10))
                         .join(eng::rotateTo(o, {0, 180, 0}, 1))
                         .setLoops(-1);
    sequenceHideObake3 = Motion::fadeLoop(o, 9, 2);
}

void TitleObake3::RunawayObake() {
    sequenceObake3.kill();
    sequenceHideObake3.kill();
    Motion::setColor(object(), {1, 1, 1, 1});
    // The flight goes left, so a ghost caught on its way right is turned round first.
    object().setLocalEulerAngles({0, 0, 0});
    Motion::runaway(object(), eng::moveTo(object(), {-442, 190, 0}, Motion::kFlightTime));
}

}  // namespace game
