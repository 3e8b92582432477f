// Named fields of components, visited by one Reflector: the template loader sets them from
// scene data, the harness prints them, and object references are resolved after loading.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Object;
class Scene;
using ObjectId = std::uint64_t;

/// A reference to a scene object that is safe to keep: it finds nothing once the object is
/// destroyed. In scene data it is written as a path, relative to the object that carries the
/// component ("." is that object, "Panel/Button", "../Title") or absolute from the scene root
/// ("/Canvas/Title").
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Object* object);

    Object* get() const;
    Object* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }

    /// The path the reference was written with in scene data (empty when set in code).
    const std::string& path() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }

private:
    Scene* scene_ = nullptr;
    ObjectId id_ = 0;
    std::string path_;
};

/// Visits a component's fields by name. Each overload both reads and may write the value.
class Reflector {
public:
    virtual ~Reflector() = default;
    virtual void field(const char* name, int& value) = 0;
    virtual void field(const char* name, float& value) = 0;
    virtual void field(const char* name, bool& value) = 0;
    virtual void field(const char* name, std::string& value) = 0;
    virtual void field(const char* name, Vec2& value) = 0;
    virtual void field(const char* name, Vec3& value) = 0;
    virtual void field(const char* name, Color& value) = 0;
    virtual void field(const char* name, ObjectRef& value) = 0;
    virtual void field(const char* name, std::vector<int>& value) = 0;
    virtual void field(const char* name, std::vector<float>& value) = 0;
    virtual void field(const char* name, std::vector<std::string>& value) = 0;
    virtual void field(const char* name, std::vector<ObjectRef>& value) = 0;
    /// A list of actions ("path:Component.Handler(arg)"): scene data sets it as any list of
    /// texts, and the template loader checks that something handles each.
    virtual void actions(const char* name, std::vector<std::string>& value) { field(name, value); }
};

/// Skips every field: the base of reflectors that look at one kind only.
class SkippingReflector : public Reflector {
public:
    void field(const char*, int&) override {}
    void field(const char*, float&) override {}
    void field(const char*, bool&) override {}
    void field(const char*, std::string&) override {}
    void field(const char*, Vec2&) override {}
    void field(const char*, Vec3&) override {}
    void field(const char*, Color&) override {}
    void field(const char*, ObjectRef&) override {}
    void field(const char*, std::vector<int>&) override {}
    void field(const char*, std::vector<float>&) override {}
    void field(const char*, std::vector<std::string>&) override {}
    void field(const char*, std::vector<ObjectRef>&) override {}
};

}  // namespace eng
