// Every component type of the game, registered by name for the scene data, and the game's
// objects on an engine.
#pragma once

namespace eng {
class ComponentRegistry;
class Engine;
}  // namespace eng

namespace game {

void registerGameComponents(eng::ComponentRegistry& registry);

/// Puts the game on `engine`: registers its component types and gives the engine its own
/// GameState and SaveGame. Once per engine, before its scene is loaded.
void installGame(eng::Engine& engine);

}  // namespace game
