/*
 * Runs two ghosts. On start one is hidden and the other drifts if its event is still off; a
 * pumpkin tap brings out the hidden one when the UseItemSpot on the same object reports success.
 * The movements are tween sequences whose handles are kept in drift_ and jump_.
 */
#include "game/screens/Screen220.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/puzzles/UseItemSpot.h"

namespace game {

namespace {

bool eventOn(const GameState& state, int e) {
    return state.eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::kOn;
}

}  // namespace

void Screen220::start() {
    GameState& state = gameState(*this);
    if (eng::Object* ghost = ghostImage_.get()) ghost->setActive(false);
    if (eng::Object* inner = innerGhostImage_.get()) {
        bool found = eventOn(state, Const::Event::kColourPlateGhost);
        inner->setActive(!found);
        if (!found) driftInnerGhost(*inner);
    }
}

void Screen220::driftInnerGhost(eng::Object& ghost) {
    ghost.setLocalPosition({69, 174, 0});
    eng::Image* image = ghost.get<eng::Image>();
    if (!image) return;
    eng::Color c = image->color();
    // Starts fully transparent, as the first tween fades it in; the steps total 11.5 seconds and
    // end with a fade out.
    c.a = 0;
    image->setColor(c);
    drift_ = eng::sequenceFor(ghost)
                 .append(eng::fadeTo(*image, 1, 1))
                 .append(eng::moveTo(ghost, {79, 145, 0}, 0.5f))
                 .appendInterval(2)
                 .append(eng::moveTo(ghost, {11, 129, 0}, 1))
                 .appendInterval(3)
                 .append(eng::moveTo(ghost, {-23, 186, 0}, 1))
                 .appendInterval(2)
                 .append(eng::fadeTo(*image, 0, 1));
}

void Screen220::onPumpkinButton() {
    UseItemSpot* ribbon = object().get<UseItemSpot>();
    // A false result from use ends the tap, so no jump starts.
    if (!ribbon || !ribbon->use()) return;
    if (eng::Object* ghost = ghostImage_.get()) jumpOut(*ghost);
}

// The ghost peeks from y -73 to -26 and back, then leaps; the voice comes after 1 + 1 + 1 + 1 + 2
// + 0.3 = 6.3 seconds. The callback captures this, so the sequence must not outlive the component.
void Screen220::jumpOut(eng::Object& ghost) {
    ghost.setActive(true);
    ghost.setLocalPosition({-213, -73, 0});
    jump_ =
        eng::sequenceFor(ghost)
            .appendInterval(1)
            .append(eng::moveY(ghost, -26, 1))
            .appendInterval(1)
            .append(eng::moveY(ghost, -73, 1))
            .appendInterval(2)
            .append(eng::moveY(ghost, 70, 0.3f))
            .appendCallback([this] { scene().sendToTag("AudioMixerController", msg::PlayObakeVoiceSound); })
            .append(eng::moveTo(ghost, {500, 220, 0}, 0.5f));
}

}  // namespace game
