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

void Screen421::knock(eng::Object& ghost) {
    ghost.setActive(true);
    ghost.setLocalPosition({5, 64, 0});
    auto knockSound = [this] { scene().sendToTag("AudioMixerController", msg::PlayKnockingWallSound); };
    const eng::Vec3 upright{1, 1, 1};
    const eng::Vec3 squashed{1, 0.6f, 1};
    auto to = [&ghost](float x, float y) { return eng::moveTo(ghost, {x, y, 0}, 0.1f); };
    auto turn = [&ghost](float z) { return eng::rotateTo(ghost, {0, 0, z}, 0.1f); };
    auto scale = [&ghost](eng::Vec3 s) { return eng::scaleTo(ghost, s, 0.1f); };
    knock_ = eng::sequenceFor(ghost)
                 .appendInterval(1)
                 .append(eng::moveY(ghost, 170, 0.2f))
                 .append(eng::moveY(ghost, 64, 0.2f))
                 .appendInterval(1)
                 .append(to(-36.6f, 166.3f))
                 // the five knocks: lean in, squash against the glass, spring back
                 .appendCallback(knockSound)
                 .append(to(-38.6f, 178.8f))
                 .join(scale(squashed))
                 .append(to(-36.6f, 166.3f))
                 .join(scale(upright))
                 .append(to(38.7f, -17.2f))
                 .join(turn(220))
                 .appendCallback(knockSound)
                 .append(to(54.7f, -36.2f))
                 .join(scale(squashed))
                 .append(to(38.7f, -17.2f))
                 .join(scale(upright))
                 .append(to(-52.2f, 17.3f))
                 .join(turn(70))
                 .appendCallback(knockSound)
                 .append(to(-77.9f, 29.2f))
                 .join(scale(squashed))
                 .append(to(-52.2f, 17.3f))
                 .join(scale(upright))
                 .append(to(66.6f, 68.8f))
                 .join(turn(-60))
                 .appendCallback(knockSound)
                 .append(to(92.3f, 86.6f))
                 .join(scale(squashed))
                 .append(to(66.6f, 68.8f))
                 .join(scale(upright))
                 .append(to(-42.5f, 146.5f))
                 .join(turn(40))
                 .appendCallback(knockSound)
                 .append(to(-58.3f, 166.3f))
                 .join(scale(squashed))
                 .append(to(-42.5f, 146.5f))
                 .join(scale(upright))
                 .appendInterval(1)
                 .append(eng::moveTo(ghost, {5, 64, 0}, 1))
                 .join(eng::rotateTo(ghost, {0, 0, 0}, 1))
                 .appendInterval(1.5f)
                 .appendCallback([this, &ghost] {
                     ghost.setLocalEulerAngles({0, 180, 0});
                     scene().sendToTag("AudioMixerController", msg::PlayObakeVoiceSound);
                 })
                 .append(eng::moveTo(ghost, {500, -160, 0}, 3));
}

}  // namespace game
