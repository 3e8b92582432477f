/*
 * Two messages drive this ghost: one slides it in over a second and then starts the spin and the
 * fade loop together, the other cancels all of that and flies it out. m_OnTurnObake4 links them to
 * the fixed-rate step, which leaves the angle alone while the flag is false.
 */
#include "game/ui/TitleObake4.h"

#include <cmath>

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/ui/TitleObakeMotion.h"

namespace game {

namespace Motion = TitleObakeMotion;

void TitleObake4::handlers(eng::HandlerTable<TitleObake4>& t) {
    t.on("DispObake", &TitleObake4::DispObake).on("RunawayObake", &TitleObake4::RunawayObake);
}

void TitleObake4::DispObake() {
    Motion::stopAll(object());
    m_OnTurnObake4 = false;
    object().setLocalPosition({446, 99, 0});
    object().setLocalEulerAngles({0, 0, 0});
    m_EntryTween = eng::moveX(object(), 221, 1).onComplete([this] {
        m_OnTurnObake4 = true;
        sequenceObake4 = Motion::fadeLoop(object(), 7, 2);
    });
}

void TitleObake4::fixedUpdate(float) {
    if (!m_OnTurnObake4) return;
    eng::Vec3 e = object().localEulerAngles();
    // The remainder keeps the angle below a full turn, so 358 + 3 becomes 1.
    e.z = std::fmod(e.z + kTurnPerStep, 360.f);
    object().setLocalEulerAngles(e);
}

void TitleObake4::RunawayObake() {
    m_EntryTween.kill();
    sequenceObake4.kill();
    m_OnTurnObake4 = false;
    Motion::setColor(object(), {1, 1, 1, 1});
    object().setLocalEulerAngles({180, 180, 0});
    Motion::runaway(object(), eng::moveTo(object(), {-442, -266, 0}, Motion::kFlightTime));
}

}  // namespace game
