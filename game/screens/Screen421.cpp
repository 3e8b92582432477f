/*
 * Plays the ghost's knocking once the mirror has been wiped. start hides the ghost; a press asks
 * the UseItemSpot on the same object, and only a successful use() leads to knock, which shows the
 * ghost and builds one tween sequence for the whole visit. The handle is kept in knock_.
 */
#include "game/screens/Screen421.h"

#include "engine/scene/Engine.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Messages.h"
#include "game/puzzles/UseItemSpot.h"

namespace game {

void Screen421::start() {
    if (eng::Object* o = ghostImage_.get()) o->setActive(false);
}

void Screen421::onMirrorButton() {
    UseItemSpot* mirror = object().get<UseItemSpot>();
    if (!mirror || !mirror->use()) return;
    if (eng::Object* ghost = ghostImage_.get()) knock(*ghost);
}

// The ghost knocks in the arch of the mirror, above the code written on the glass, and leaves
// the same way: the digits stay in view all along.
void Screen421::knock(eng::Object& ghost) {
    ghost.setActive(true);
    // The hop below comes back to this same height, 196.8, and the slow move after the knocks
    // returns to this same spot.
    ghost.setLocalPosition({5, 196.8f, 0});
    auto knockSound = [this] { scene().sendToTag("AudioMixerController", msg::PlayKnockingWallSound); };
    const eng::Vec3 upright{1, 1, 1};
    const eng::Vec3 squashed{1, 0.6f, 1};
    // These helpers run while the sequence is being built, so only the tweens they return are used
    // later.
    auto to = [&ghost](float x, float y) { return eng::moveTo(ghost, {x, y, 0}, 0.1f); };
    auto turn = [&ghost](float z) { return eng::rotateTo(ghost, {0, 0, z}, 0.1f); };
    auto scale = [&ghost](eng::Vec3 s) { return eng::scaleTo(ghost, s, 0.1f); };
    // append waits for the step before it and join runs beside it, so the squash happens during
    // the lean. The first knock sounds after 1 + 0.2 + 0.2 + 1 + 0.1 = 2.5 seconds. Each knock
    // takes 0.1 in and 0.1 back, and the move to the next spot 0.1, so the others follow 0.3
    // apart, at 2.8, 3.1, 3.4 and 3.7.
    knock_ = eng::sequenceFor(ghost)
                 .appendInterval(1)
                 .append(eng::moveY(ghost, 244.5f, 0.2f))
                 .append(eng::moveY(ghost, 196.8f, 0.2f))
                 .appendInterval(1)
                 .append(to(-29.3f, 242.8f))
                 // the five knocks: lean in, squash against the glass, spring back
                 .appendCallback(knockSound)
                 .append(to(-30.9f, 248.5f))
                 .join(scale(squashed))
                 .append(to(-29.3f, 242.8f))
                 .join(scale(upright))
                 .append(to(31.0f, 160.3f))
                 .join(turn(220))
                 .appendCallback(knockSound)
                 .append(to(43.8f, 151.7f))
                 .join(scale(squashed))
                 .append(to(31.0f, 160.3f))
                 .join(scale(upright))
                 .append(to(-41.8f, 175.8f))
                 .join(turn(70))
                 .appendCallback(knockSound)
                 .append(to(-62.3f, 181.1f))
                 .join(scale(squashed))
                 .append(to(-41.8f, 175.8f))
                 .join(scale(upright))
                 .append(to(53.3f, 199.0f))
                 .join(turn(-60))
                 .appendCallback(knockSound)
                 .append(to(73.8f, 207.0f))
                 .join(scale(squashed))
                 .append(to(53.3f, 199.0f))
                 .join(scale(upright))
                 .append(to(-34.0f, 233.9f))
                 .join(turn(40))
                 .appendCallback(knockSound)
                 .append(to(-46.6f, 242.8f))
                 .join(scale(squashed))
                 .append(to(-34.0f, 233.9f))
                 .join(scale(upright))
                 .appendInterval(1)
                 .append(eng::moveTo(ghost, {5, 196.8f, 0}, 1))
                 .join(eng::rotateTo(ghost, {0, 0, 0}, 1))
                 .appendInterval(1.5f)
                 .appendCallback([this, &ghost] {
                     // Runs after the 1.5 second wait, about 7.4 seconds in: the half turn about
                     // the y axis mirrors the picture before the ghost leaves towards x 500.
                     ghost.setLocalEulerAngles({0, 180, 0});
                     scene().sendToTag("AudioMixerController", msg::PlayObakeVoiceSound);
                 })
                 .append(eng::moveTo(ghost, {500, 260, 0}, 3));
}

}  // namespace game
