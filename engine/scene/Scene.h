// The scene: owns every object, indexes tags, runs the component lifecycle and delayed
// steps, and frees destroyed objects at a safe point after the current step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/StringMap.h"
#include "engine/scene/Object.h"

namespace eng {

class Engine;
class ComponentRegistry;

class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    /// The unnamed root; its children are the top-level objects (canvas, world, controllers).
    Object& root() const { return *root_; }

    /// A new active object, last child of `parent` (the root when null).
    Object* create(std::string name, Object* parent = nullptr);
    /// Builds the template `name` (assets/templates/<name>.json) under `parent` at a local
    /// position. Null, with an error logged, when the template is missing or malformed.
    Object* instantiate(const std::string& name, Object* parent, Vec3 localPosition);
    Object* instantiate(const std::string& name, Object* parent);
    /// Takes the object and its subtree out at once (not findable, no messages, updates,
    /// tweens or delayed steps) and frees it after the current step.
    void destroy(Object* object);

    Object* byId(ObjectId id) const;
    /// The first active object carrying `tag`, in creation order.
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    /// An object by absolute path ("/Canvas/Title" or "Canvas/Title"); inactive ones too.
    Object* findPath(std::string_view path) const;
    /// Sends to the first active object with `tag`; dropped when there is none.
    bool sendToTag(std::string_view tag, std::string_view message, const MessageArg& arg = {});
    /// Sends to every active object with `tag` (the movement buttons a board hides).
    void sendToAllWithTag(std::string_view tag, std::string_view message, const MessageArg& arg = {});

    // The frame, in the engine's order.
    void startPending();
    /// True when a live component has a fixed update of its own: without one, further steps
    /// before the next update() would do nothing.
    bool fixedUpdate(float dt);
    void update(float dt);
    void runDelays(float dt);
    void flushDestroyed();
    float time() const { return time_; }

    std::uint64_t scheduleDelay(Component& owner, float seconds, std::function<void()> step);
    void cancelDelay(std::uint64_t id);
    bool delayPending(std::uint64_t id) const;
    std::size_t pendingDelayCount() const { return delays_.size(); }
    /// Seconds of scene time until the earliest pending delayed step is due (0 when one is
    /// overdue), or a negative number when none is pending.
    float nextDelayIn() const;
    /// When the scene next needs a frame by itself: its earliest delayed step or component wake
    /// (see Component::nextWakeIn), 0 while a live component waits for its start; kNoWake
    /// when nothing is due.
    float nextWakeIn();

    /// While building a template, components are added without running their lifecycle;
    /// activateBuilt() then wakes the finished subtree.
    void beginBuild() { ++building_; }
    void endBuild(Object* builtRoot);
    bool building() const { return building_ > 0; }

    /// How a top-level object's units map to screen pixels (canvas scale or world camera);
    /// set by the display.
    void setScreenMapper(std::function<Affine(const Object& topLevel)> mapper) {
        screenMapper_ = std::move(mapper);
    }
    Affine rootToScreen(const Object& topLevel) const {
        return screenMapper_ ? screenMapper_(topLevel) : Affine{};
    }

    // Used by Object.
    void registerTag(Object& object, const std::string& oldTag);
    void onAttached(Object& object);
    void onActiveChanged(Object& object, bool wasActive);
    void onComponentAdded(Component& component);
    ObjectId nextId() { return ++lastId_; }

private:
    struct Delay {
        std::uint64_t id;
        ObjectId owner;
        float due;
        std::function<void()> step;
    };
    template <class Fn>
    void forEachLive(Object& object, Fn&& fn);
    void setLiveTree(Object& object, bool enable);
    void wake(Component& component);
    void markDestroyed(Object& object, bool wasActive);

    Engine& engine_;
    std::function<Affine(const Object&)> screenMapper_;
    std::unique_ptr<Object> root_;
    std::unordered_map<ObjectId, Object*> live_;
    StringMap<std::vector<Object*>> tags_;
    std::vector<Delay> delays_;
    std::vector<Object*> doomed_;
    std::uint64_t lastDelayId_ = 0;
    ObjectId lastId_ = 0;
    float time_ = 0;
    int building_ = 0;
};

}  // namespace eng
