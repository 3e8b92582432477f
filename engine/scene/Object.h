// Scene objects: a name, a tag, a parent and children, an active flag, a rectangle transform
// (position, size, pivot, anchors, scale, rotation) and the components that give behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflect.h"

namespace eng {

class Scene;

/// A 2D affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const;
};

class Object {
public:
    Object(Scene& scene, ObjectId id, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    ObjectId id() const { return id_; }
    Scene& scene() const { return scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag);

    // Hierarchy
    Object* parent() const { return parent_; }
    /// Children in draw order; destroyed children are skipped by every accessor.
    std::vector<Object*> children() const;
    std::size_t childCount() const;
    /// Calls fn(Object&) for each live child in order, without copying the list; children
    /// added meanwhile are visited too.
    template <class Fn>
    void forEachChild(Fn&& fn) const {
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->destroyed_) fn(*children_[i]);
    }
    Object* child(std::size_t index) const;
    /// A child by name, or a descendant by '/'-separated path of names.
    Object* find(std::string_view path) const;
    /// '/'-separated names from the scene root, e.g. "/Canvas/Title/StartButton".
    std::string path() const;
    bool isDescendantOf(const Object* ancestor) const;
    /// Moves this object under `parent` (last child), keeping its local values.
    void setParent(Object* parent);
    void setSiblingIndex(std::size_t index);

    // Active state
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyed() const { return destroyed_; }

    // Transform: the pivot's position relative to the anchor point of the parent's rectangle,
    // in the parent's units (y up). Size is the rectangle's size; with stretched anchors it is
    // added to the stretched part of the parent's size.
    Vec3 localPosition() const { return position_; }
    void setLocalPosition(Vec3 p) { position_ = p; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    /// Anchors (0,0)-(1,1), size and position zero: covers the whole parent.
    void stretchOverParent();
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) { scale_ = s; }
    /// Euler angles in degrees. z turns in the plane; x and y fold the picture (180 flips it).
    Vec3 localEulerAngles() const { return euler_; }
    void setLocalEulerAngles(Vec3 e) { euler_ = e; }

    /// The rectangle's actual size, with anchors applied.
    Vec2 rectSize() const;
    /// The rectangle in local units, relative to this object's pivot.
    Rect localRect() const;
    /// Local units of this object to the units of the render root (canvas or world).
    Affine toRoot() const;
    /// Local units of this object to screen pixels.
    Affine toScreen() const;
    /// This object's position in the units of its render root ("world" position).
    Vec3 rootPosition() const;
    void setRootPosition(Vec3 p);

    // Components
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* add() {
        return static_cast<T*>(addComponent(std::make_unique<T>()));
    }
    Component* addComponent(std::unique_ptr<Component> component);
    Component* componentByType(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// First component of type T here or in a descendant (active ones only when asked).
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = get<T>()) return t;
        for (Object* c : children())
            if (auto* t = c->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    /// Delivers a message to every component of this object that has the handler.
    /// Returns whether any had it.
    bool sendMessage(std::string_view name, const MessageArg& arg = {});

private:
    friend class Scene;
    void attachChild(std::unique_ptr<Object> child);
    std::unique_ptr<Object> detachChild(Object* child);
    Affine localToParent() const;

    Scene& scene_;
    ObjectId id_;
    std::string name_;
    std::string tag_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    Vec3 position_;
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec3 scale_{1, 1, 1};
    Vec3 euler_;
};

}  // namespace eng
