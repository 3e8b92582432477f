// The game on an engine: every component type, registered by name for the scene data, and the
// game's own objects.
#pragma once

namespace eng {
class Engine;
}  // namespace eng

namespace game {

/// Puts the game on `engine`: registers its component types and gives the engine its own
/// GameState and SaveGame. Once per engine, before its scene is loaded.
void installGame(eng::Engine& engine);

}  // namespace game
