// The game's additions to the automation harness: the `state` and `album` reports.
#pragma once

#include <nlohmann/json.hpp>

namespace eng {
class Engine;
class Harness;
}  // namespace eng

namespace game {

struct GameState;
class PhotoAlbum;

/// Every field of the game state under its own name (arrays as JSON arrays).
nlohmann::json describeGameState(const GameState& state);
/// The album's photos, oldest first: each one's size in pixels and its PNG's length.
nlohmann::json describeAlbum(const PhotoAlbum& album);
void extendHarness(eng::Engine& engine, eng::Harness& harness);

}  // namespace game
