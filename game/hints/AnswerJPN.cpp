#include "game/hints/AnswerJPN.h"

#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

void AnswerJPN::onEnable() {
    HideUnlessJapanese();
}

void AnswerJPN::update(float) {
    // When the element itself (not its page) is shown, the engine restores its own flag after
    // onEnable, so the hide is repeated here on its first frame.
    HideUnlessJapanese();
}

void AnswerJPN::HideUnlessJapanese() {
    if (gameState(*this).language != Const::Language::JAPANESE) object().setActive(false);
}

}  // namespace game
