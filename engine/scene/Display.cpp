#include "engine/scene/Display.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/render/ForwardingRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

std::string soonKey(const std::string& name, int w, int h) {
    return name + "@" + std::to_string(w) + "x" + std::to_string(h);
}

bool isCanvasRoot(const Object& o) {
    return o.get<Canvas>() != nullptr;
}

bool contains(const RectI& outer, const RectI& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// The largest rectangle of the picture's aspect that fits in `r`, centred.
Rect fitAspect(Rect r, Vec2 picture) {
    // An empty picture or rectangle has no usable ratio, so the rectangle is kept and nothing is
    // divided by zero.
    if (picture.x <= 0 || picture.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    // The tighter axis decides: a 50x50 picture in a 200x100 rectangle gets min(4, 2) = 2, so it
    // is drawn 100x100 with 50 units free on each side.
    float scale = std::min(r.w / picture.x, r.h / picture.y);
    float w = picture.x * scale, h = picture.y * scale;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

/// Walks the frame without drawing and notes the pictures not cached, so they can be
/// rasterised together before the frame is drawn.
class MissCollector final : public ForwardingRenderer {
public:
    MissCollector(Renderer& real, std::vector<PictureRequest>& misses)
        : ForwardingRenderer(real), misses_(misses) {}
    void beginFrame() override {}
    void endFrame() override {}
    void setClip(const RectI*) override {}
    void fillRect(const RectI&, Color) override {}
    void drawQuad(const Texture&, const Vec2*, Color) override {}
    const Texture* picture(const std::string& name, int w, int h) override {
        // A size that rounds to nothing is not requested, so it does not reach preparePictures().
        if (w <= 0 || h <= 0) return nullptr;
        if (const Texture* t = real_.cachedPicture(name, w, h)) return t;
        // Returning null afterwards makes drawTree move on to the next graphic, so one walk
        // gathers the whole list. A picture used twice at one size is listed twice.
        misses_.push_back({name, w, h});
        return nullptr;
    }

private:
    std::vector<PictureRequest>& misses_;
};

/// Asked for the texture of a graphic off the screen: notes a picture not cached yet and
/// makes nothing (no text laid out, no download decoded).
class SoonCollector final : public ForwardingRenderer {
public:
    SoonCollector(Renderer& real, std::vector<PictureRequest>& soon, const std::set<std::string>& tried)
        : ForwardingRenderer(real), soon_(soon), tried_(tried) {}
    const Texture* picture(const std::string& name, int w, int h) override {
        if (w > 0 && h > 0 && !real_.cachedPicture(name, w, h) && !tried_.count(soonKey(name, w, h)))
            soon_.push_back({name, w, h});
        return nullptr;
    }
    const Texture* text(const std::string&, const TextStyle&, int, int) override { return nullptr; }
    const Texture* pictureFromBytes(const std::string&, const std::string&) override { return nullptr; }

private:
    std::vector<PictureRequest>& soon_;
    const std::set<std::string>& tried_;
};

}  // namespace

// The scene keeps a callback holding this pointer, so the mapper must not be called once the
// display is gone.
Display::Display(Engine& engine) : engine_(engine) {
    engine_.scene().setScreenMapper([this](const Object& top) { return rootToScreen(top); });
}

void Display::addCamera(Camera* camera) {
    // A camera listed twice would have its whole pass drawn twice.
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void Display::removeCamera(Camera* camera) {
    std::erase(cameras_, camera);
}

// On equal depth the camera added later wins. The stable sort in drawFrame() also puts it later,
// so the main camera is the last one to draw objects.
Camera* Display::mainCamera() const {
    Camera* main = nullptr;
    for (Camera* c : cameras_)
        if (c->cullingMask() != 0 && (!main || c->depth() >= main->depth())) main = c;
    return main;
}

// Cameras come first because the main viewport sets the canvas scale, and rootToScreen() reads
// both. Anything that maps points before this has run works with the previous frame's values.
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
            // Size times scale gives back the viewport: at scale 1.5, a 1080x1920 viewport makes
            // the canvas 720x1280 units.
            top.setSize({vp.x / canvasScale_, vp.y / canvasScale_});
        }
    });
}

// The root's origin lands at the viewport's centre, and the negative vertical factor turns upward
// scene coordinates into downward pixels.
Affine Display::rootToScreen(const Object& top) const {
    float cx = static_cast<float>(viewport_.x) + static_cast<float>(viewport_.w) / 2;
    float cy = static_cast<float>(viewport_.y) + static_cast<float>(viewport_.h) / 2;
    float k = canvasScale_;
    if (!isCanvasRoot(top)) {
        Camera* main = mainCamera();
        float half = main ? main->orthographicSize() : 5.f;
        // The orthographic size is half the visible height: a viewport 1000 pixels high with size
        // 5 gives 1000 / 10 = 100 pixels per unit.
        k = static_cast<float>(viewport_.h) / (2 * half);
    }
    return {k, 0, 0, -k, cx, cy};
}

void Display::recordCached(Renderer& renderer) {
    layout();
    renderer.beginFrame();
    misses_.clear();
    soon_.clear();
    frame_.clear();
    MissCollector collector(renderer, misses_);
    DrawRecorder recorder(collector, frame_, outputRect());
    SoonCollector soon(renderer, soonRequests_, warmedUp_);
    offscreen_ = &soon;
    drawFrame(recorder);
    offscreen_ = nullptr;
    std::stable_sort(soon_.begin(), soon_.end(),
                     [](const SoonPicture& a, const SoonPicture& b) { return a.distance < b.distance; });
}

void Display::render(Renderer& renderer) {
    recordCached(renderer);
    if (!misses_.empty()) {
        // New pictures in view (a screen opened): the cache changes, and what could not be
        // warmed up before may be now.
        warmedUp_.clear();
        // Pictures missing from the cache are rasterised all at once before the frame is
        // drawn: a screen opening with a dozen new pictures waits for the slowest, not the sum.
        renderer.preparePictures(misses_);
        frame_.clear();
        DrawRecorder recorder(renderer, frame_, outputRect());
        drawFrame(recorder);
    }
    present(renderer);
}

void Display::renderRecorded(Renderer& renderer) {
    if (!recorded_ || !misses_.empty()) return render(renderer);
    recorded_ = false;
    present(renderer);
}

void Display::present(Renderer& renderer) {
    recorded_ = false;
    const RectI all = outputRect();
    const std::uint64_t generation = renderer.outputGeneration();
    // A frame whose pictures the backend put off keeps the last one on screen until they are
    // there, so a screen appears whole, not piece by piece.
    const bool kept =
        hasShown_ && renderer.keepsFrames() && shownGeneration_ == generation && shownOutput_ == output_;
    if (kept && renderer.picturesPutOff()) {
        redrawn_.clear();
        return;
    }
    if (kept)
        redrawn_ = changedAreas(shown_, frame_, all);
    else
        redrawn_.assign(1, all);
    for (const RectI& area : redrawn_) redrawArea(renderer, frame_, area);
    renderer.setClip(nullptr);
    std::swap(shown_, frame_);
    shownGeneration_ = generation;
    shownOutput_ = output_;
    hasShown_ = true;
}

void Display::noteSoon(Graphic& graphic, int w, int h, const RectI& box, const RectI& clip) {
    soonRequests_.clear();
    graphic.texture(*offscreen_, w, h);
    if (soonRequests_.empty()) return;
    auto gap = [](int lo, int hi, int from, int to) {
        return static_cast<float>(std::max({0, from - hi, lo - to}));
    };
    const float distance = std::hypot(gap(box.x, box.x + box.w, clip.x, clip.x + clip.w),
                                      gap(box.y, box.y + box.h, clip.y, clip.y + clip.h));
    for (PictureRequest& r : soonRequests_) soon_.push_back({std::move(r), distance});
}

bool Display::warmUp(Renderer& renderer) {
    if (soon_.empty()) return false;
    std::vector<PictureRequest> requests;
    requests.reserve(soon_.size());
    for (const SoonPicture& s : soon_) requests.push_back(s.request);
    const std::size_t done = std::min(renderer.warmPictures(requests), soon_.size());
    // Those taken care of (rasterised, or with no room or no file for them) are not asked for
    // again until the screen changes, so a picture that cannot be warmed up does not keep the
    // loop awake.
    for (std::size_t i = 0; i < done; ++i) {
        const PictureRequest& r = soon_[i].request;
        warmedUp_.insert(soonKey(r.name, r.width, r.height));
    }
    soon_.erase(soon_.begin(), soon_.begin() + static_cast<std::ptrdiff_t>(done));
    return done > 0;
}

void Display::drawFrame(Renderer& renderer) {
    order_.assign(cameras_.begin(), cameras_.end());
    std::stable_sort(order_.begin(), order_.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    // The last clear while nothing has been drawn over it: a camera clearing the same colour
    // inside it (the game's camera over the bars' camera) has nothing to clear.
    std::optional<std::pair<RectI, Color>> bareClear;
    for (Camera* camera : order_) {
        RectI px = camera->pixelRect(output_);
        renderer.setClip(&px);
        bool drawsObjects = camera->cullingMask() != 0;
        graphicNo_ = 0;
        skipBelow_ = 0;
        covered_ = false;
        if (drawsObjects)
            engine_.scene().root().forEachChild([&](const Object& top) { findCover(top, px, px); });
        bool clearShows =
            camera->clearsSolid() && !covered_ &&
            !(bareClear && bareClear->second == camera->backgroundColor() && contains(bareClear->first, px));
        if (clearShows) renderer.fillRect(px, camera->backgroundColor());
        if (camera->clearsSolid() && !drawsObjects) bareClear.emplace(px, camera->backgroundColor());
        if (!drawsObjects) continue;
        bareClear.reset();
        graphicNo_ = 0;
        engine_.scene().root().forEachChild(
            [&](Object& top) { drawTree(renderer, top, rootToScreen(top).a, px); });
    }
    renderer.setClip(nullptr);
}

std::uint64_t Display::pictureSignature(Renderer& renderer) {
    recordCached(renderer);
    recorded_ = true;
    // A frame with pictures not rasterised yet never matches the one on screen.
    static std::uint64_t unready = 0;
    std::uint64_t signature = misses_.empty() ? 0xCBF29CE484222325ull : ++unready;
    for (const DrawCommand& c : frame_) signature = (signature ^ c.key) * 0x100000001B3ull;
    return signature;
}

// Intersects the clip with the object's rectangle in whole pixels. A clip from 0 to 100 and a mask
// from 80.4 to 130 give x 80 and width 20. When they do not meet, the width or height is clamped
// to 0, which callers take as nothing visible.
RectI Display::maskedClip(const Object& object, const RectI& clip) {
    if (!object.get<RectMask>()) return clip;
    Rect r = object.localRect();
    Affine m = object.toScreen();
    Vec2 a = m.apply({r.x, r.y}), b = m.apply({r.x + r.w, r.y + r.h});
    // Minimum and maximum are needed because the mapping flips the vertical axis, and a negative
    // scale can flip either one.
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
        if (graphicNo_++ < skipBelow_) continue;
        Rect r = object.localRect();
        if (auto* image = dynamic_cast<Image*>(g); image && image->preserveAspect())
            r = fitAspect(r, renderer.pictureSize(image->shownPicture(renderer)));
        // Rasterised at the laid-out size, so scale animations reuse the same picture.
        int w = static_cast<int>(std::lround(r.w * rootScale));
        int h = static_cast<int>(std::lround(r.h * rootScale));
        if (auto* text = dynamic_cast<Text*>(g)) text->setPixelScale(rootScale);
        Affine m = object.toScreen();
        Vec2 corners[4] = {m.apply({r.x, r.y + r.h}), m.apply({r.x + r.w, r.y + r.h}),
                           m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y})};
        // What lies outside its clip (the walls beside the one shown) is neither drawn nor
        // rasterised now; its pictures are warmed up after the frame.
        if (const RectI box = quadBounds(corners); overlap(box, clip).w <= 0 || overlap(box, clip).h <= 0) {
            if (offscreen_) noteSoon(*g, w, h, box, clip);
            continue;
        }
        const Texture* t = g->texture(renderer, w, h);
        if (!t) continue;
        renderer.drawQuad(*t, corners, g->drawColor());
    }
    RectI inner = maskedClip(object, clip);
    if (inner.w <= 0 || inner.h <= 0) return;
    if (!(inner == clip)) renderer.setClip(&inner);
    object.forEachChild([&](Object& child) { drawTree(renderer, child, rootScale, inner); });
    if (!(inner == clip)) renderer.setClip(&clip);
}

namespace {

/// Whether the object's rectangle, as drawn, is upright and covers all of `area`.
bool coversUpright(const Object& object, const RectI& area) {
    Rect r = object.localRect();
    Affine m = object.toScreen();
    // The off-diagonal terms are zero only without rotation or skew. A tilted picture could leave
    // corners of the area bare although its extremes reach past them.
    if (std::abs(m.b) > 1e-4f || std::abs(m.c) > 1e-4f) return false;
    Vec2 a = m.apply({r.x, r.y}), b = m.apply({r.x + r.w, r.y + r.h});
    constexpr float kSlack = 0.5f;  // an edge pixel only partly covered still counts
    return std::min(a.x, b.x) <= static_cast<float>(area.x) + kSlack &&
           std::min(a.y, b.y) <= static_cast<float>(area.y) + kSlack &&
           std::max(a.x, b.x) >= static_cast<float>(area.x + area.w) - kSlack &&
           std::max(a.y, b.y) >= static_cast<float>(area.y + area.h) - kSlack;
}

}  // namespace

// Every later match overwrites the earlier one, so the topmost cover remains. If graphic 3 of 0 to
// 4 covers the area, drawTree skips 0, 1 and 2 and draws 3 and 4.
void Display::findCover(const Object& object, const RectI& clip, const RectI& area) {
    if (!object.activeSelf() || object.destroyed()) return;
    for (const auto& c : object.components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (!g || !g->enabled()) continue;
        std::size_t number = graphicNo_++;
        const auto* image = dynamic_cast<const Image*>(g);
        // Each condition rules out a way for lower graphics to show: transparent pixels, margins
        // left by the aspect fit, no picture at all, a faded colour or tint, or a mask that
        // narrows the clip.
        if (image && image->opaque() && !image->preserveAspect() && !image->picture().empty() &&
            g->drawColor().a >= 1.f && clip == area && coversUpright(object, area)) {
            skipBelow_ = number;
            covered_ = true;
        }
    }
    RectI inner = maskedClip(object, clip);
    if (inner.w <= 0 || inner.h <= 0) return;
    object.forEachChild([&](const Object& child) { findCover(child, inner, area); });
}

Vec2 Display::screenToLocal(const Object& object, Vec2 p) {
    return object.toScreen().inverse().apply(p);
}

Vec2 Display::centreOnScreen(const Object& object) {
    Rect r = object.localRect();
    return object.toScreen().apply({r.x + r.w / 2, r.y + r.h / 2});
}

Rect Display::rectOnScreen(const Object& object) {
    Rect r = object.localRect();
    Affine toScreen = object.toScreen();
    const Vec2 corners[] = {toScreen.apply({r.x, r.y}), toScreen.apply({r.x + r.w, r.y}),
                            toScreen.apply({r.x, r.y + r.h}), toScreen.apply({r.x + r.w, r.y + r.h})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Display::isShown(const Object& object) {
    if (!object.activeInHierarchy()) return false;
    for (const Object* o = &object; o; o = o->parent()) {
        // A zero scale on any ancestor flattens the whole subtree, so the walk goes up to the
        // root.
        Vec3 s = o->localScale();
        if (s.x == 0 || s.y == 0) return false;
    }
    return true;
}

Graphic* Display::raycast(Vec2 point) const {
    Graphic* hit = nullptr;
    const RectI all = outputRect();
    engine_.scene().root().forEachChild([&](Object& top) { raycastTree(top, point, hit, all); });
    return hit;
}

void Display::raycastTree(Object& object, Vec2 point, Graphic*& hit, const RectI& clip) const {
    if (!object.activeSelf() || object.destroyed()) return;
    // The right and bottom edges are exclusive, so a point on a shared border belongs to one side.
    // An empty mask has no points inside and ends the walk here.
    if (point.x < clip.x || point.y < clip.y || point.x >= clip.x + clip.w || point.y >= clip.y + clip.h)
        return;
    // Later in draw order is on top, so the last hit wins.
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled() || !g->raycastTarget()) continue;
        Affine m = object.toScreen();
        // A zero determinant means the object is flattened to a line or point and the matrix has
        // no inverse.
        if (m.a * m.d - m.b * m.c == 0) continue;
        if (object.localRect().contains(m.inverse().apply(point))) hit = g;
    }
    RectI inner = maskedClip(object, clip);
    object.forEachChild([&](Object& child) { raycastTree(child, point, hit, inner); });
}

}  // namespace eng
