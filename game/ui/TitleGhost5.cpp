/*
 * Loops a title ghost through appearing, wandering and vanishing, all in one sequence. Fleeing can
 * interrupt it at any point, so the colour and the facing are set outright before the escape.
 */
#include "game/ui/TitleGhost5.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/ui/TitleGhostMotion.h"

namespace game {

namespace Motion = TitleGhostMotion;

namespace {
// Above the title sign, so the ghost never fades in behind it.
constexpr eng::Vec3 kStart{0, -30, 0};
}  // namespace

void TitleGhost5::handlers(eng::HandlerTable<TitleGhost5>& t) {
    t.on("DispObake", &TitleGhost5::showGhost).on("RunawayObake", &TitleGhost5::fleeGhost);
}

void TitleGhost5::showGhost() {
    Motion::stopAll(object());
    eng::Object& o = object();
    o.setLocalPosition(kStart);
    o.setLocalEulerAngles({0, 0, 0});
    auto* image = o.get<eng::Image>();
    // Without a picture the ghost just stays at its start point, with no loop.
    if (!image) return;
    image->setColor({1, 1, 1, 0});
    sequenceGhost5_ = eng::sequenceFor(o)
                          .appendInterval(1)
                          .appendCallback([this] { object().setLocalPosition(kStart); })
                          .append(eng::fadeTo(*image, 1, 1))
                          .append(eng::pathTo(o, {{-146, -163, 0}, {108, -23, 0}, {-54, 282, 0}}, 10, 10))
                          .append(eng::fadeTo(*image, 0, 1))
                          .setLoops(-1);
}

void TitleGhost5::fleeGhost() {
    sequenceGhost5_.kill();
    Motion::setColor(object(), {1, 1, 1, 1});
    object().setLocalEulerAngles({0, 180, 0});
    // Only x is given, so the ghost leaves at the height its wandering had reached.
    Motion::runaway(object(), eng::moveX(object(), -442, Motion::kFlightTime));
}

}  // namespace game
