#include "game/display/AspectCamera.h"

#include "engine/scene/Engine.h"
#include "game/display/GetAspect.h"

namespace game {

namespace {
constexpr const char* kBackgroundName = "Background Color Camera";
}

void AspectCamera::reflect(eng::Reflector& r) {
    r.field("aspect", aspect);
    r.field("backgroundColor", backgroundColor);
    r.field("aspectRate", aspectRate_);
}

eng::Vec2 AspectCamera::designRatioFor(int width, int height) {
    GetAspect shape(width, height);
    if (shape.isAspect34()) return {3, 4};
    if (shape.isAspect12()) return {1, 2};
    if (shape.isAspect919()) return {9, 19.5f};
    // A phone taller still fills its screen: the room's layout reaches its top and bottom.
    if (shape.isTall() && height > width)
        return {9, 9.f * static_cast<float>(height) / static_cast<float>(width)};
    return {9, 16};
}

eng::Rect AspectCamera::fitRect(eng::Vec2 design, eng::Vec2 screen) {
    float t = design.y / design.x;
    float s = screen.y / screen.x;
    // Both ratios are height over width. A 9:16 design on a square screen has t 1.78 and s 1, so w
    // is 0.5625 and the side bars are 0.21875 each.
    if (t > s) {
        float w = s / t;
        return {(1 - w) / 2, 0, w, 1};
    }
    // A 9:16 design on 900x2000 gives h 0.8, with bars of 0.1 above and below.
    float h = t / s;
    return {0, (1 - h) / 2, 1, h};
}

void AspectCamera::start() {
    eng::Vec2 screen = engine().device().screenSize();
    aspect = designRatioFor(static_cast<int>(screen.x), static_cast<int>(screen.y));
    aspectRate_ = aspect.x / aspect.y;
    camera_ = object().get<eng::Camera>();
    createBackgroundCamera();
    fit();
}

void AspectCamera::createBackgroundCamera() {
    // One per process, however many scenes or cameras come and go.
    if (scene().root().find(kBackgroundName)) return;
    eng::Object* o = scene().create(kBackgroundName);
    auto* camera = o->add<eng::Camera>();
    camera->setDepth(-99);
    camera->setClearSolid(true);
    camera->setBackgroundColor(backgroundColor);
    // An empty mask leaves this camera nothing to draw but its clear colour.
    camera->setCullingMask(0);
    camera->setClipPlanes(1, 1.1f);
    camera->setFieldOfView(1);
}

void AspectCamera::fit() {
    if (!camera_) return;
    camera_->setRect(fitRect(aspect, engine().device().screenSize()));
    camera_->refreshAspect(engine().device().screenSize());
}

void AspectCamera::update(float) {
    if (misfit()) fit();
}

float AspectCamera::nextWakeIn() const {
    return misfit() ? 0 : eng::kNoWake;
}

}  // namespace game
