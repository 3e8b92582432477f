/*
 * Averages blocks of packed pixels into RGB bytes and, as a separate step on such bytes, rounds
 * each to one of a few levels. Both work in integers and share no state. When shrinking,
 * neighbouring spans meet at the same boundary, so each source pixel is counted once.
 */
#include "engine/render/PixelScale.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {

/// The first source pixel of output pixel `i` along a side.
int spanStart(int i, int source, int out) {
    // Multiplied in 64 bits because the product can pass int's range. Rounding down, 10 pixels
    // over 4 start at 0, 2, 5 and 7.
    return static_cast<int>((static_cast<std::int64_t>(i) * source) / out);
}

struct Span {
    int begin = 0;
    int end = 0;
};

// Holds at least one pixel even when enlarging, where starts coincide: 2 pixels over 4 give [0,1),
// [0,1), [1,2), [1,2). The mean's divisor therefore cannot be zero.
Span spanOf(int i, int source, int out) {
    Span s{spanStart(i, source, out), spanStart(i + 1, source, out)};
    s.end = std::clamp(std::max(s.end, s.begin + 1), 1, source);
    s.begin = std::min(s.begin, s.end - 1);
    return s;
}

}  // namespace

std::vector<std::uint8_t> scaleToRgb(const ArgbPixels& source, int width, int height) {
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0 || !source.pixels) return {};
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::vector<Span> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) columns[static_cast<std::size_t>(x)] = spanOf(x, source.width, width);
    std::size_t at = 0;
    for (int y = 0; y < height; ++y) {
        const Span rows = spanOf(y, source.height, height);
        for (const Span& cols : columns) {
            std::uint64_t r = 0, g = 0, b = 0;
            for (int sy = rows.begin; sy < rows.end; ++sy) {
                const std::uint32_t* row = source.pixels + static_cast<std::ptrdiff_t>(sy) * source.pitch;
                for (int sx = cols.begin; sx < cols.end; ++sx) {
                    r += (row[sx] >> 16) & 0xFF;
                    g += (row[sx] >> 8) & 0xFF;
                    b += row[sx] & 0xFF;
                }
            }
            const std::uint64_t n =
                static_cast<std::uint64_t>(rows.end - rows.begin) * (cols.end - cols.begin);
            // Half the divisor is added so the division rounds to nearest, not down.
            out[at++] = static_cast<std::uint8_t>((r + n / 2) / n);
            out[at++] = static_cast<std::uint8_t>((g + n / 2) / n);
            out[at++] = static_cast<std::uint8_t>((b + n / 2) / n);
        }
    }
    return out;
}

void keepShades(std::vector<std::uint8_t>& channels, int bits) {
    bits = std::clamp(bits, 1, 8);
    if (bits == 8) return;
    const int top = (1 << bits) - 1;
    std::array<std::uint8_t, 256> shade{};
    for (int v = 0; v < 256; ++v) {
        // With 2 bits, top is 3: value 100 gives level 427 / 255 = 1, stored as 85.
        const int level = (v * top + 127) / 255;
        shade[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>((level * 255 + top / 2) / top);
    }
    for (std::uint8_t& c : channels) c = shade[c];
}

}  // namespace eng
