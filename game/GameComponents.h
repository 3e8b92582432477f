// The game on an engine: every component type, registered by name for the scene data, and the
// game's own objects.
#pragma once

namespace eng {
class ComponentRegistry;
class Engine;
}  // namespace eng

namespace game {

/// Puts the game on `engine`: registers its component types and gives the engine its own
/// GameState and SaveGame. Once per engine, before its scene is loaded.
void installGame(eng::Engine& engine);

/// The component types alone, for checks that list them without an engine.
void registerGameComponents(eng::ComponentRegistry& registry);

}  // namespace game
