/*
 * Sends a title ghost back and forth across the screen while a separate loop fades it. There is no
 * entry slide, so both loops start as soon as it is shown.
 */
#include "game/ui/TitleGhost3.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/ui/TitleGhostMotion.h"

namespace game {

namespace Motion = TitleGhostMotion;

void TitleGhost3::handlers(eng::HandlerTable<TitleGhost3>& t) {
    t.on("DispObake", &TitleGhost3::showGhost).on("RunawayObake", &TitleGhost3::fleeGhost);
}

void TitleGhost3::showGhost() {
    Motion::stopAll(object());
    eng::Object& o = object();
    o.setLocalPosition({400, -88, 0});
    o.setLocalEulerAngles({0, 0, 0});
    // The first path ends at x -400 and the second returns to (400, -88), the starting point, so
    // the loop repeats without a jump. Each joined turn takes the first second of its path.
    sequenceGhost3_ = eng::sequenceFor(o)
                          .append(eng::pathTo(o, {{141, -37, 0}, {-95, -134, 0}, {-400, -88, 0}}, 8, 10))
                          .join(eng::rotateTo(o, {0, 0, 0}, 1))
                          .append(eng::pathTo(o, {{-146, -153, 0}, {90, -37, 0}, {400, -88, 0}}, 8, 10))
                          .join(eng::rotateTo(o, {0, 180, 0}, 1))
                          .setLoops(-1);
    sequenceHideGhost3_ = Motion::fadeLoop(o, 9, 2);
}

void TitleGhost3::fleeGhost() {
    sequenceGhost3_.kill();
    sequenceHideGhost3_.kill();
    Motion::setColor(object(), {1, 1, 1, 1});
    // The call may come mid-turn or on the way right; the exit lies to the left, which is angle 0.
    object().setLocalEulerAngles({0, 0, 0});
    Motion::runaway(object(), eng::moveTo(object(), {-442, 190, 0}, Motion::kFlightTime));
}

}  // namespace game
