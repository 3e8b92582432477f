/*
 * Turns changes to a scene object's local transform, or to a graphic's colour, into tweens. The
 * helpers build a getter and a setter, hand both to the tween manager reached through the object's
 * scene, and stamp the resulting handle with the object's id. That id is what Scene::markDestroyed
 * passes to killTarget, which ties the tweens to the object's lifetime. The getters and setters
 * look the object up through an ObjectRef at call time, so a call after the object is gone reads a
 * default value or writes nothing.
 */
#include "engine/scene/NodeTweens.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"

namespace eng {

namespace {

TweenManager& tweensOf(Object& o) {
    return o.scene().engine().tweens();
}

/// Getter and setter of one Vec3 property, safe once the object is gone.
template <class Get, class Set>
std::pair<Getter<Vec3>, Setter<Vec3>> vec3Access(Object& o, Get get, Set set) {
    // Both lambdas copy the reference, since the tween calls them after this function has
    // returned.
    ObjectRef ref(&o);
    return {[ref, get] {
                Object* p = ref.get();
                return p ? get(*p) : Vec3{};
            },
            [ref, set](Vec3 v) {
                if (Object* p = ref.get()) set(*p, v);
            }};
}

auto position(Object& o) {
    return vec3Access(
        o, [](Object& p) { return p.localPosition(); }, [](Object& p, Vec3 v) { p.setLocalPosition(v); });
}
auto rotation(Object& o) {
    return vec3Access(
        o, [](Object& p) { return p.localEulerAngles(); },
        [](Object& p, Vec3 v) { p.setLocalEulerAngles(v); });
}
auto scale(Object& o) {
    return vec3Access(
        o, [](Object& p) { return p.localScale(); }, [](Object& p, Vec3 v) { p.setLocalScale(v); });
}

/// One axis of the local position: 0 for x, 1 for y.
TweenHandle moveAxis(Object& o, int axis, float end, float duration) {
    ObjectRef ref(&o);
    auto get = [ref, axis] {
        Object* p = ref.get();
        // An axis other than 0 means y.
        return p ? (axis == 0 ? p->localPosition().x : p->localPosition().y) : 0.f;
    };
    auto set = [ref, axis](float v) {
        if (Object* p = ref.get()) {
            // The position is read afresh and one component replaced, so moveX and moveY can run
            // side by side: x going to 5 on (2, 7, 0) writes (5, 7, 0) and leaves y to the other
            // tween.
            Vec3 pos = p->localPosition();
            (axis == 0 ? pos.x : pos.y) = v;
            p->setLocalPosition(pos);
        }
    };
    return tweensOf(o).to(get, set, end, duration).setTarget(o.id());
}

}  // namespace

TweenHandle moveTo(Object& o, Vec3 end, float duration) {
    auto [get, set] = position(o);
    return tweensOf(o).to(get, set, end, duration).setTarget(o.id());
}

TweenHandle moveX(Object& o, float x, float duration) {
    return moveAxis(o, 0, x, duration);
}
TweenHandle moveY(Object& o, float y, float duration) {
    return moveAxis(o, 1, y, duration);
}

// The angles are degrees and go to the manager as given; nothing here wraps them, so an end of 370
// is not turned into 10.
TweenHandle rotateTo(Object& o, Vec3 euler, float duration) {
    auto [get, set] = rotation(o);
    return tweensOf(o).to(get, set, euler, duration).setTarget(o.id());
}

TweenHandle scaleTo(Object& o, Vec3 end, float duration) {
    auto [get, set] = scale(o);
    return tweensOf(o).to(get, set, end, duration).setTarget(o.id());
}

TweenHandle punchPosition(Object& o, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto [get, set] = position(o);
    return tweensOf(o).punch(get, set, punch, duration, vibrato, elasticity).setTarget(o.id());
}

TweenHandle punchScale(Object& o, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto [get, set] = scale(o);
    return tweensOf(o).punch(get, set, punch, duration, vibrato, elasticity).setTarget(o.id());
}

TweenHandle punchRotation(Object& o, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto [get, set] = rotation(o);
    return tweensOf(o).punch(get, set, punch, duration, vibrato, elasticity).setTarget(o.id());
}

TweenHandle shakePosition(Object& o, float duration, Vec3 strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    auto [get, set] = position(o);
    return tweensOf(o)
        .shake(get, set, duration, strength, vibrato, randomness, snapping, fadeOut)
        .setTarget(o.id());
}

TweenHandle pathTo(Object& o, std::vector<Vec3> waypoints, float duration, int resolution) {
    auto [get, set] = position(o);
    return tweensOf(o).path(get, set, std::move(waypoints), duration, resolution).setTarget(o.id());
}

TweenHandle colorTo(Graphic& g, Color end, float duration) {
    Object& o = g.object();
    ObjectRef ref(&o);
    Graphic* graphic = &g;
    // The graphic lives as long as its object, and the tween dies with the object.
    auto get = [ref, graphic] { return ref ? graphic->color() : Color{}; };
    // The reference is tested before the raw pointer is used, because the pointer alone cannot
    // tell whether the graphic still exists.
    auto set = [ref, graphic](Color c) {
        if (ref) graphic->setColor(c);
    };
    return tweensOf(o).to(get, set, end, duration).setTarget(o.id());
}

TweenHandle fadeTo(Graphic& g, float alpha, float duration) {
    Object& o = g.object();
    ObjectRef ref(&o);
    Graphic* graphic = &g;
    // The tweened value is a single float, so the other colour channels take no part in the
    // interpolation.
    auto get = [ref, graphic] { return ref ? graphic->color().a : 0.f; };
    auto set = [ref, graphic](float a) {
        if (ref) graphic->setAlpha(a);
    };
    return tweensOf(o).to(get, set, alpha, duration).setTarget(o.id());
}

// The sequence carries the object's id just as a single tween does, so killTarget can find it too.
SequenceHandle sequenceFor(Object& o) {
    return tweensOf(o).sequence().setTarget(o.id());
}

}  // namespace eng
