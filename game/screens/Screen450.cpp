/*
 * Two animations hang on the ghost event. While it is off, start and update shake the mug on a
 * timer, and nextWakeIn reports when the next shake is due. A tap on the ghost button sends the
 * event and plays the ghost's flight.
 */
#include "game/screens/Screen450.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game {

namespace {

bool freed(const GameState& state) {
    return state.eventInfo.at(static_cast<std::size_t>(Const::Event::kMugGhost)) == Const::EventInfo::kOn;
}

}  // namespace

void Screen450::start() {
    timer_ = 0;
    // This first shake waits one second, but timer_ counts from zero regardless, so the second
    // comes just after five seconds on screen.
    if (!freed(gameState(*this))) shake(kFirstShake);
    if (eng::Object* ghost = ghostImage_.get()) ghost->setActive(false);
}

void Screen450::update(float dt) {
    if (freed(gameState(*this))) return;
    timer_ += dt;
    if (timer_ > kShakeEvery) {
        shake(0);
        timer_ = 0;
    }
}

float Screen450::nextWakeIn() const {
    // Uses the same interval and timer as update, so the two must change together; a freed ghost
    // needs no wake at all.
    return freed(gameState(*this)) ? eng::kNoWake : eng::wakeAfter(kShakeEvery, timer_);
}

void Screen450::shake(float delay) {
    eng::Object* mug = image450a_.get();
    if (!mug) return;
    shake_ = eng::shakePosition(*mug, 2, {5, 5, 0}, 10, 90, false, true).setDelay(delay);
}

void Screen450::onGhostButton() {
    if (freed(gameState(*this))) return;
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Const::Event::kMugGhost));
    scene().sendToTag("Screen300", msg::SetObakeImage);
    if (eng::Object* ghost = ghostImage_.get()) spinGhost(*ghost);
}

void Screen450::spinGhost(eng::Object& ghost) {
    ghost.setActive(true);
    ghost.setLocalPosition({133, 213, 0});
    ghost.setLocalScale({0.2f, 0.2f, 0.2f});
    eng::Image* image = ghost.get<eng::Image>();
    if (!image) return;
    // Starts fully transparent so that the fade to 1 has something to show.
    image->setColor({1, 1, 1, 0});
    // The joined tweens run alongside the one-second fade; the voice then sounds as the
    // half-second sideways exit begins.
    spin_ =
        eng::sequenceFor(ghost)
            .append(eng::fadeTo(*image, 1, 1))
            .join(eng::rotateTo(ghost, {0, 0, 160}, 1))
            .join(eng::scaleTo(ghost, {1, 1, 1}, 1))
            .join(eng::moveTo(ghost, {-164, -71, 0}, 1))
            .appendCallback([this] { scene().sendToTag("AudioMixerController", msg::PlayObakeVoiceSound); })
            .append(eng::moveX(ghost, 500, 0.5f));
}

}  // namespace game
