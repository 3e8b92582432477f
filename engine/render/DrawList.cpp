#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace eng {

namespace {

// Beyond this share of the output, drawing it all is cheaper than finding what changed.
constexpr double kWholeShare = 0.6;
// Rectangles closer than this merge: one clip and one pass over the steps instead of two.
constexpr long long kMergeSlackPixels = 64 * 64;
constexpr std::size_t kMostAreas = 6;
// Far outside any output: a corner is kept in range before it becomes an int.
constexpr float kFar = 1e8f;
// Merging pairs costs the square of the count each round; more than this are boxed at once.
constexpr std::size_t kMostAreasMerged = 40;

std::uint32_t bitsOf(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

class KeyMixer {
public:
    template <class... T>
    KeyMixer& mix(T... values) {
        (one(static_cast<std::uint64_t>(values)), ...);
        return *this;
    }
    KeyMixer& mix(const RectI& r) { return mix(r.x, r.y, r.w, r.h); }
    KeyMixer& mix(Color c) { return mix(bitsOf(c.r), bitsOf(c.g), bitsOf(c.b), bitsOf(c.a)); }
    std::uint64_t key() const { return hash_; }

private:
    void one(std::uint64_t v) {
        // FNV-1a over the value's bytes.
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (v >> (i * 8)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

long long areaOf(const RectI& r) {
    return static_cast<long long>(r.w) * r.h;
}

bool empty(const RectI& r) {
    return r.w <= 0 || r.h <= 0;
}

RectI unite(const RectI& a, const RectI& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

RectI quadBounds(const Vec2 corners[4]) {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, corners[i].x);
        x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y);
        y1 = std::max(y1, corners[i].y);
    }
    auto lo = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -kFar, kFar))) - 1; };
    auto hi = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -kFar, kFar))) + 1; };
    return {lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)};
}

namespace {

long long totalArea(const std::vector<RectI>& areas) {
    long long sum = 0;
    for (const RectI& r : areas) sum += areaOf(r);
    return sum;
}

/// Merges rectangles that overlap or lie close, then the cheapest pairs until few are left.
void mergeAreas(std::vector<RectI>& areas) {
    auto extra = [&](std::size_t i, std::size_t j) {
        return areaOf(unite(areas[i], areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
    };
    for (;;) {
        std::size_t bestI = 0, bestJ = 0;
        long long best = 0;
        bool found = false;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long long cost = empty(overlap(areas[i], areas[j])) ? extra(i, j) : -1;
                if (!found || cost < best) {
                    best = cost;
                    bestI = i;
                    bestJ = j;
                    found = true;
                }
            }
        if (!found || (best > kMergeSlackPixels && areas.size() <= kMostAreas)) return;
        areas[bestI] = unite(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

}  // namespace

RectI overlap(const RectI& a, const RectI& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

DrawRecorder::DrawRecorder(Renderer& real, std::vector<DrawCommand>& out, const RectI& output)
    : ForwardingRenderer(real), out_(out), output_(output), clip_(output) {}

void DrawRecorder::setClip(const RectI* pixels) {
    clip_ = pixels ? overlap(*pixels, output_) : output_;
}

void DrawRecorder::add(DrawCommand command, const RectI& box) {
    command.clip = clip_;
    command.area = overlap(box, clip_);
    if (empty(command.area)) return;
    out_.push_back(command);
}

void DrawRecorder::fillRect(const RectI& pixels, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.fill = pixels;
    c.color = color;
    c.key = KeyMixer().mix(0xF1).mix(clip_).mix(pixels).mix(color).key();
    add(c, pixels);
}

void DrawRecorder::drawQuad(const Texture& texture, const Vec2 corners[4], Color color) {
    if (color.a <= 0) return;  // the backends draw nothing
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.texture = &texture;
    std::copy(corners, corners + 4, c.corners);
    c.color = color;
    KeyMixer key;
    key.mix(0xD1).mix(clip_).mix(texture.serial, reinterpret_cast<std::uintptr_t>(texture.handle));
    for (int i = 0; i < 4; ++i) key.mix(bitsOf(corners[i].x), bitsOf(corners[i].y));
    c.key = key.mix(color).key();
    add(c, quadBounds(corners));
}

std::vector<RectI> changedAreas(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now,
                                const RectI& output) {
    // Steps kept in order are matched; whatever is left over on either side is redrawn. A
    // pixel is drawn by the same steps in the same order when no left-over step touches it.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> at;
    for (std::size_t i = 0; i < before.size(); ++i) at[before[i].key].push_back(i);
    std::unordered_map<std::uint64_t, std::size_t> nextOf;
    std::vector<bool> kept(before.size(), false);
    std::vector<RectI> areas;
    std::size_t after = 0;  // matches must come after this index of `before`
    bool anyMatched = false;
    for (const DrawCommand& c : now) {
        auto it = at.find(c.key);
        bool matched = false;
        if (it != at.end()) {
            std::size_t& next = nextOf[c.key];
            const std::vector<std::size_t>& places = it->second;
            while (next < places.size() && anyMatched && places[next] <= after) ++next;
            if (next < places.size()) {
                after = places[next++];
                kept[after] = true;
                matched = anyMatched = true;
            }
        }
        if (!matched) areas.push_back(c.area);
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) areas.push_back(before[i].area);
    if (areas.empty()) return areas;
    const long long whole = static_cast<long long>(static_cast<double>(areaOf(output)) * kWholeShare);
    if (totalArea(areas) >= whole) return {output};
    if (areas.size() > kMostAreasMerged) {
        // Many small changes (a board opening): one box round them all is found at once.
        RectI box = areas.front();
        for (const RectI& r : areas) box = unite(box, r);
        areas.assign(1, overlap(box, output));
    }
    mergeAreas(areas);
    if (totalArea(areas) >= whole) return {output};
    return areas;
}

void redrawArea(Renderer& renderer, const std::vector<DrawCommand>& frame, const RectI& area) {
    renderer.setClip(&area);
    // The black under everything shows nowhere when the frame starts with an opaque fill over
    // the area (a camera's clear).
    auto first = std::find_if(frame.begin(), frame.end(),
                              [&](const DrawCommand& c) { return !empty(overlap(c.area, area)); });
    const bool filledAtOnce = first != frame.end() && first->kind == DrawCommand::Kind::Fill &&
                              first->color.a >= 1 && overlap(first->area, area) == area;
    if (!filledAtOnce) renderer.fillRect(area, Color{0, 0, 0, 1});
    RectI clip = area;
    for (const DrawCommand& c : frame) {
        if (empty(overlap(c.area, area))) continue;
        const RectI wanted = overlap(c.clip, area);
        if (!(wanted == clip)) {
            clip = wanted;
            renderer.setClip(&clip);
        }
        if (c.kind == DrawCommand::Kind::Fill)
            renderer.fillRect(c.fill, c.color);
        else
            renderer.drawQuad(*c.texture, c.corners, c.color);
    }
}

}  // namespace eng
