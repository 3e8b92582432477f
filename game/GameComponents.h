// Every component type of the game, registered by name for the scene data.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

void registerGameComponents(eng::ComponentRegistry& registry);

}  // namespace game
