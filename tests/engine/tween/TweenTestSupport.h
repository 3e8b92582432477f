// Helpers shared by the tween tests: values to animate and a log of callback events.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"

namespace eng::tweentest {

/// Two floats and a point the tests animate, with getters and setters for the manager.
struct Animated {
    float x = 0;
    float y = 0;
    Vec3 point;

    Getter<float> getX() {
        return [this] { return x; };
    }
    Setter<float> setX() {
        return [this](float v) { x = v; };
    }
    Getter<float> getY() {
        return [this] { return y; };
    }
    Setter<float> setY() {
        return [this](float v) { y = v; };
    }
    Getter<Vec3> getPoint() {
        return [this] { return point; };
    }
    Setter<Vec3> setPoint() {
        return [this](Vec3 v) { point = v; };
    }
};

/// Named callback events, each with the clock time of the update that fired it.
struct EventLog {
    struct Event {
        std::string name;
        float time;
    };
    float clock = 0;
    std::vector<Event> events;

    TweenCallback mark(std::string name) {
        return [this, name] { events.push_back({name, clock}); };
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Event& event : events) out.push_back(event.name);
        return out;
    }
    /// Advances the clock, then the tweens, so callbacks see the time the update ends at.
    void step(TweenManager& tweens, float dt) {
        clock += dt;
        tweens.update(dt);
    }
};

}  // namespace eng::tweentest
