/*
 * Drives one title ghost by two messages: DispObake slides it in and then starts its loops,
 * RunawayObake stops all of that and sends it off.
 */
#include "game/ui/TitleObake1.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"
#include "game/ui/TitleObakeMotion.h"

namespace game {

namespace Motion = TitleObakeMotion;

void TitleObake1::handlers(eng::HandlerTable<TitleObake1>& t) {
    t.on("DispObake", &TitleObake1::DispObake).on("RunawayObake", &TitleObake1::RunawayObake);
}

void TitleObake1::DispObake() {
    Motion::stopAll(object());
    object().setLocalPosition({-446, 66, 0});
    m_EntryTween = eng::moveX(object(), -247, 1).onComplete([this] { startLoops(); });
}

void TitleObake1::startLoops() {
    sequenceObake1 = Motion::bobLoop(object(), 3);
    sequenceHideObake1 = Motion::fadeLoop(object(), 8, 1);
}

void TitleObake1::RunawayObake() {
    // Killed first, or a slide still under way would fight the flight and start the loops at its
    // end.
    m_EntryTween.kill();
    sequenceObake1.kill();
    sequenceHideObake1.kill();
    // The fade may have been cut at any point, so full colour is restored.
    Motion::setColor(object(), {1, 1, 1, 1});
    Motion::runaway(object(), eng::moveTo(object(), {447, 302, 0}, Motion::kFlightTime));
}

}  // namespace game
