// The browser may clear the saved game when storage runs short or the game goes unused for a
// while, unless it was asked to keep it. The game asks once the player has something to lose
// (the first solved puzzle or found item) and keeps the answer, so it never asks again.
#pragma once

namespace eng {
class Engine;
}

namespace game {

/// Asks the platform to keep the saved game, unless it has answered before, an ask is out, or
/// there is nothing to ask (a file on disk). The answer is saved when it arrives.
void askToKeepSavedGame(eng::Engine& engine);

}  // namespace game
