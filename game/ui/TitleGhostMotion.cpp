/*
 * Builds the tween sequences the title ghosts share and resets what those tweens change.
 */
#include "game/ui/TitleGhostMotion.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"

namespace game::TitleGhostMotion {

void stopAll(eng::Object& ghost) {
    // Works by target id, so it also reaches the runaway sequence, for which no caller holds a
    // handle.
    ghost.scene().engine().tweens().killTarget(ghost.id());
}

void setColor(eng::Object& ghost, eng::Color color) {
    if (auto* image = ghost.get<eng::Image>()) image->setColor(color);
}

eng::SequenceHandle fadeLoop(eng::Object& ghost, float showFor, float hideFor) {
    auto* image = ghost.get<eng::Image>();
    // With no picture to fade, the caller gets an empty handle.
    if (!image) return {};
    image->setColor({1, 1, 1, 1});
    return eng::sequenceFor(ghost)
        .appendInterval(showFor)
        .append(eng::fadeTo(*image, 0, 1))
        .appendInterval(hideFor)
        .append(eng::fadeTo(*image, 1, 1))
        .setLoops(-1);
}

eng::SequenceHandle bobLoop(eng::Object& ghost, float wait) {
    return eng::sequenceFor(ghost)
        .appendInterval(wait)
        .append(eng::punchPosition(ghost, {0, 20, 0}, 2, 20, 0))
        .setLoops(-1);
}

void runaway(eng::Object& ghost, const eng::TweenHandle& flight) {
    // The two relative moves cancel out, +180 then -180, so the flight starts from where the ghost
    // stood, after 0.2 + 0.2 + 1.5 = 1.9 s.
    eng::sequenceFor(ghost)
        .append(eng::moveY(ghost, 180, 0.2f).setRelative())
        .append(eng::moveY(ghost, -180, 0.2f).setRelative())
        .appendInterval(1.5f)
        .append(flight);
}

}  // namespace game::TitleGhostMotion
