/*
 * Turns action text into a handler call on a component. Running and checking an action share one
 * parser, so both split the text the same way. Running resolves the path from the origin's object,
 * then messages the whole target or one component of it, and logs what fails. Checking calls no
 * handler and returns the reason as text. The actions a component holds are gathered through its
 * reflection.
 */
#include "engine/scene/Action.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/JsonReflect.h"
#include "engine/scene/Object.h"

namespace eng {

// Fields the text leaves out keep what `out` already held, and a failed parse may leave some set,
// so pass a fresh Action. "../Door:Lock.Open(3)" gives path "../Door", component "Lock", handler
// "Open" and the int 3.
bool parseAction(std::string_view text, Action& out) {
    std::string rest(text);
    if (auto colon = rest.find(':'); colon != std::string::npos) {
        out.path = rest.substr(0, colon);
        rest = rest.substr(colon + 1);
    }
    // The argument must come off before the split at the dot, or "Set(0.5)" would give the
    // component "Set(0".
    if (auto open = rest.find('('); open != std::string::npos) {
        if (rest.back() != ')') return false;
        std::string arg = rest.substr(open + 1, rest.size() - open - 2);
        rest = rest.substr(0, open);
        try {
            // A dot makes the argument a float, so "(2)" is an int and "(2.0)" a float; "()"
            // leaves it none, as if no argument were written.
            if (arg.find('.') != std::string::npos)
                out.arg = MessageArg(std::stof(arg));
            else if (!arg.empty())
                out.arg = MessageArg(std::stoi(arg));
        } catch (...) {
            return false;
        }
    }
    if (auto dot = rest.find('.'); dot != std::string::npos) {
        out.component = rest.substr(0, dot);
        out.handler = rest.substr(dot + 1);
    } else {
        out.handler = rest;
    }
    return !out.handler.empty();
}

void runAction(Component& origin, const std::string& text, const MessageArg* value) {
    Action a;
    Log& log = origin.engine().log();
    if (!parseAction(text, a)) {
        log.error("bad action \"" + text + "\" on " + origin.object().path());
        return;
    }
    Object* target = resolvePath(origin.object(), a.path);
    if (!target) {
        log.error("action target missing: \"" + text + "\" on " + origin.object().path());
        return;
    }
    // An argument written in the text wins over the caller's value.
    const MessageArg& arg = (a.arg.isNone() && value) ? *value : a.arg;
    if (a.component.empty()) {
        if (!target->sendMessage(a.handler, arg))
            log.error("no handler " + a.handler + " on " + target->path() + " for \"" + text + "\"");
        return;
    }
    Component* c = target->componentByType(a.component);
    if (!c || !c->receive(a.handler, arg))
        log.error("no handler " + a.component + "." + a.handler + " on " + target->path());
}

namespace {

/// Visits only the fields reflected as actions, collecting their texts.
class ActionCollector final : public SkippingReflector {
public:
    std::vector<std::string> found;
    void actions(const char*, std::vector<std::string>& value) override {
        found.insert(found.end(), value.begin(), value.end());
    }
};

bool anyComponentHandles(const Object& target, std::string_view handler) {
    for (const auto& c : target.components())
        if (c->hasHandler(handler)) return true;
    return false;
}

}  // namespace

std::vector<std::string> actionsOf(Component& component) {
    ActionCollector collector;
    component.reflect(collector);
    // A member is not moved implicitly on return, so without the move the list would be copied.
    return std::move(collector.found);
}

std::string actionProblem(const ComponentRegistry& registry, Object& origin, const std::string& text) {
    Action a;
    if (!parseAction(text, a)) return "not an action";
    const std::string quoted = "\"" + a.handler + "\"";
    if (!a.component.empty()) {
        if (!registry.has(a.component)) return "no component type " + a.component;
        return registry.handles(a.component, a.handler) ? "" : a.component + " has no handler " + quoted;
    }
    if (Object* target = resolvePath(origin, a.path))
        return anyComponentHandles(*target, a.handler)
                   ? ""
                   : "nothing on " + target->path() + " handles " + quoted;
    // With no target to inspect, one registered type with the handler is enough.
    return registry.typesHandling(a.handler).empty() ? "no component type handles " + quoted : "";
}

}  // namespace eng
