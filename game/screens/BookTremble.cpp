/*
 * Runs two clocks that update() advances together, one for the first shake and one for the
 * repeats. Both stop once the ghost is found. nextShakeIn() reads the same clocks, so the wake
 * time and the shakes agree.
 */
#include "game/screens/BookTremble.h"

#include "engine/scene/Component.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

namespace {
constexpr float kFirstShake = 1.0f;
constexpr float kBetweenShakes = 5.0f;
}  // namespace

bool BookTremble::ghostFound(const GameState& state) {
    return state.eventInfo.at(Const::Event::kPictureBookGhost) == Const::EventInfo::kOn;
}

void BookTremble::restart() {
    sinceOpen_ = 0;
    sinceShake_ = 0;
    firstDone_ = false;
}

void BookTremble::update(eng::Object* book, const GameState& state, float dt) {
    if (ghostFound(state)) return;
    sinceOpen_ += dt;
    sinceShake_ += dt;
    // This shake leaves sinceShake_ running, so the shakes come about 1, 5 and 10 seconds after
    // opening.
    if (!firstDone_ && sinceOpen_ >= kFirstShake) {
        firstDone_ = true;
        shake(book);
    }
    if (sinceShake_ > kBetweenShakes) {
        shake(book);
        sinceShake_ = 0;
    }
}

float BookTremble::nextShakeIn(const GameState& state) const {
    if (ghostFound(state)) return eng::kNoWake;
    const float next = eng::wakeAfter(kBetweenShakes, sinceShake_);
    // Until the first shake the nearer time wins: 0.4 seconds after opening that is 0.6, not 4.6.
    return firstDone_ ? next : eng::soonerWake(next, eng::wakeAfter(kFirstShake, sinceOpen_));
}

void BookTremble::shake(eng::Object* book) const {
    if (book) eng::punchPosition(*book, punch_, seconds_, 20, 0);
}

}  // namespace game
