// Templates: object trees described in JSON files under assets/templates/, built under a
// parent on request. Scene files (assets/scenes/) list the top-level objects of a scene.
//
// An object entry: {"name", "tag", "active", "position": [x, y, z], "size": [w, h],
// "pivot", "anchorMin", "anchorMax", "stretch": true, "scale", "rotation",
// "components": [{"type": "Image", <fields>...}], "children": [...]}; an entry with
// "template": "other" builds that template in its place (name, tag, active and transform
// keys of the entry override the template's).
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Engine;
class Object;

class TemplateLoader {
public:
    explicit TemplateLoader(Engine& engine) : engine_(engine) {}

    /// Builds the template under `parent`; with `localPosition` the new root is placed there.
    Object* instantiate(const std::string& name, Object* parent, const Vec3* localPosition);
    /// Builds every object of assets/scenes/<name>.json under the scene root. False on error.
    bool loadScene(const std::string& name);
    /// Builds an object tree from an entry in memory (tests, tools).
    Object* build(const nlohmann::json& entry, Object* parent, const std::string& source);

    void clearCache() { cache_.clear(); }

private:
    const nlohmann::json* load(const std::string& file);
    Object* buildEntry(const nlohmann::json& entry, Object* parent, const std::string& source, int depth);
    Object* buildNested(const nlohmann::json& entry, Object* parent, const std::string& source, int depth);
    void applyTransform(Object& object, const nlohmann::json& entry, const std::string& source);
    void addComponents(Object& object, const nlohmann::json& list, const std::string& source);
    void resolveRefs(Object& root, const std::string& source);

    Engine& engine_;
    std::map<std::string, nlohmann::json> cache_;
    int buildLevels_ = 0;  // buildEntry calls under way
};

}  // namespace eng
