#include "game/screens/Screen110.h"

#include "game/core/GameState.h"

namespace game {

// Instantiated here so the blink code is compiled with the game library.
template class CatEyesBlink<Screen110>;

void Screen110::reflect(eng::Reflector& r) {
    CatEyesBlink<Screen110>::reflect(r);
    r.field("m_BookObj", book_);
}

float Screen110::nextWakeIn() const {
    return eng::soonerWake(CatEyesBlink<Screen110>::nextWakeIn(), tremble_.nextShakeIn(gameState(*this)));
}

void Screen110::start() {
    CatEyesBlink<Screen110>::start();
    tremble_.restart();
}

void Screen110::update(float dt) {
    CatEyesBlink<Screen110>::update(dt);
    tremble_.update(book_.get(), gameState(*this), dt);
}

}  // namespace game
