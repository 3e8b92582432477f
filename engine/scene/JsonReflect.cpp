/*
 * Converts between JSON values and component fields, and turns object paths into live references.
 * Reading takes two passes: JsonReader stores plain values and the paths of references, then
 * RefResolver looks those paths up, so an object must exist by the second pass but not the first.
 * The free converters check kind and range before they assign, and JsonReader records a refused
 * field by name and goes on with the next one.
 */
#include "engine/scene/JsonReflect.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace eng {

// Counts open brackets in one scan without parsing, skipping those inside strings. With maxDepth
// 1, "[[1]]" fails at its second bracket, where depth reaches 2. Whether brackets match is left to
// the parser.
bool jsonNestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character is text
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

using nlohmann::json;

namespace {

/// A number that a float holds without overflow (a double beyond it would be undefined to convert).
bool isFloat(const json& j) {
    // Integers need no range check: the largest 64-bit one, about 1.8e19, is far below the float
    // limit of about 3.4e38.
    return j.is_number() &&
           (!j.is_number_float() || std::fabs(j.get<double>()) <= std::numeric_limits<float>::max());
}

bool isInt(const json& j) {
    // Unsigned values come first because they also count as integers, and one above the signed
    // 64-bit range would wrap in the read below. 3000000000 is refused here, and 3.0 is refused
    // below as a float.
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Needs exactly `count` numbers. A bad element can leave `out` partly written, so callers pass a
// local array and copy it only on success.
bool floats(const json& j, float* out, std::size_t count) {
    if (!j.is_array() || j.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!isFloat(j[i])) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool hexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form is opaque: "#FF8000" gives 255, 128, 0, 255.
    unsigned r = 0, g = 0, b = 0, a = 255;
    int n = s.size() == 7 ? std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b)
                          : std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a);
    // A character that is not a hex digit stops the scan early: "#12GG34" yields one value instead
    // of three and is refused.
    if (n != (s.size() == 7 ? 3 : 4)) return false;
    out = Color::from8(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), static_cast<int>(a));
    return true;
}

}  // namespace

bool colorFromJson(const json& j, Color& out) {
    if (j.is_string()) return hexColor(j.get<std::string>(), out);
    float c[4] = {1, 1, 1, 1};
    // The lengths exclude each other, so three numbers leave alpha at its preset 1.
    if (floats(j, c, 4) || floats(j, c, 3)) {
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

bool vec3FromJson(const json& j, Vec3& out) {
    float v[3] = {0, 0, 0};
    // Two numbers are accepted as well, with z staying 0.
    if (floats(j, v, 3) || floats(j, v, 2)) {
        out = {v[0], v[1], v[2]};
        return true;
    }
    return false;
}

bool vec2FromJson(const json& j, Vec2& out) {
    float v[2];
    if (!floats(j, v, 2)) return false;
    out = {v[0], v[1]};
    return true;
}

json toJson(Vec3 v) {
    return json::array({v.x, v.y, v.z});
}
json toJson(Vec2 v) {
    return json::array({v.x, v.y});
}
json toJson(Color c) {
    return json::array({c.r, c.g, c.b, c.a});
}
json toJson(const ObjectRef& ref) {
    Object* o = ref.get();
    if (!o) return nullptr;
    // Each inner pair starts with a string, so the library builds an object here and not an array
    // of arrays.
    return {{"path", o->path()}, {"active", o->activeInHierarchy()}};
}

// An absent name returns null and the field keeps the value it had. The name is noted as seen
// before its value is checked, so a refused field appears in both lists.
const json* JsonReader::find(const char* name) {
    auto it = data_.find(name);
    if (it == data_.end()) return nullptr;
    seen_.emplace_back(name);
    return &*it;
}

// CHECK may do the assignment itself: the vector and colour converters write `value` on success,
// which leaves ASSIGN empty for them.
#define READ_FIELD(TYPE, CHECK, ASSIGN)                     \
    void JsonReader::field(const char* name, TYPE& value) { \
        const json* j = find(name);                         \
        if (!j) return;                                     \
        if (!(CHECK)) {                                     \
            bad_.emplace_back(name);                        \
            return;                                         \
        }                                                   \
        ASSIGN;                                             \
    }

READ_FIELD(int, isInt(*j) || j->is_boolean(), value = j->is_boolean() ? int(j->get<bool>()) : j->get<int>())
READ_FIELD(float, isFloat(*j), value = j->get<float>())
READ_FIELD(bool, j->is_boolean() || j->is_number_integer(),
           value = j->is_boolean() ? j->get<bool>() : j->get<int>() != 0)
READ_FIELD(std::string, j->is_string(), value = j->get<std::string>())
READ_FIELD(Vec2, vec2FromJson(*j, value), (void)0)
READ_FIELD(Vec3, vec3FromJson(*j, value), (void)0)
READ_FIELD(Color, colorFromJson(*j, value), (void)0)
READ_FIELD(ObjectRef, j->is_string() || j->is_null(),
           value.setPath(j->is_null() ? "" : j->get<std::string>()))
#undef READ_FIELD

template <class T, class Check>
static bool readArray(const json& j, std::vector<T>& out, Check ok) {
    if (!j.is_array()) return false;
    // Filled aside and moved in at the end, so [1, "x"] read as ints leaves the old list
    // untouched.
    std::vector<T> values;
    for (const auto& item : j) {
        if (!ok(item)) return false;
        values.push_back(item.get<T>());
    }
    out = std::move(values);
    return true;
}

void JsonReader::field(const char* name, std::vector<int>& value) {
    if (const json* j = find(name); j && !readArray(*j, value, isInt)) bad_.emplace_back(name);
}
void JsonReader::field(const char* name, std::vector<float>& value) {
    if (const json* j = find(name); j && !readArray(*j, value, isFloat)) bad_.emplace_back(name);
}
void JsonReader::field(const char* name, std::vector<std::string>& value) {
    if (const json* j = find(name); j && !readArray(*j, value, [](const json& i) { return i.is_string(); }))
        bad_.emplace_back(name);
}
void JsonReader::field(const char* name, std::vector<ObjectRef>& value) {
    const json* j = find(name);
    if (!j) return;
    std::vector<std::string> paths;
    if (!readArray(*j, paths, [](const json& i) { return i.is_string(); })) {
        bad_.emplace_back(name);
        return;
    }
    // The old references are dropped, and the new ones hold only paths until RefResolver runs.
    // Unlike a single reference, a list takes no null items.
    value.assign(paths.size(), ObjectRef{});
    for (std::size_t i = 0; i < paths.size(); ++i) value[i].setPath(paths[i]);
}

void JsonWriter::field(const char* name, std::vector<ObjectRef>& value) {
    json list = json::array();
    // An empty reference is written as null, so positions in the list are kept.
    for (const auto& ref : value) list.push_back(toJson(ref));
    result[name] = std::move(list);
}

Object* resolvePath(Object& base, const std::string& path) {
    if (!path.empty() && path.front() == '/') return base.scene().findPath(path);
    return base.find(path);
}

void RefResolver::field(const char* name, ObjectRef& value) {
    // Skips references with nothing to find and those already resolved, so the resolver can run
    // again over the same fields.
    if (value.path().empty() || value.get()) return;
    std::string path = value.path();
    Object* target = resolvePath(base_, path);
    if (!target) {
        // The reference keeps its path, so a later run can try again.
        unresolved_.push_back(std::string(name) + " -> " + path);
        return;
    }
    value = ObjectRef(target);
    // A reference built from an object holds only its scene and id, so the path is put back.
    value.setPath(path);
}

void RefResolver::field(const char* name, std::vector<ObjectRef>& value) {
    for (auto& ref : value) field(name, ref);
}

// Holds the object's id and not its address, so get() looks it up each time and can return null
// once the scene no longer knows that id.
ObjectRef::ObjectRef(Object* object)
    : scene_(object ? &object->scene() : nullptr), id_(object ? object->id() : 0) {}

Object* ObjectRef::get() const {
    return scene_ ? scene_->byId(id_) : nullptr;
}

}  // namespace eng
