/*
 * Drives the lifecycle of components across the object tree, and keeps the id and tag indexes and
 * the delayed steps. Flags on the component record which callbacks have run: wake handles awake
 * and onEnable, startPending handles start, and the update passes skip components that have not
 * started, so startPending has to come before them. Destruction has two stages: destroy disables
 * and unregisters a subtree at once, and flushDestroyed later runs onDestroy and frees the memory.
 * Pointers held during a callback thus stay valid until the flush.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/TemplateLoader.h"

namespace eng {

void DelayHandle::cancel() {
    if (scene_) scene_->cancelDelay(id_);
}

bool DelayHandle::pending() const {
    return scene_ && scene_->delayPending(id_);
}

Scene& Component::scene() const {
    return object_->scene();
}
Engine& Component::engine() const {
    return object_->scene().engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && !object_->destroyed() && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Here only the flag changes; wake reads it later, when the object becomes active or the build
    // ends.
    if (!object_ || object_->destroyed() || !object_->activeInHierarchy() || object_->scene().building())
        return;
    if (enabled) {
        object_->scene().onComponentAdded(*this);
    } else if (enabledCalled_) {
        // Cleared before the call, so a deactivation from inside onDisable does not run it a
        // second time.
        enabledCalled_ = false;
        onDisable();
    }
}

// The step belongs to the component's object: destroying the object cancels it, but deactivating
// the object or disabling the component does not.
DelayHandle Component::after(float seconds, std::function<void()> step) {
    return {&scene(), scene().scheduleDelay(*this, seconds, std::move(step))};
}

// The root is never attached to a parent, so it is entered in live_ by hand.
Scene::Scene(Engine& engine) : engine_(engine), root_(std::make_unique<Object>(*this, nextId(), "")) {
    live_[root_->id()] = root_.get();
}

Scene::~Scene() {
    // Objects go without running their lifecycle: the process or the test is ending.
    delays_.clear();
}

Object* Scene::create(std::string name, Object* parent) {
    if (!parent) parent = root_.get();
    auto object = std::make_unique<Object>(*this, nextId(), std::move(name));
    Object* raw = object.get();
    parent->attachChild(std::move(object));
    return raw;
}

Object* Scene::instantiate(const std::string& name, Object* parent, Vec3 localPosition) {
    return engine_.templates().instantiate(name, parent ? parent : root_.get(), &localPosition);
}

Object* Scene::instantiate(const std::string& name, Object* parent) {
    return engine_.templates().instantiate(name, parent ? parent : root_.get(), nullptr);
}

void Scene::onAttached(Object& object) {
    live_[object.id()] = &object;
    if (object.tag().empty()) return;
    // An object moved to another parent is attached again; its tag keeps its one entry.
    auto& list = tags_[object.tag()];
    if (std::find(list.begin(), list.end(), &object) == list.end()) list.push_back(&object);
}

void Scene::registerTag(Object& object, const std::string& oldTag) {
    if (!oldTag.empty()) {
        auto& list = tags_[oldTag];
        list.erase(std::remove(list.begin(), list.end(), &object), list.end());
    }
    // Untagged and destroyed objects stay out of the index, so a late setTag cannot bring a
    // destroyed one back.
    if (!object.tag().empty() && !object.destroyed()) tags_[object.tag()].push_back(&object);
}

Object* Scene::byId(ObjectId id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : it->second;
}

// Inactive objects are passed over, so the result is the first active entry in the tag's list.
Object* Scene::findWithTag(std::string_view tag) const {
    auto it = tags_.find(tag);
    if (it == tags_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    auto it = tags_.find(tag);
    if (it == tags_.end()) return out;
    for (Object* o : it->second)
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

// An empty path or "/" yields the root itself.
Object* Scene::findPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return root_->find(path);
}

bool Scene::sendToTag(std::string_view tag, std::string_view message, const MessageArg& arg) {
    Object* target = findWithTag(tag);
    return target && target->sendMessage(message, arg);
}

void Scene::sendToAllWithTag(std::string_view tag, std::string_view message, const MessageArg& arg) {
    // The loop runs over a copy, so handlers may change tags freely; the destroyed test covers
    // objects that an earlier handler removed.
    for (Object* o : findAllWithTag(tag))
        if (!o->destroyed()) o->sendMessage(message, arg);
}

// Awake runs once, even for a disabled component. The conditions for onEnable are tested after it,
// because awake may itself disable the component or destroy the object.
void Scene::wake(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    if (c.enabled_ && !c.enabledCalled_ && !c.object_->destroyed() && c.object_->activeInHierarchy()) {
        c.enabledCalled_ = true;
        c.onEnable();
    }
}

void Scene::onComponentAdded(Component& component) {
    if (building_ || !component.object_->activeInHierarchy()) return;
    wake(component);
}

void Scene::endBuild(Object* builtRoot) {
    // Builds nest: when an inner one ends the count goes from 2 to 1 and nothing wakes, then the
    // outermost one wakes its whole tree. An inactive root waits for onActiveChanged.
    if (--building_ > 0 || !builtRoot || !builtRoot->activeInHierarchy()) return;
    setLiveTree(*builtRoot, true);
}

void Scene::setLiveTree(Object& object, bool enable) {
    if (object.destroyed() || !object.activeSelf()) return;
    // Index loops, because the callbacks may add components or children and so reallocate these
    // vectors.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (enable) {
            wake(c);
        } else if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.onDisable();
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) setLiveTree(*object.children_[i], enable);
}

void Scene::onActiveChanged(Object& object, bool wasActive) {
    bool now = object.activeInHierarchy();
    // Switching an object under an inactive parent changes nothing in effect, so no callbacks run.
    if (now == wasActive || building_) return;
    // setLiveTree skips inactive objects, so walk from the changed one with its own flag.
    bool self = object.activeSelf_;
    object.activeSelf_ = true;
    setLiveTree(object, now);
    object.activeSelf_ = self;
}

// Visits parents before their children and skips inactive branches. The destroyed flag is tested
// again on each round, since fn may destroy the object being walked.
template <class Fn>
void Scene::forEachLive(Object& object, Fn&& fn) {
    if (object.destroyed_ || !object.activeSelf_) return;
    for (std::size_t i = 0; i < object.components_.size() && !object.destroyed_; ++i) {
        Component& c = *object.components_[i];
        if (c.enabled_ && c.awoken_) fn(c);
    }
    for (std::size_t i = 0; i < object.children_.size() && !object.destroyed_; ++i)
        forEachLive(*object.children_[i], fn);
}

void Scene::startPending() {
    forEachLive(*root_, [](Component& c) {
        // The active state is asked again because an earlier callback in this pass may have
        // switched off an ancestor the walk has already passed.
        if (!c.started_ && c.isActiveAndEnabled()) {
            c.started_ = true;
            c.start();
        }
    });
}

bool Scene::fixedUpdate(float dt) {
    bool own = false;
    forEachLive(*root_, [dt, &own](Component& c) {
        if (!c.started_ || !c.isActiveAndEnabled()) return;
        c.fixedUpdate(dt);
        // Read after the call, so a value set during fixedUpdate itself counts.
        own = own || c.ownFixedUpdate_;
    });
    return own;
}

void Scene::update(float dt) {
    forEachLive(*root_, [dt](Component& c) {
        if (c.started_ && c.isActiveAndEnabled()) c.update(dt);
    });
}

std::uint64_t Scene::scheduleDelay(Component& owner, float seconds, std::function<void()> step) {
    std::uint64_t id = ++lastDelayId_;
    // The due time is absolute scene time, and a negative delay counts as zero.
    delays_.push_back({id, owner.object().id(), time_ + std::max(0.f, seconds), std::move(step)});
    return id;
}

void Scene::cancelDelay(std::uint64_t id) {
    auto it = std::find_if(delays_.begin(), delays_.end(), [id](const Delay& d) { return d.id == id; });
    // Only the step is emptied; the entry stays until runDelays sweeps it, and the other delay
    // functions treat an empty step as cancelled.
    if (it != delays_.end()) it->step = nullptr;
}

bool Scene::delayPending(std::uint64_t id) const {
    return std::any_of(delays_.begin(), delays_.end(), [id](const Delay& d) { return d.id == id && d.step; });
}

// Returns -1 when nothing is pending and 0 for a step that is already due.
float Scene::nextDelayIn() const {
    float next = -1;
    for (const Delay& d : delays_) {
        if (!d.step) continue;
        float in = std::max(0.f, d.due - time_);
        if (next < 0 || in < next) next = in;
    }
    return next;
}

float Scene::nextWakeIn() {
    float next = nextDelayIn();
    forEachLive(*root_, [&next](Component& c) {
        if (!c.isActiveAndEnabled()) return;
        // A component still waiting for its start counts as due at once.
        next = soonerWake(next, c.started_ ? c.nextWakeIn() : 0);
    });
    return next;
}

void Scene::runDelays(float dt) {
    time_ += dt;
    // Steps scheduled while these run wait at least until the next frame.
    std::uint64_t newest = lastDelayId_;
    // The list is searched anew for each step, because a step may schedule or cancel others and so
    // invalidate iterators.
    for (;;) {
        auto due = delays_.end();
        for (auto it = delays_.begin(); it != delays_.end(); ++it) {
            if (it->id > newest || !it->step || it->due > time_) continue;
            // Earliest due goes first: at time 1.0, a step due at 0.4 runs before one due at 0.9
            // even if it was scheduled later. The strict comparison keeps equal times in
            // scheduling order.
            if (due == delays_.end() || it->due < due->due) due = it;
        }
        if (due == delays_.end()) break;
        // Moved out before the call, since a step that schedules another can reallocate the list;
        // the explicit null marks the entry as done.
        auto step = std::move(due->step);
        due->step = nullptr;
        step();
    }
    delays_.erase(std::remove_if(delays_.begin(), delays_.end(), [](const Delay& d) { return !d.step; }),
                  delays_.end());
}

void Scene::markDestroyed(Object& object, bool wasActive) {
    if (object.destroyed_) return;
    // Activity is handed down as a parameter, because by the time the children are visited their
    // parent is already marked destroyed and activeInHierarchy would say false.
    wasActive = wasActive && object.activeSelf_;
    if (wasActive) {
        for (auto& c : object.components_)
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
    }
    object.destroyed_ = true;
    live_.erase(object.id());
    if (!object.tag().empty()) {
        auto& list = tags_[object.tag()];
        list.erase(std::remove(list.begin(), list.end(), &object), list.end());
    }
    for (auto& d : delays_)
        if (d.owner == object.id()) d.step = nullptr;
    // Matches the id that the tween helpers set as target.
    engine_.tweens().killTarget(object.id());
    for (std::size_t i = 0; i < object.children_.size(); ++i) markDestroyed(*object.children_[i], wasActive);
}

void Scene::destroy(Object* object) {
    if (!object || object->destroyed_ || object == root_.get()) return;
    markDestroyed(*object, object->activeInHierarchy());
    doomed_.push_back(object);
}

void Scene::flushDestroyed() {
    // An onDestroy handler may destroy further objects; those land in doomed_ and are handled in
    // another round.
    while (!doomed_.empty()) {
        std::vector<Object*> now;
        now.swap(doomed_);
        // Only the topmost destroyed objects are freed; their subtrees go with them.
        std::erase_if(now, [](Object* o) { return o->parent_ && o->parent_->destroyed_; });
        for (Object* object : now) {
            // Runs onDestroy through the whole subtree before any of it is freed, and only on
            // components that were awoken.
            std::vector<Object*> stack{object};
            while (!stack.empty()) {
                Object* o = stack.back();
                stack.pop_back();
                for (auto& c : o->components_)
                    if (c->awoken_) c->onDestroy();
                for (auto& child : o->children_) stack.push_back(child.get());
            }
            // The returned owner is discarded, which deletes the object and everything below it.
            object->parent_->detachChild(object);
        }
    }
}

}  // namespace eng
