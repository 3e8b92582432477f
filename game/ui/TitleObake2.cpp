/*
 * Drives a hopping title ghost: DispObake places it and slides it in, the hop and fade loops start
 * when the slide ends, and RunawayObake stops them before the flight.
 */
#include "game/ui/TitleObake2.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/ui/TitleObakeMotion.h"

namespace game {

namespace Motion = TitleObakeMotion;

void TitleObake2::handlers(eng::HandlerTable<TitleObake2>& t) {
    t.on("DispObake", &TitleObake2::DispObake).on("RunawayObake", &TitleObake2::RunawayObake);
}

void TitleObake2::DispObake() {
    Motion::stopAll(object());
    object().setLocalPosition({-446, -292, 0});
    object().setLocalScale({1, 1, 1});
    m_EntryTween = eng::moveX(object(), -249, 1).onComplete([this] { startLoops(); });
}

void TitleObake2::startLoops() {
    // A quick squash, then a spring upwards.
    eng::Object& o = object();
    // One hop takes 0.6 seconds: 0.1 down to y -324 while squashed to 0.6 of its height, then 0.5
    // up to -231 while regaining it.
    sequenceObake2 = eng::sequenceFor(o)
                         .append(eng::moveY(o, -324, 0.1f))
                         .join(eng::scaleTo(o, {1, 0.6f, 1}, 0.1f))
                         .append(eng::moveY(o, -231, 0.5f))
                         .join(eng::scaleTo(o, {1, 1, 1}, 0.5f))
                         .setLoops(-1);
    sequenceHideObake2 = Motion::fadeLoop(o, 6, 2);
}

void TitleObake2::RunawayObake() {
    // Ends a slide still under way, whose completion would otherwise start the loops during the
    // flight.
    m_EntryTween.kill();
    sequenceObake2.kill();
    sequenceHideObake2.kill();
    Motion::setColor(object(), {1, 1, 1, 1});
    // A hop cut short can leave the ghost squashed.
    object().setLocalScale({1, 1, 1});
    Motion::runaway(object(), eng::moveTo(object(), {426, -292, 0}, Motion::kFlightTime));
}

}  // namespace game
