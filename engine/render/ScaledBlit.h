// Drawing a picture stretched onto an upright rectangle of a frame in memory, each pixel
// sampled where its centre falls in the picture. Unlike a scaled blit that is cut to its clip
// first, a pixel's colour does not depend on the clip: a frame redrawn only in part shows the
// same pixels as the frame drawn whole.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelScale.h"

namespace eng {

/// Rows of 0xAARRGGBB pixels to draw into.
struct ArgbTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // pixels from one row to the next
};

struct StretchedQuad {
    ArgbPixels source;     // straight (not premultiplied) alpha
    bool sourceRgbaBytes;  // 0xAABBGGRR pixels instead (bytes R, G, B, A in memory)
    Vec2 topLeft;          // where the picture's first pixel goes (output pixels)
    Vec2 bottomRight;      // and the far corner: left of or above topLeft for a mirrored one
    std::uint8_t mod[4];   // r, g, b, a multiplied in
};

/// Blends the quad over `target` inside `clip`; `columns` is scratch room kept by the caller.
void drawStretched(const StretchedQuad& quad, const ArgbTarget& target, const RectI& clip,
                   std::vector<int>& columns);

}  // namespace eng
