// The photo album: the last photos the player snapped of this game's room, each a small PNG.
// The photos sit in a ring of slots, so a new photo replaces only the oldest one; SaveGame keeps
// each slot under a store key of its own and New Game empties it. Photos come back from the
// store as outside data: each is checked (size, PNG chunks, sides) before the album takes it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Component;
class Engine;
}  // namespace eng

namespace game {

class PhotoAlbum {
public:
    static constexpr std::size_t kCapacity = 8;
    /// The most one photo's PNG may hold, in memory and in the store.
    static constexpr std::size_t kMaxPhotoBytes = 40 * 1024;
    /// The longest side of a photo in pixels, and the shortest a snap shrinks to while its
    /// picture does not fit in kMaxPhotoBytes.
    static constexpr int kMaxSide = 400;
    static constexpr int kMinSide = 120;

    struct Photo {
        std::string png;
        int width = 0;
        int height = 0;
        std::uint64_t serial = 0;  // names its decoded picture in the renderer
    };

    /// Why `png` cannot be a photo of the album, "" when it can: more than kMaxPhotoBytes, chunks
    /// that do not walk as a PNG's, or a side of more than kMaxSide pixels.
    static std::string refusal(std::string_view png);

    /// Keeps `png` (which refusal() accepts) in the slot after the newest one, the oldest
    /// photo's once the album is full; returns that slot, now the newest.
    std::size_t add(std::string png);
    /// Puts a stored photo (which refusal() accepts) into `slot` without changing the newest.
    void put(std::size_t slot, std::string png);
    /// Which slot holds the newest photo; none, or an empty slot, makes it the last filled one.
    void setNewest(std::optional<std::size_t> slot);
    void clear();

    bool empty() const { return !newest_; }
    std::size_t size() const;
    /// The photos, oldest first.
    std::vector<const Photo*> inOrder() const;
    const std::optional<Photo>& slot(std::size_t i) const { return slots_.at(i); }
    std::optional<std::size_t> newestSlot() const { return newest_; }

private:
    Photo photoOf(std::string png);

    std::array<std::optional<Photo>, kCapacity> slots_;
    std::optional<std::size_t> newest_;
    std::uint64_t nextSerial_ = 1;
};

/// The size of a photo of a region `w` x `h` pixels: its shape kept, its longer side `longest`.
eng::Vec2 photoSize(float w, float h, int longest);

/// A photo of the screen's part `region` (pixels), drawn as it is now: at kMaxSide, smaller
/// while its PNG is over kMaxPhotoBytes; empty when the frame cannot be read back or no size
/// fits.
std::string snapPhoto(eng::Engine& engine, const eng::RectI& region);

/// The album of the game installed on `engine` (or the one `component` belongs to).
PhotoAlbum& photoAlbum(eng::Engine& engine);
PhotoAlbum& photoAlbum(const eng::Component& component);

}  // namespace game
