// Reflectors that move component fields to and from JSON: scene data in, harness reports out.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Reflect.h"

namespace eng {

/// True when no array or object in the JSON text lies more than `maxDepth` levels deep. Read
/// before parsing: parsed values are copied and compared by recursion, one stack frame a level.
bool jsonNestingWithin(std::string_view text, int maxDepth);

/// Parses a colour: [r, g, b, a] with 0..1 channels, [r, g, b] or "#RRGGBB" / "#RRGGBBAA".
bool colorFromJson(const nlohmann::json& j, Color& out);
bool vec3FromJson(const nlohmann::json& j, Vec3& out);
bool vec2FromJson(const nlohmann::json& j, Vec2& out);
nlohmann::json toJson(Vec3 v);
nlohmann::json toJson(Vec2 v);
nlohmann::json toJson(Color c);
nlohmann::json toJson(const ObjectRef& ref);

/// Sets the fields present in a JSON object; collects the names of values of the wrong kind.
class JsonReader final : public Reflector {
public:
    explicit JsonReader(const nlohmann::json& data) : data_(data) {}
    const std::vector<std::string>& badFields() const { return bad_; }
    const std::vector<std::string>& seenFields() const { return seen_; }

    void field(const char* name, int& value) override;
    void field(const char* name, float& value) override;
    void field(const char* name, bool& value) override;
    void field(const char* name, std::string& value) override;
    void field(const char* name, Vec2& value) override;
    void field(const char* name, Vec3& value) override;
    void field(const char* name, Color& value) override;
    void field(const char* name, ObjectRef& value) override;
    void field(const char* name, std::vector<int>& value) override;
    void field(const char* name, std::vector<float>& value) override;
    void field(const char* name, std::vector<std::string>& value) override;
    void field(const char* name, std::vector<ObjectRef>& value) override;

private:
    const nlohmann::json* find(const char* name);
    const nlohmann::json& data_;
    std::vector<std::string> bad_;
    std::vector<std::string> seen_;
};

/// Writes every field into a JSON object (object references as path and active state).
class JsonWriter final : public Reflector {
public:
    nlohmann::json result = nlohmann::json::object();

    void field(const char* name, int& value) override { result[name] = value; }
    void field(const char* name, float& value) override { result[name] = value; }
    void field(const char* name, bool& value) override { result[name] = value; }
    void field(const char* name, std::string& value) override { result[name] = value; }
    void field(const char* name, Vec2& value) override { result[name] = toJson(value); }
    void field(const char* name, Vec3& value) override { result[name] = toJson(value); }
    void field(const char* name, Color& value) override { result[name] = toJson(value); }
    void field(const char* name, ObjectRef& value) override { result[name] = toJson(value); }
    void field(const char* name, std::vector<int>& value) override { result[name] = value; }
    void field(const char* name, std::vector<float>& value) override { result[name] = value; }
    void field(const char* name, std::vector<std::string>& value) override { result[name] = value; }
    void field(const char* name, std::vector<ObjectRef>& value) override;
};

/// Visits only object references, resolving their paths against a base object.
class RefResolver final : public SkippingReflector {
public:
    RefResolver(Object& base, std::vector<std::string>& unresolved) : base_(base), unresolved_(unresolved) {}
    using SkippingReflector::field;
    void field(const char* name, ObjectRef& value) override;
    void field(const char* name, std::vector<ObjectRef>& value) override;

private:
    Object& base_;
    std::vector<std::string>& unresolved_;
};

/// Finds the object at `path`: absolute from the scene root ("/Canvas/X") or relative to `base`.
Object* resolvePath(Object& base, const std::string& path);

}  // namespace eng
