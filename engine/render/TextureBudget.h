// How much texture memory the picture caches keep. The room is laid out in a frame of the
// design's shape (9:16) as large as the output holds, and its pictures are drawn at that
// frame's scale, so the budget follows that frame's pixels: a large screen keeps the same
// pictures as a small one, and a small one no more than it needs.
#pragma once

#include <algorithm>
#include <cstddef>

namespace eng {

/// Texture bytes of a picture of w x h pixels.
constexpr std::size_t textureBytes(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

/// Texture bytes of the largest 9:16 frame inside an output of w x h pixels.
constexpr std::size_t designFrameBytes(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    const double scale = std::min(width / 9.0, height / 16.0);
    return static_cast<std::size_t>(9.0 * scale * 16.0 * scale * 4.0);
}

/// One lap round the room draws 5.46 frames' worth of pictures on every display class (the
/// five wall views, the backdrop, the bands above and below them, the bars); an open screen
/// with its overlays adds about 0.8. The title and screens left behind are evicted.
inline constexpr double kFramesOfTextures = 6.25;

constexpr std::size_t textureBudgetFor(int width, int height) {
    return static_cast<std::size_t>(static_cast<double>(designFrameBytes(width, height)) * kFramesOfTextures);
}

}  // namespace eng
