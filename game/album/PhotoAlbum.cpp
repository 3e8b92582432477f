/*
 * Keeps the album's ring of photos and makes the PNGs that go into it. `newest_` is the anchor:
 * `add` writes after it and `inOrder` reads round from it, while `put` leaves it alone, so
 * restoring slots must end with `setNewest`. Snapping trades picture size for bytes until the PNG
 * fits the limit.
 */
#include "game/album/PhotoAlbum.h"

#include <algorithm>
#include <cmath>

#include "engine/net/PngHeader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace game {

namespace {

// Each snap that does not fit tries again this much smaller.
constexpr float kShrinkStep = 0.8f;
// 32 shades a channel: the room's soft gradients band a little, and the PNG is half the size.
constexpr int kShadeBits = 5;

eng::PngLimits photoLimits() {
    eng::PngLimits limits;
    limits.maxBytes = PhotoAlbum::kMaxPhotoBytes;
    limits.maxAncillaryBytes = 4 * 1024;
    limits.maxPixels = static_cast<std::uint64_t>(PhotoAlbum::kMaxSide) * PhotoAlbum::kMaxSide;
    return limits;
}

}  // namespace

std::string PhotoAlbum::refusal(std::string_view png) {
    if (png.size() > kMaxPhotoBytes)
        return "it holds " + std::to_string(png.size()) + " bytes, more than " +
               std::to_string(kMaxPhotoBytes);
    std::string why;
    const auto chunks = eng::walkPngChunks(png, photoLimits(), why);
    if (!chunks) return "it is no picture (" + why + ")";
    const eng::PngSize size = chunks->size;
    // The pixel limit alone does not bound a side: 800 x 100 is only 80000 pixels, under the
    // 160000 allowed, yet too wide.
    if (size.width > static_cast<std::uint32_t>(kMaxSide) ||
        size.height > static_cast<std::uint32_t>(kMaxSide))
        return "it is " + std::to_string(size.width) + " x " + std::to_string(size.height) +
               " pixels, larger than " + std::to_string(kMaxSide) + " on a side";
    return {};
}

PhotoAlbum::Photo PhotoAlbum::photoOf(std::string png) {
    // Read before `png` is moved into the photo. A header that cannot be read gives sides of 0.
    const auto size = eng::readPngSize(png);
    Photo photo;
    photo.width = size ? static_cast<int>(size->width) : 0;
    photo.height = size ? static_cast<int>(size->height) : 0;
    photo.png = std::move(png);
    photo.serial = nextSerial_++;
    return photo;
}

std::size_t PhotoAlbum::add(std::string png) {
    // An empty album starts at slot 0; after slot 7 the next is (7 + 1) % 8 = 0.
    const std::size_t next = newest_ ? (*newest_ + 1) % kCapacity : 0;
    slots_[next] = photoOf(std::move(png));
    newest_ = next;
    return next;
}

void PhotoAlbum::put(std::size_t slot, std::string png) {
    slots_.at(slot) = photoOf(std::move(png));
}

// When the given slot is unusable, the highest filled slot stands in, which may not be the latest
// photo if the ring had wrapped.
void PhotoAlbum::setNewest(std::optional<std::size_t> slot) {
    if (slot && *slot < kCapacity && slots_[*slot]) {
        newest_ = slot;
        return;
    }
    newest_.reset();
    for (std::size_t i = 0; i < kCapacity; ++i)
        if (slots_[i]) newest_ = i;
}

// `nextSerial_` runs on, so photos added later do not reuse the serials of cleared ones.
void PhotoAlbum::clear() {
    for (auto& s : slots_) s.reset();
    newest_.reset();
}

std::size_t PhotoAlbum::size() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s.has_value(); }));
}

// With eight photos and the newest in slot 2, the order is 3, 4, 5, 6, 7, 0, 1, 2. The pointers
// look into the slots, so do not keep them across a change of the album.
std::vector<const PhotoAlbum::Photo*> PhotoAlbum::inOrder() const {
    std::vector<const Photo*> out;
    if (!newest_) return out;
    // The slot after the newest holds the oldest photo once the ring has gone round.
    for (std::size_t k = 1; k <= kCapacity; ++k)
        if (const auto& s = slots_[(*newest_ + k) % kCapacity]) out.push_back(&*s);
    return out;
}

eng::Vec2 photoSize(float w, float h, int longest) {
    if (w <= 0 || h <= 0) return {};
    const float k = static_cast<float>(longest) / std::max(w, h);
    // At least one pixel a side, so a very thin region does not round to nothing.
    return {std::max(1.f, std::round(w * k)), std::max(1.f, std::round(h * k))};
}

std::string snapPhoto(eng::Engine& engine, const eng::RectI& region) {
    if (region.w <= 0 || region.h <= 0) return {};
    bool drawn = false;
    // A photo is never larger than what it shows.
    const float largest = float(std::min(PhotoAlbum::kMaxSide, std::max(region.w, region.h)));
    // Capped by the region too, so a view under 120 pixels still gets one try at its own size.
    const float smallest = float(std::min(PhotoAlbum::kMinSide, std::max(region.w, region.h)));
    // For a large view the longer side goes 400, 320, 256, 204, 163, 131; the next step, about
    // 105, is below the minimum.
    for (float side = largest; side >= smallest; side *= kShrinkStep) {
        const eng::Vec2 size = photoSize(float(region.w), float(region.h), static_cast<int>(side));
        const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        // The frame is drawn once; the smaller tries read the same pixels again.
        std::string png = drawn ? engine.renderer().capturePng(region, w, h, kShadeBits)
                                : engine.captureFrame(region, w, h, kShadeBits);
        drawn = true;
        // An empty PNG means the capture failed, not that it was too big, so shrinking would not
        // help.
        if (png.empty()) return {};
        if (png.size() <= PhotoAlbum::kMaxPhotoBytes) return png;
    }
    return {};
}

PhotoAlbum& photoAlbum(eng::Engine& engine) {
    return engine.services().get<PhotoAlbum>();
}

PhotoAlbum& photoAlbum(const eng::Component& component) {
    return photoAlbum(component.engine());
}

}  // namespace game
