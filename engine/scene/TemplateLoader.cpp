/*
 * Builds object trees from JSON: load() reads and caches a file, buildEntry() and buildNested()
 * walk its entries recursively to create objects with their components, and resolveRefs() links
 * references once the tree stands. The public build methods do this between the scene's
 * beginBuild() and endBuild(), so no component wakes in a half-built tree. Components that hold
 * actions gather in withActions_, which builds share; each build notes its length first and
 * handles only what was added after that. Bad component fields and missing references are only
 * logged, while a bad action makes the result a failure.
 */
#include "engine/scene/TemplateLoader.h"

#include <fstream>
#include <sstream>

#include "engine/scene/Action.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/JsonReflect.h"
#include "engine/scene/Scene.h"

namespace eng {

using nlohmann::json;

namespace {
// Templates inside templates: the outermost has depth 0, so sixteen more may nest below it.
constexpr int kMaxNesting = 16;
// Levels of arrays and objects in one template or scene file (the game's reach 15), and of
// objects built inside one another, templates included.
constexpr int kMaxJsonNesting = 64;
// The two limits above do not keep a build within this one: a child costs two JSON levels, so one
// file can hold a chain of about 30 objects, and 17 nested files could reach some 500.
constexpr int kMaxBuildLevels = 256;

std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

// One level of buildEntry calls under way, for as long as the call lasts.
class Level {
public:
    explicit Level(int& levels) : levels_(levels) { ++levels_; }
    ~Level() { --levels_; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

private:
    int& levels_;
};

// json::value() throws when the key holds another kind; a bad entry must only be reported.
std::string textOr(const json& entry, const char* key, const std::string& fallback) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : fallback;
}
}  // namespace

// A failure is cached as a discarded value, so a broken file is read and logged once, then gives
// null quietly until clearCache().
const json* TemplateLoader::load(const std::string& file) {
    if (auto it = cache_.find(file); it != cache_.end())
        return it->second.is_discarded() ? nullptr : &it->second;
    std::string text;
    if (!engine_.assets().readText(file, text)) {
        engine_.log().error(std::string(engine_.assets().exists(file)
                                            ? "template file unreadable or over 4 MB: "
                                            : "template file missing: ") +
                            file);
        cache_[file] = json(json::value_t::discarded);
        return nullptr;
    }
    if (!jsonNestingWithin(text, kMaxJsonNesting)) {
        engine_.log().error("template file nested too deeply: " + file);
        cache_[file] = json(json::value_t::discarded);
        return nullptr;
    }
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine_.log().error("template file malformed (not a JSON object): " + file);
        cache_[file] = json(json::value_t::discarded);
        return nullptr;
    }
    // A std::map keeps its elements in place, so this pointer stays valid while nested templates
    // are loaded in the middle of walking it; clearCache() ends that.
    return &(cache_[file] = std::move(parsed));
}

Object* TemplateLoader::instantiate(const std::string& name, Object* parent, const Vec3* localPosition) {
    std::string file = "templates/" + name + ".json";
    const json* entry = load(file);
    if (!entry) return nullptr;
    Scene& scene = engine_.scene();
    scene.beginBuild();
    std::size_t mark = withActions_.size();
    Object* root = buildEntry(*entry, parent, file, 0);
    // Set after the build, the caller's position wins over the template's own, and it is in place
    // before endBuild() wakes the tree.
    if (root && localPosition) root->setLocalPosition(*localPosition);
    if (root) resolveRefs(*root, file);
    // A template that passed once is built the same way again: its actions are not re-read.
    if (actionsChecked_.count(file))
        withActions_.resize(mark);
    else if (checkActions(mark))
        actionsChecked_.insert(file);
    else
        root = discard(root);
    scene.endBuild(root);
    return root;
}

// `source` only labels log messages here and does not identify the entry's content, so the actions
// are checked on each call.
Object* TemplateLoader::build(const json& entry, Object* parent, const std::string& source) {
    Scene& scene = engine_.scene();
    scene.beginBuild();
    std::size_t mark = withActions_.size();
    Object* root = buildEntry(entry, parent, source, 0);
    if (root) resolveRefs(*root, source);
    if (!checkActions(mark)) root = discard(root);
    scene.endBuild(root);
    return root;
}

// Goes on after a bad action, so that one load reports them all. Entries before `mark` belong to
// builds still under way and are left for them.
bool TemplateLoader::checkActions(std::size_t mark) {
    bool ok = true;
    for (std::size_t i = mark; i < withActions_.size(); ++i) {
        Component& c = *withActions_[i].component;
        for (const std::string& action : actionsOf(c)) {
            std::string problem = actionProblem(engine_.components(), c.object(), action);
            if (problem.empty()) continue;
            engine_.log().error(withActions_[i].source + ": " + c.object().path() + ": " + c.typeName() +
                                " action \"" + action + "\": " + problem);
            ok = false;
        }
    }
    withActions_.resize(mark);
    return ok;
}

Object* TemplateLoader::discard(Object* root) {
    if (root) engine_.scene().destroy(root);
    return nullptr;
}

// All top-level objects are built before references are resolved, and only then woken one by one
// in file order. Unlike instantiate(), a bad action here just turns the result false: the objects
// stay and are woken.
bool TemplateLoader::loadScene(const std::string& name) {
    std::string file = "scenes/" + name + ".json";
    const json* scene = load(file);
    if (!scene) return false;
    auto objects = scene->find("objects");
    if (objects == scene->end() || !objects->is_array()) {
        engine_.log().error("scene file has no \"objects\" list: " + file);
        return false;
    }
    Scene& s = engine_.scene();
    s.beginBuild();
    std::size_t mark = withActions_.size();
    std::vector<Object*> built;
    for (const auto& entry : *objects)
        if (Object* o = buildEntry(entry, &s.root(), file, 0)) built.push_back(o);
    // Scene references may point across top-level objects, so resolve from the root.
    for (Object* o : built) resolveRefs(*o, file);
    bool actionsHandled = checkActions(mark);
    s.endBuild(nullptr);
    for (Object* o : built) {
        s.beginBuild();
        s.endBuild(o);
    }
    return actionsHandled;
}

Object* TemplateLoader::buildEntry(const json& entry, Object* parent, const std::string& source, int depth) {
    if (!entry.is_object()) {
        engine_.log().error(source + ": an object entry is not a JSON object");
        return nullptr;
    }
    // Only a "template" key raises the depth; children keep it. A template with itself as a child
    // is thus built 17 times, at depths 0 to 16, and the next copy is refused and left out.
    if (depth > kMaxNesting) {
        engine_.log().error(source + ": templates nested too deeply (a template including itself?)");
        return nullptr;
    }
    // Counts the entries in progress, so a template reference takes two levels: its own entry and
    // the root of the template.
    if (buildLevels_ >= kMaxBuildLevels) {
        engine_.log().error(source + ": objects nested too deeply");
        return nullptr;
    }
    const Level level(buildLevels_);
    return buildNested(entry, parent, source, depth);
}

// With a "template" key the entry's own "components" and "children" are not read; only the keys of
// applyTransform() are laid over the result. A failed child is dropped and its siblings go on, but
// a failed template gives null for the entry.
Object* TemplateLoader::buildNested(const json& entry, Object* parent, const std::string& source, int depth) {
    Object* object = nullptr;
    if (auto t = entry.find("template"); t != entry.end()) {
        if (!t->is_string()) {
            engine_.log().error(source + ": \"template\" must be a name");
            return nullptr;
        }
        std::string file = "templates/" + t->get<std::string>() + ".json";
        const json* nested = load(file);
        if (!nested) return nullptr;
        object = buildEntry(*nested, parent, file, depth + 1);
        if (!object) return nullptr;
        // Done before applyTransform() below may rename the root, so the template's references are
        // looked up while the tree bears the names of its own file.
        resolveRefs(*object, file);
    } else {
        object = engine_.scene().create(textOr(entry, "name", "Object"), parent);
        // The children do not exist yet, so a reference to one of them has to wait for
        // resolveRefs().
        addComponents(*object, entry.value("components", json::array()), source);
        if (auto children = entry.find("children"); children != entry.end() && children->is_array())
            for (const auto& child : *children) buildEntry(child, object, source, depth);
    }
    applyTransform(*object, entry, source);
    return object;
}

// Absent keys change nothing, which lets an entry override part of a template: one with only
// "position" keeps the template's size. The name is applied first, so later messages already use
// it.
void TemplateLoader::applyTransform(Object& object, const json& entry, const std::string& source) {
    auto bad = [&](const char* key) {
        engine_.log().error(source + ": object \"" + object.name() + "\" has a bad \"" + key + "\"");
    };
    if (auto it = entry.find("name"); it != entry.end()) {
        if (it->is_string())
            object.setName(it->get<std::string>());
        else
            bad("name");
    }
    if (auto it = entry.find("tag"); it != entry.end()) {
        if (it->is_string())
            object.setTag(it->get<std::string>());
        else
            bad("tag");
    }
    if (auto it = entry.find("active"); it != entry.end()) {
        if (it->is_boolean())
            object.setActive(it->get<bool>());
        else
            bad("active");
    }
    // Comes before position, size, pivot and anchors, so explicit keys have the last word. False
    // does nothing: it cannot undo a template's stretch.
    if (auto it = entry.find("stretch"); it != entry.end()) {
        if (!it->is_boolean())
            bad("stretch");
        else if (it->get<bool>())
            object.stretchOverParent();
    }
    Vec3 v3;
    Vec2 v2;
    if (auto it = entry.find("position"); it != entry.end()) {
        if (vec3FromJson(*it, v3))
            object.setLocalPosition(v3);
        else
            bad("position");
    }
    if (auto it = entry.find("size"); it != entry.end()) {
        if (vec2FromJson(*it, v2))
            object.setSize(v2);
        else
            bad("size");
    }
    if (auto it = entry.find("pivot"); it != entry.end()) {
        if (vec2FromJson(*it, v2))
            object.setPivot(v2);
        else
            bad("pivot");
    }
    // Both start from the present anchors, since setAnchors() takes the pair: with 0,0 and 1,1
    // set, an entry giving only "anchorMin" [0.5, 0.5] keeps the maximum 1,1.
    Vec2 amin = object.anchorMin(), amax = object.anchorMax();
    if (auto it = entry.find("anchorMin"); it != entry.end() && !vec2FromJson(*it, amin)) bad("anchorMin");
    if (auto it = entry.find("anchorMax"); it != entry.end() && !vec2FromJson(*it, amax)) bad("anchorMax");
    object.setAnchors(amin, amax);
    if (auto it = entry.find("scale"); it != entry.end()) {
        if (vec3FromJson(*it, v3))
            object.setLocalScale(v3);
        else
            bad("scale");
    }
    if (auto it = entry.find("rotation"); it != entry.end()) {
        if (vec3FromJson(*it, v3))
            object.setLocalEulerAngles(v3);
        else
            bad("rotation");
    }
}

void TemplateLoader::addComponents(Object& object, const json& list, const std::string& source) {
    if (!list.is_array()) {
        engine_.log().error(source + ": \"components\" of \"" + object.name() + "\" is not a list");
        return;
    }
    for (const auto& data : list) {
        std::string type = data.is_object() ? textOr(data, "type", "") : std::string();
        auto component = engine_.components().create(type);
        if (!component) {
            engine_.log().error(source + ": unknown component type \"" + type + "\" on \"" + object.name() +
                                "\"");
            continue;
        }
        // Fields are read before the component is attached. Wrong kinds and unknown keys are only
        // logged; the component is added all the same.
        JsonReader reader(data);
        component->reflect(reader);
        if (!reader.badFields().empty())
            engine_.log().error(source + ": " + type + " on \"" + object.name() +
                                "\" has fields of the wrong kind: " + join(reader.badFields()));
        // Collects the keys reflect() never asked for, which catches misspellings: "maxByte" on a
        // TextField, which asks for "maxBytes", is reported here.
        std::vector<std::string> unknown;
        for (const auto& [key, value] : data.items()) {
            if (key == "type") continue;
            const auto& seen = reader.seenFields();
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) unknown.push_back(key);
        }
        if (!unknown.empty())
            engine_.log().error(source + ": " + type + " on \"" + object.name() + "\" has no field " +
                                join(unknown));
        Component* added = object.addComponent(std::move(component));
        if (!actionsOf(*added).empty()) withActions_.push_back({added, source});
    }
}

// Runs the same reflect() that read the JSON, now with a resolver made for the object at hand.
// Missing objects are gathered into one message and do not fail the build.
void TemplateLoader::resolveRefs(Object& root, const std::string& source) {
    std::vector<std::string> unresolved;
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        RefResolver resolver(*o, unresolved);
        for (const auto& c : o->components()) c->reflect(resolver);
        for (Object* child : o->children()) stack.push_back(child);
    }
    if (!unresolved.empty())
        engine_.log().error(source + ": references to missing objects: " + join(unresolved));
}

}  // namespace eng
