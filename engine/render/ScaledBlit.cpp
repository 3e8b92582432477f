/*
 * Stretches a picture onto a rectangle of pixels by nearest sampling and blends it in.
 * drawStretched cuts the rectangle to clip and target, works out once which source column each
 * output column reads, then hands over to blendRows, which finds the source row for each line.
 * Sampling uses the uncut corners, so the cut decides which pixels are drawn, not what they show.
 */
#include "engine/render/ScaledBlit.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

/// x / 255 rounded, for x in 0 .. 255 * 255.
inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

struct Span {
    int first = 0, last = -1;  // output pixels whose centres fall inside, in range
};

/// The output pixels from `from` to `to` (either order) whose centres lie inside, within lo..hi.
Span spanOf(float from, float to, int lo, int hi) {
    const float a = std::min(from, to), b = std::max(from, to);
    Span s;
    s.first = std::max(lo, static_cast<int>(std::ceil(a - 0.5f)));
    // A centre exactly on the far edge is left out, so quads sharing an edge never both draw a
    // pixel: 1.5 to 4.5 gives pixels 1 to 3.
    s.last = std::min(hi - 1, static_cast<int>(std::ceil(b - 0.5f)) - 1);
    return s;
}

/// The picture's pixel under the output pixel's centre, along one axis.
int sampleAt(int pixel, float from, float to, int size) {
    // A mirrored axis needs no special case, as both differences change sign: from 4 to 0 with
    // size 2, pixel 0 gives t = 0.875 and reads source pixel 1.
    const float t = (static_cast<float>(pixel) + 0.5f - from) / (to - from);
    return std::clamp(static_cast<int>(std::floor(t * static_cast<float>(size))), 0, size - 1);
}

template <bool RgbaBytes>
void blendRows(const StretchedQuad& q, const ArgbTarget& target, Span xs, Span ys,
               const std::vector<int>& columns) {
    const std::uint32_t mr = q.mod[0], mg = q.mod[1], mb = q.mod[2], ma = q.mod[3];
    const bool plain = mr == 255 && mg == 255 && mb == 255 && ma == 255;
    for (int y = ys.first; y <= ys.last; ++y) {
        const int sy = sampleAt(y, q.topLeft.y, q.bottomRight.y, q.source.height);
        const std::uint32_t* src = q.source.pixels + static_cast<std::ptrdiff_t>(sy) * q.source.pitch;
        std::uint32_t* dst = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        for (int x = xs.first; x <= xs.last; ++x) {
            const std::uint32_t s = src[columns[static_cast<std::size_t>(x - xs.first)]];
            std::uint32_t r = RgbaBytes ? s & 255 : (s >> 16) & 255;
            std::uint32_t g = (s >> 8) & 255;
            std::uint32_t b = RgbaBytes ? (s >> 16) & 255 : s & 255;
            std::uint32_t a = s >> 24;
            if (!plain) {
                r = div255(r * mr);
                g = div255(g * mg);
                b = div255(b * mb);
                a = div255(a * ma);
            }
            // Tested after the modulation, so a picture faded to nothing leaves the target
            // untouched.
            if (a == 0) continue;
            std::uint32_t& d = dst[x];
            if (a == 255) {
                d = 0xFF000000u | r << 16 | g << 8 | b;
                continue;
            }
            const std::uint32_t keep = 255 - a;
            const std::uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
            // The weights a and keep add up to 255, so each sum stays within div255's range and no
            // channel spills into its neighbour; an opaque target stays opaque.
            d = (a + div255(da * keep)) << 24 | div255(r * a + dr * keep) << 16 |
                div255(g * a + dg * keep) << 8 | div255(b * a + db * keep);
        }
    }
}

}  // namespace

void drawStretched(const StretchedQuad& q, const ArgbTarget& target, const RectI& clip,
                   std::vector<int>& columns) {
    // Equal corners would make sampleAt divide by zero.
    if (q.source.width <= 0 || q.source.height <= 0 || q.topLeft.x == q.bottomRight.x ||
        q.topLeft.y == q.bottomRight.y)
        return;
    const int x0 = std::max(0, clip.x), y0 = std::max(0, clip.y);
    const int x1 = std::min(target.width, clip.x + clip.w), y1 = std::min(target.height, clip.y + clip.h);
    const Span xs = spanOf(q.topLeft.x, q.bottomRight.x, x0, x1);
    const Span ys = spanOf(q.topLeft.y, q.bottomRight.y, y0, y1);
    if (xs.last < xs.first || ys.last < ys.first) return;
    // Indexed from xs.first, not from the target's left edge.
    columns.resize(static_cast<std::size_t>(xs.last - xs.first + 1));
    for (int x = xs.first; x <= xs.last; ++x)
        columns[static_cast<std::size_t>(x - xs.first)] =
            sampleAt(x, q.topLeft.x, q.bottomRight.x, q.source.width);
    if (q.sourceRgbaBytes)
        blendRows<true>(q, target, xs, ys, columns);
    else
        blendRows<false>(q, target, xs, ys, columns);
}

}  // namespace eng
