// Scaling a frame's pixels down to a small picture, each pixel of the picture the average of
// the pixels it covers, so thin lines and text stay readable instead of breaking up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

/// Pixels of 0xAARRGGBB, `pitch` pixels from the start of one row to the next.
struct ArgbPixels {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

/// `source` scaled to width x height as RGB bytes (three per pixel, rows without gaps): the
/// source is cut into width x height blocks and each pixel is the mean of its block (a source
/// smaller than the picture repeats its pixels). Empty when either size is not positive.
std::vector<std::uint8_t> scaleToRgb(const ArgbPixels& source, int width, int height);

/// Keeps 2^bits shades of each channel (1 to 8 bits), spread evenly over 0 to 255, each value
/// moved to the nearest of them.
void keepShades(std::vector<std::uint8_t>& channels, int bits);

}  // namespace eng
