// Scene-data actions: what a button's tap or a slider's change runs. An action is
// "Component.Handler", "path:Component.Handler" or "path:Handler" (every component of the
// object with that handler), optionally with "(3)" or "(0.5)" as argument; the path is
// relative to the object carrying the action or absolute from the scene root.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Message.h"

namespace eng {

class Component;
class ComponentRegistry;
class Object;

struct Action {
    std::string path = ".";
    std::string component;  // empty: every component of the target with the handler
    std::string handler;
    MessageArg arg;
};

/// False when `text` is no action (an unclosed argument, an argument that is no number, no handler).
bool parseAction(std::string_view text, Action& out);

/// Runs one action from `origin`'s object; `value` stands in for a missing argument. What
/// cannot run is logged.
void runAction(Component& origin, const std::string& text, const MessageArg* value);

/// The actions a component's fields hold (those it reflects as actions).
std::vector<std::string> actionsOf(Component& component);

/// Why the action `text` on `origin` would not reach a handler, or "" when it would: the
/// component type named must have the handler; without a type, a component of the target
/// must have it (any registered type when the target is not built yet).
std::string actionProblem(const ComponentRegistry& registry, Object& origin, const std::string& text);

}  // namespace eng
