/*
 * Enabling the page places the pictures at x -100 and 100 and starts a looped sequence that brings
 * both to 0; disabling kills it, so the next showing begins afresh.
 */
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
    r.field("ImageLeftObj", ImageLeftObj);
    r.field("ImageRightObj", ImageRightObj);
}

void Answer7Page::onEnable() {
    // An earlier sequence must stop before the pictures are placed, or it could move them again.
    m_Sequence.kill();
    eng::Object* left = ImageLeftObj.get();
    eng::Object* right = ImageRightObj.get();
    if (!left || !right) return;
    placeX(*left, -kStartX);
    placeX(*right, kStartX);
    // The joined slide runs alongside the first, so one run lasts 2 + 2 = 4 seconds and all three
    // take 12.
    m_Sequence = eng::sequenceFor(object())
                     .append(eng::moveX(*left, 0, kSlideSeconds))
                     .join(eng::moveX(*right, 0, kSlideSeconds))
                     .appendInterval(kHoldSeconds)
                     .setLoops(kRuns);
}

void Answer7Page::onDisable() {
    m_Sequence.kill();
}

}  // namespace game
