// The game's additions to the automation harness: the `state` report.
#pragma once

#include <nlohmann/json.hpp>

namespace eng {
class Engine;
class Harness;
}  // namespace eng

namespace game {

struct GameState;

/// Every field of the game state under its own name (arrays as JSON arrays).
nlohmann::json describeGameState(const GameState& state);
void extendHarness(eng::Engine& engine, eng::Harness& harness);

}  // namespace game
