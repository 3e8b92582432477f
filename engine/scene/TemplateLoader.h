// Templates: object trees described in JSON files under assets/templates/, built under a
// parent on request. Scene files (assets/scenes/) list the top-level objects of a scene.
//
// An object entry: {"name", "tag", "active", "position": [x, y, z], "size": [w, h],
// "pivot", "anchorMin", "anchorMax", "stretch": true, "scale", "rotation",
// "components": [{"type": "Image", <fields>...}], "children": [...]}; an entry with
// "template": "other" builds that template in its place (name, tag, active and transform
// keys of the entry override the template's).
//
// Every action a component holds (a button's "onClick") must name a handler that its target
// type has: a name nothing handles fails the load, with the file, the object and the name
// in the log.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Component;
class Engine;
class Object;

class TemplateLoader {
public:
    explicit TemplateLoader(Engine& engine) : engine_(engine) {}

    /// Builds the template under `parent`; with `localPosition` the new root is placed there.
    /// Null when the file is missing or malformed or an action names what nothing handles.
    Object* instantiate(const std::string& name, Object* parent, const Vec3* localPosition);
    /// Builds every object of assets/scenes/<name>.json under the scene root. False when the
    /// file is missing or malformed or an action names what nothing handles.
    bool loadScene(const std::string& name);
    /// Builds an object tree from an entry in memory (tests, tools); null as instantiate().
    Object* build(const nlohmann::json& entry, Object* parent, const std::string& source);

    void clearCache() {
        cache_.clear();
        actionsChecked_.clear();
    }

private:
    const nlohmann::json* load(const std::string& file);
    Object* buildEntry(const nlohmann::json& entry, Object* parent, const std::string& source, int depth);
    Object* buildNested(const nlohmann::json& entry, Object* parent, const std::string& source, int depth);
    void applyTransform(Object& object, const nlohmann::json& entry, const std::string& source);
    void addComponents(Object& object, const nlohmann::json& list, const std::string& source);
    void resolveRefs(Object& root, const std::string& source);
    /// Checks the actions of the components built since `mark`, logging each unhandled one.
    bool checkActions(std::size_t mark);
    /// Takes back a tree whose build failed; null.
    Object* discard(Object* root);

    struct BuiltActions {
        Component* component;
        std::string source;
    };

    Engine& engine_;
    std::map<std::string, nlohmann::json> cache_;
    std::vector<BuiltActions> withActions_;  // components of the builds under way
    std::set<std::string> actionsChecked_;   // templates whose actions all have handlers
    int buildLevels_ = 0;                    // buildEntry calls under way
};

}  // namespace eng
