/*
 * Shows the ghost on the first visit, reports it as found and plays its knock; later visits, with
 * the event on, just hide it.
 */
#include "game/screens/Screen231.h"

#include "engine/scene/Engine.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

void Screen231::start() {
    eng::Object* ghost = ghostImage_.get();
    if (gameState(*this).eventInfo.at(Const::Event::kColourPlateGhost) == Const::EventInfo::kOn) {
        if (ghost) ghost->setActive(false);
        return;
    }
    if (ghost) ghost->setActive(true);
    // Sent before the movement starts, so the find does not depend on watching it to the end, and
    // sent even if the ghost object is missing.
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kColourPlateGhost));
    scene().sendToTag("Screen300", msg::SetObakeImage);
    if (ghost) knock(*ghost);
}

// Steps added with join run alongside the one before. The knock sounds at 0.6 + 0.1 + 0.1 + 0.1 =
// 0.9 seconds, the voice at 2.5, and the flight ends at 3.
void Screen231::knock(eng::Object& ghost) {
    ghost.setLocalPosition({22, -46, 0});
    ghost.setLocalScale({1, 1, 1});
    knock_ =
        eng::sequenceFor(ghost)
            .appendInterval(0.6f)
            .append(eng::scaleTo(ghost, {2, 1, 1}, 0.1f))
            .append(eng::scaleTo(ghost, {1, 1, 1}, 0.1f))
            .append(eng::moveY(ghost, 134.2f, 0.1f))
            .appendCallback([this] { scene().sendToTag("AudioMixerController", msg::PlayKnockingWallSound); })
            .append(eng::moveY(ghost, 182.2f, 0.1f))
            .join(eng::scaleTo(ghost, {1, 0.6f, 1}, 0.1f))
            .append(eng::moveY(ghost, -46, 0.2f))
            .join(eng::scaleTo(ghost, {1, 1, 1}, 0.2f))
            .appendInterval(1.3f)
            .appendCallback([this] { scene().sendToTag("AudioMixerController", msg::PlayObakeVoiceSound); })
            .append(eng::moveTo(ghost, {-500, 200, 0}, 0.5f));
}

}  // namespace game
