/*
 * Brings the ghost in with a one-second flight whose completion starts two independent loops; the
 * runaway message kills flight and loops before the escape begins.
 */
#include "game/ui/TitleObake6.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/ui/TitleObakeMotion.h"

namespace game {

namespace Motion = TitleObakeMotion;

void TitleObake6::handlers(eng::HandlerTable<TitleObake6>& t) {
    t.on("DispObake", &TitleObake6::DispObake).on("RunawayObake", &TitleObake6::RunawayObake);
}

void TitleObake6::DispObake() {
    Motion::stopAll(object());
    object().setLocalPosition({457, 309, 0});
    object().setLocalEulerAngles({0, 0, 0});
    m_EntryTween = eng::moveTo(object(), {-84, 32, 0}, 1).onComplete([this] { startLoops(); });
}

void TitleObake6::startLoops() {
    sequenceObake6 = Motion::bobLoop(object(), 5);
    // A fade round lasts 12 + 1 + 1 + 1 = 15 s and a bob round 5 + 2 = 7 s, so the two keep
    // shifting against each other.
    sequenceHideObake6 = Motion::fadeLoop(object(), 12, 1);
}

void TitleObake6::RunawayObake() {
    // An entry left running would start both loops on landing, in the middle of the escape.
    m_EntryTween.kill();
    sequenceObake6.kill();
    sequenceHideObake6.kill();
    Motion::setColor(object(), {1, 1, 1, 1});
    object().setLocalEulerAngles({0, 180, 0});
    Motion::runaway(object(), eng::moveTo(object(), {425, 171, 0}, Motion::kFlightTime));
}

}  // namespace game
