/*
 * Keeps the object tree, its rectangle transforms and the delivery of messages to components. A
 * parent owns its children through unique_ptr, and changes to tags, parents, active flags or
 * components are reported to the Scene, which runs the lifecycle callbacks. A destroyed object
 * stays in its parent's list until Scene::flushDestroyed, which is why lookups test destroyed_.
 * Sizes and matrices are worked out on demand by walking up the parents, so there is no cache to
 * refresh after a setter.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Scene.h"

namespace eng {

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // A zero scale or an edge-on fold has no inverse; the all-zero transform sends every point to
    // (0, 0) instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone in inverted units: scale 2 with tx 10 gives scale 0.5 with tx -5,
    // so 10 maps back to 0.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Object::Object(Scene& scene, ObjectId id, std::string name)
    : scene_(scene), id_(id), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setTag(const std::string& tag) {
    if (tag == tag_) return;
    std::string old = std::move(tag_);
    tag_ = tag;
    // registerTag reads the new tag from the object, so tag_ must be assigned first.
    scene_.registerTag(*this, old);
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        if (!c->destroyed_) out.push_back(c.get());
    return out;
}

std::size_t Object::childCount() const {
    return static_cast<std::size_t>(
        std::count_if(children_.begin(), children_.end(), [](const auto& c) { return !c->destroyed_; }));
}

// The index counts live children only: with A, a destroyed B and C, index 1 is C.
Object* Object::child(std::size_t index) const {
    for (const auto& c : children_) {
        if (c->destroyed_) continue;
        if (index == 0) return c.get();
        --index;
    }
    return nullptr;
}

// Empty parts are skipped, so a leading slash changes nothing here and an empty path returns this
// object. Going ".." above the root gives null, and among equal names the first live child wins.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent_;
            continue;
        }
        const Object* next = nullptr;
        for (const auto& c : at->children_)
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
    }
    return const_cast<Object*>(at);
}

std::string Object::path() const {
    if (!parent_) return "";
    return parent_->path() + "/" + name_;
}

// An object counts as its own descendant, which lets setParent refuse both itself and its subtree
// with one test.
bool Object::isDescendantOf(const Object* ancestor) const {
    for (const Object* at = this; at; at = at->parent_)
        if (at == ancestor) return true;
    return false;
}

void Object::setParent(Object* parent) {
    if (!parent || parent == parent_ || parent->isDescendantOf(this) || !parent_) return;
    // Read before the move, because the answer depends on the old chain of parents.
    bool was = activeInHierarchy();
    parent->attachChild(parent_->detachChild(this));
    scene_.onActiveChanged(*this, was);
}

void Object::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Taken out of its slot before the erase, which would otherwise delete this object.
    auto self = std::move(*it);
    siblings.erase(it);
    // Clamped after the removal, so a huge index means last; moving A to 1 in A, B, C gives B, A,
    // C.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

bool Object::activeInHierarchy() const {
    for (const Object* at = this; at; at = at->parent_)
        if (!at->activeSelf_ || at->destroyed_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (active == activeSelf_ || destroyed_) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    scene_.onActiveChanged(*this, was);
}

void Object::stretchOverParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    size_ = {0, 0};
    position_ = {0, 0, position_.z};
}

// A parent 800 wide with anchors 0.25 to 0.75 and a size of 20 gives 400 + 20 = 420. With equal
// anchors the parent's share is zero.
Vec2 Object::rectSize() const {
    Vec2 parentSize = parent_ ? parent_->rectSize() : Vec2{0, 0};
    return {parentSize.x * (anchorMax_.x - anchorMin_.x) + size_.x,
            parentSize.y * (anchorMax_.y - anchorMin_.y) + size_.y};
}

Rect Object::localRect() const {
    Vec2 s = rectSize();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Affine Object::localToParent() const {
    // The anchor reference point in the parent's local units (relative to its pivot).
    Vec2 ref{0, 0};
    if (parent_) {
        Rect pr = parent_->localRect();
        // The pivot picks the point between the two anchors: in a centred parent 800 wide, anchors
        // 0 to 1 with pivot 0.5 give -400 + 800 * 0.5 = 0.
        ref = {pr.x + pr.w * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
               pr.y + pr.h * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
    }
    constexpr float kDeg = std::numbers::pi_v<float> / 180.f;
    // A turn about y narrows the width by its cosine, so 180 degrees gives -1 and mirrors the
    // picture.
    float sx = scale_.x * std::cos(euler_.y * kDeg);
    float sy = scale_.y * std::cos(euler_.x * kDeg);
    float cz = std::cos(euler_.z * kDeg), sz = std::sin(euler_.z * kDeg);
    return {cz * sx, sz * sx, -sz * sy, cz * sy, ref.x + position_.x, ref.y + position_.y};
}

Affine Object::toRoot() const {
    if (!parent_ || !parent_->parent_) return Affine{};  // the scene root or a top-level object
    return parent_->toRoot() * localToParent();
}

Affine Object::toScreen() const {
    const Object* top = this;
    while (top->parent_ && top->parent_->parent_) top = top->parent_;
    return scene_.rootToScreen(*top) * toRoot();
}

Vec3 Object::rootPosition() const {
    if (!parent_ || !parent_->parent_) return position_;
    Vec2 p = (parent_->toRoot() * localToParent()).apply({0, 0});
    return {p.x, p.y, position_.z};
}

void Object::setRootPosition(Vec3 p) {
    if (!parent_ || !parent_->parent_) {
        position_ = p;
        return;
    }
    Affine parentInv = parent_->toRoot().inverse();
    Vec2 inParent = parentInv.apply({p.x, p.y});
    Affine current = localToParent();
    Vec2 origin = current.apply({0, 0});
    // Moving by the difference keeps the anchor offset out of the sum: with position 20 and origin
    // 120, a target of 150 gives 20 + 150 - 120 = 50.
    position_ = {position_.x + inParent.x - origin.x, position_.y + inParent.y - origin.y, p.z};
}

Component* Object::addComponent(std::unique_ptr<Component> component) {
    // The owner is set and the component stored before the scene is told, since that call may run
    // awake and onEnable at once.
    component->object_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    scene_.onComponentAdded(*raw);
    return raw;
}

Component* Object::componentByType(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

// receive stands before the || so that it still runs once an earlier component has handled the
// message.
bool Object::sendMessage(std::string_view name, const MessageArg& arg) {
    bool handled = false;
    // Index loop: a handler may add components; a destroyed object stops receiving.
    for (std::size_t i = 0; i < components_.size() && !destroyed_; ++i)
        handled = components_[i]->receive(name, arg) || handled;
    return handled;
}

void Object::attachChild(std::unique_ptr<Object> child) {
    child->parent_ = this;
    Object* raw = child.get();
    children_.push_back(std::move(child));
    scene_.onAttached(*raw);
}

// Ownership passes to the caller: setParent attaches the result elsewhere, while flushDestroyed
// drops it and so frees the subtree.
std::unique_ptr<Object> Object::detachChild(Object* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

}  // namespace eng
