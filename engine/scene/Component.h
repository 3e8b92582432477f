// Components: the behaviour attached to scene objects. The engine drives their lifecycle
// (awake, enable, start, update, fixed update, disable, destroy) and delivers named messages
// to the handlers each component type registers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/StringMap.h"
#include "engine/scene/Message.h"
#include "engine/scene/Reflect.h"

namespace eng {

class Engine;
class Object;
class Scene;

/// A wake: seconds from now until something needs the next frame, 0 for the very next one.
/// kNoWake: nothing is due by time alone (only input, a message or an answer from outside can
/// change that), so the main loop may sleep until then.
inline constexpr float kNoWake = -1;

/// The sooner of two wakes; kNoWake only when neither is due.
inline float soonerWake(float a, float b) {
    if (a < 0) return b;
    if (b < 0) return a;
    return a < b ? a : b;
}

/// The wake of a countdown that has run `elapsed` of its `length` seconds.
inline float wakeAfter(float length, float elapsed) {
    return length > elapsed ? length - elapsed : 0;
}

/// One delayed step; cancel() is safe after it ran or after its owner died.
class DelayHandle {
public:
    DelayHandle() = default;
    DelayHandle(Scene* scene, std::uint64_t id) : scene_(scene), id_(id) {}
    void cancel();
    bool pending() const;

private:
    Scene* scene_ = nullptr;
    std::uint64_t id_ = 0;
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The registered type name ("Image", "ScreenButton").
    virtual const std::string& typeName() const = 0;

    Object& object() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Runs the handler registered under `name`; false when this type has none.
    virtual bool receive(std::string_view name, const MessageArg& arg) = 0;
    virtual bool hasHandler(std::string_view name) const = 0;

    /// Visits the fields that scene data may set and the harness may print.
    virtual void reflect(Reflector&) {}

    /// Runs `step` after `seconds` of game time, on a later frame, unless this component's
    /// object is destroyed first.
    DelayHandle after(float seconds, std::function<void()> step);

    /// When update() or fixedUpdate() next does something by itself: a timer of its own runs
    /// out, or something it watches has changed (0). A component that updates and does not say
    /// is asked every frame, so the main loop never sleeps past it.
    virtual float nextWakeIn() const { return ownUpdate_ || ownFixedUpdate_ ? 0 : kNoWake; }

protected:
    // Lifecycle, in the engine's order. awake() runs once, when the object is first active.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // A type that keeps these learns on their first call that it has nothing to wake for.
    virtual void update(float /*dt*/) { ownUpdate_ = false; }
    virtual void fixedUpdate(float /*dt*/) { ownFixedUpdate_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class Scene;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool ownUpdate_ = true;       // false once Component::update ran: the type has no update of its own
    bool ownFixedUpdate_ = true;
};

/// The handler table of one component type: message and tap handler names to members.
template <class T>
class HandlerTable {
public:
    using Call = std::function<void(T&, const MessageArg&)>;

    HandlerTable& on(std::string name, void (T::*fn)()) {
        calls_[std::move(name)] = [fn](T& self, const MessageArg&) { (self.*fn)(); };
        return *this;
    }
    HandlerTable& on(std::string name, void (T::*fn)(int)) {
        calls_[std::move(name)] = [fn](T& self, const MessageArg& a) { (self.*fn)(a.asInt()); };
        return *this;
    }
    HandlerTable& on(std::string name, void (T::*fn)(float)) {
        calls_[std::move(name)] = [fn](T& self, const MessageArg& a) { (self.*fn)(a.asFloat()); };
        return *this;
    }
    HandlerTable& on(std::string name, void (T::*fn)(bool)) {
        calls_[std::move(name)] = [fn](T& self, const MessageArg& a) { (self.*fn)(a.asInt() != 0); };
        return *this;
    }
    template <class Record>
    HandlerTable& on(std::string name, void (T::*fn)(const Record&)) {
        calls_[std::move(name)] = [fn](T& self, const MessageArg& a) {
            if (const Record* r = a.asRecord<Record>()) (self.*fn)(*r);
        };
        return *this;
    }

    /// A handler given as a callable, e.g. one of a numbered family ("OnSkipButton7").
    HandlerTable& onCall(std::string name, Call call) {
        calls_[std::move(name)] = std::move(call);
        return *this;
    }

    const Call* find(std::string_view name) const {
        auto it = calls_.find(name);
        return it == calls_.end() ? nullptr : &it->second;
    }

private:
    StringMap<Call> calls_;
};

/// Base of concrete components: `class Screen100 : public Behaviour<Screen100>` with
/// `static constexpr const char* kTypeName = "Screen100";` and, optionally,
/// `static void handlers(HandlerTable<Screen100>&)` registering its message handlers.
/// `Base` is Component or an intermediate base such as Graphic.
template <class T, class Base = Component>
class Behaviour : public Base {
public:
    const std::string& typeName() const override {
        static const std::string name = T::kTypeName;
        return name;
    }
    bool receive(std::string_view name, const MessageArg& arg) override {
        if (const auto* call = table().find(name)) {
            (*call)(static_cast<T&>(*this), arg);
            return true;
        }
        return false;
    }
    bool hasHandler(std::string_view name) const override { return handles(name); }
    /// Whether the type registers a handler under `name`, asked without an instance.
    static bool handles(std::string_view name) { return table().find(name) != nullptr; }

    static void handlers(HandlerTable<T>&) {}

private:
    static const HandlerTable<T>& table() {
        static const HandlerTable<T> built = [] {
            HandlerTable<T> t;
            T::handlers(t);
            return t;
        }();
        return built;
    }
};

}  // namespace eng
