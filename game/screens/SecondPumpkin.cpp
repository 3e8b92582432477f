/*
 * Builds the ghost's flight for its callers, which supply only the start point and the two
 * movements.
 */
#include "game/screens/SecondPumpkin.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Scene.h"
#include "game/core/Messages.h"

namespace game::SecondPumpkin {

eng::SequenceHandle riseGhost(eng::Object& ghost, eng::Scene& scene, eng::Vec3 from,
                              const std::function<eng::TweenHandle(eng::Object&)>& rise,
                              const std::function<eng::TweenHandle(eng::Object&)>& flee) {
    ghost.setActive(true);
    ghost.setLocalPosition(from);
    ghost.setLocalScale({0.2f, 0.2f, 0.2f});
    eng::Image* image = ghost.get<eng::Image>();
    // Without an image there is nothing to fade, so the caller gets an empty handle.
    if (!image) return {};
    image->setColor({1, 1, 1, 0});
    // rise and flee are both called right here while the sequence is built, not when their turn
    // comes. The callbacks hold ghost and scene by reference, so both must outlive the sequence.
    return eng::sequenceFor(ghost)
        .append(eng::fadeTo(*image, 1, 1))
        .join(eng::scaleTo(ghost, {1, 1, 1}, 1))
        .join(rise(ghost))
        .appendCallback([&scene] { scene.sendToTag("AudioMixerController", msg::PlayObakeVoiceSound); })
        .append(flee(ghost))
        // the flight ends at the edge of the view: gone from there, not left half in sight
        .appendCallback([&ghost] { ghost.setActive(false); });
}

}  // namespace game::SecondPumpkin
