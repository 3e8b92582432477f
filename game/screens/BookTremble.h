// The red book trembles every few seconds until the ghost in its pictures is found: on the
// shelf (screen 110) and held open (screen 120). A second after the screen opens, then every
// five seconds.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class Object;
}

namespace game {

struct GameState;

class BookTremble {
public:
    /// `punch`: how far the book jumps, `seconds`: how long one shake lasts.
    BookTremble(eng::Vec3 punch, float seconds) : punch_(punch), seconds_(seconds) {}

    /// Back to the start of the rhythm, as a screen that has just opened.
    void restart();
    /// Advances the rhythm by `dt` and shakes `book` when it is due, while the ghost is free.
    void update(eng::Object* book, const GameState& state, float dt);
    /// Seconds until the next shake; kNoWake once the ghost is found.
    float nextShakeIn(const GameState& state) const;

    static bool ghostFound(const GameState& state);

private:
    void shake(eng::Object* book) const;

    eng::Vec3 punch_;
    float seconds_;
    float sinceOpen_ = 0;
    float sinceShake_ = 0;
    bool firstDone_ = false;
};

}  // namespace game
