#include "engine/scene/Display.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

bool isCanvasRoot(const Object& o) { return o.get<Canvas>() != nullptr; }

/// The largest rectangle of the picture's aspect that fits in `r`, centred.
Rect fitAspect(Rect r, Vec2 picture) {
    if (picture.x <= 0 || picture.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    float scale = std::min(r.w / picture.x, r.h / picture.y);
    float w = picture.x * scale, h = picture.y * scale;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

}  // namespace

Display::Display(Engine& engine) : engine_(engine) {
    engine_.scene().setScreenMapper([this](const Object& top) { return rootToScreen(top); });
}

void Display::addCamera(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void Display::removeCamera(Camera* camera) { std::erase(cameras_, camera); }

Camera* Display::mainCamera() const {
    Camera* main = nullptr;
    for (Camera* c : cameras_)
        if (c->cullingMask() != 0 && (!main || c->depth() >= main->depth())) main = c;
    return main;
}

void Display::layout() {
    output_ = engine_.renderer().outputSize();
    for (Camera* c : cameras_) c->refreshAspect(output_);
    Camera* main = mainCamera();
    viewport_ = main ? main->pixelRect(output_)
                     : RectI{0, 0, static_cast<int>(output_.x), static_cast<int>(output_.y)};
    Vec2 vp{static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)};
    engine_.scene().root().forEachChild([&](Object& top) {
        if (Canvas* canvas = top.get<Canvas>()) {
            canvasScale_ = canvas->scaleFor(vp);
            top.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            top.setSize({vp.x / canvasScale_, vp.y / canvasScale_});
        }
    });
}

Affine Display::rootToScreen(const Object& top) const {
    float cx = static_cast<float>(viewport_.x) + static_cast<float>(viewport_.w) / 2;
    float cy = static_cast<float>(viewport_.y) + static_cast<float>(viewport_.h) / 2;
    float k = canvasScale_;
    if (!isCanvasRoot(top)) {
        Camera* main = mainCamera();
        float half = main ? main->orthographicSize() : 5.f;
        k = static_cast<float>(viewport_.h) / (2 * half);
    }
    return {k, 0, 0, -k, cx, cy};
}

void Display::render(Renderer& renderer) {
    layout();
    renderer.beginFrame();
    std::vector<Camera*> order = cameras_;
    std::stable_sort(order.begin(), order.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    for (Camera* camera : order) {
        RectI px = camera->pixelRect(output_);
        renderer.setClip(&px);
        if (camera->clearsSolid()) renderer.fillRect(px, camera->backgroundColor());
        if (camera->cullingMask() == 0) continue;
        engine_.scene().root().forEachChild(
            [&](Object& top) { drawTree(renderer, top, rootToScreen(top).a, px); });
    }
    renderer.setClip(nullptr);
}

RectI Display::maskedClip(const Object& object, const RectI& clip) {
    if (!object.get<RectMask>()) return clip;
    Rect r = object.localRect();
    Affine m = object.toScreen();
    Vec2 a = m.apply({r.x, r.y}), b = m.apply({r.x + r.w, r.y + r.h});
    int x0 = std::max(clip.x, static_cast<int>(std::lround(std::min(a.x, b.x))));
    int y0 = std::max(clip.y, static_cast<int>(std::lround(std::min(a.y, b.y))));
    int x1 = std::min(clip.x + clip.w, static_cast<int>(std::lround(std::max(a.x, b.x))));
    int y1 = std::min(clip.y + clip.h, static_cast<int>(std::lround(std::max(a.y, b.y))));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void Display::drawTree(Renderer& renderer, Object& object, float rootScale, const RectI& clip) {
    if (!object.activeSelf() || object.destroyed()) return;
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled()) continue;
        Rect r = object.localRect();
        if (auto* image = dynamic_cast<Image*>(g); image && image->preserveAspect())
            r = fitAspect(r, renderer.pictureSize(image->shownPicture(renderer)));
        // Rasterised at the laid-out size, so scale animations reuse the same picture.
        int w = static_cast<int>(std::lround(r.w * rootScale));
        int h = static_cast<int>(std::lround(r.h * rootScale));
        if (auto* text = dynamic_cast<Text*>(g)) text->setPixelScale(rootScale);
        const Texture* t = g->texture(renderer, w, h);
        if (!t) continue;
        Affine m = object.toScreen();
        Vec2 corners[4] = {m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}), m.apply({r.x + r.w, r.y}),
                           m.apply({r.x, r.y})};
        renderer.drawQuad(*t, corners, g->drawColor());
    }
    RectI inner = maskedClip(object, clip);
    if (inner.w <= 0 || inner.h <= 0) return;
    if (!(inner == clip)) renderer.setClip(&inner);
    object.forEachChild([&](Object& child) { drawTree(renderer, child, rootScale, inner); });
    if (!(inner == clip)) renderer.setClip(&clip);
}

Vec2 Display::screenToLocal(const Object& object, Vec2 p) { return object.toScreen().inverse().apply(p); }

Vec2 Display::centreOnScreen(const Object& object) {
    Rect r = object.localRect();
    return object.toScreen().apply({r.x + r.w / 2, r.y + r.h / 2});
}

bool Display::isShown(const Object& object) {
    if (!object.activeInHierarchy()) return false;
    for (const Object* o = &object; o; o = o->parent()) {
        Vec3 s = o->localScale();
        if (s.x == 0 || s.y == 0) return false;
    }
    return true;
}

Graphic* Display::raycast(Vec2 point) const {
    Graphic* hit = nullptr;
    RectI all{0, 0, static_cast<int>(output_.x), static_cast<int>(output_.y)};
    engine_.scene().root().forEachChild([&](Object& top) { raycastTree(top, point, hit, all); });
    return hit;
}

void Display::raycastTree(Object& object, Vec2 point, Graphic*& hit, const RectI& clip) const {
    if (!object.activeSelf() || object.destroyed()) return;
    if (point.x < clip.x || point.y < clip.y || point.x >= clip.x + clip.w || point.y >= clip.y + clip.h) return;
    // Later in draw order is on top, so the last hit wins.
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled() || !g->raycastTarget()) continue;
        Affine m = object.toScreen();
        if (m.a * m.d - m.b * m.c == 0) continue;
        if (object.localRect().contains(m.inverse().apply(point))) hit = g;
    }
    RectI inner = maskedClip(object, clip);
    object.forEachChild([&](Object& child) { raycastTree(child, point, hit, inner); });
}

}  // namespace eng
