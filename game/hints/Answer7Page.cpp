#include "game/hints/Answer7Page.h"

#include "engine/scene/NodeTweens.h"
#include "engine/scene/Object.h"

namespace game {

namespace {
constexpr float kStartX = 100;
constexpr float kSlideSeconds = 2;
constexpr float kHoldSeconds = 2;
constexpr int kRuns = 3;

void placeX(eng::Object& o, float x) {
    eng::Vec3 p = o.localPosition();
    o.setLocalPosition({x, p.y, p.z});
}
}  // namespace

void Answer7Page::reflect(eng::Reflector& r) {
    r.field("ImageLeftObj", imageLeft_);
    r.field("ImageRightObj", imageRight_);
}

void Answer7Page::onEnable() {
    sequence_.kill();
    eng::Object* left = imageLeft_.get();
    eng::Object* right = imageRight_.get();
    if (!left || !right) return;
    placeX(*left, -kStartX);
    placeX(*right, kStartX);
    sequence_ = eng::sequenceFor(object())
                    .append(eng::moveX(*left, 0, kSlideSeconds))
                    .join(eng::moveX(*right, 0, kSlideSeconds))
                    .appendInterval(kHoldSeconds)
                    .setLoops(kRuns);
}

void Answer7Page::onDisable() {
    sequence_.kill();
}

}  // namespace game
