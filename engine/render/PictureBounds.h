// The bounds every picture is held to before it is decoded or rasterised. The decoders set no
// limits of their own (nanosvg none at all), so a damaged or hostile file is refused here, with
// the reason, and never reaches them.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/net/PngHeader.h"

namespace eng {

struct SvgLimits {
    std::size_t maxBytes = 4u << 20;
    std::size_t maxShapes = 20000;  // path, rect, circle, ellipse, line, polyline and polygon elements
    double maxSide = 1e5;           // of the root's viewBox, width and height
    // Dash periods a stroke as long as the view box's diagonal may be cut into.
    double maxDashesPerDiagonal = 1e4;
};

/// Pixels of one rasterised picture: 4096 x 4096 (64 MB of texture).
inline constexpr std::uint64_t kMaxPicturePixels = 4096ull * 4096ull;

/// Why the image data of `chunks` are refused, or "" when they inflate without error to no more
/// than the picture's rows. Inflating stops as soon as it passes them; `inflated` gets the bytes
/// it produced.
std::string pngInflationRefusal(const PngChunks& chunks, std::uint64_t* inflated = nullptr);

/// Why `bytes` are refused as a PNG (its chunks, then its inflated size), or "".
std::string pngRefusal(std::string_view bytes, const PngLimits& limits, std::uint64_t* inflated = nullptr);

/// Why the SVG text is refused, or "".
std::string svgRefusal(std::string_view text, const SvgLimits& limits = {});

/// Why the SVG text is not rasterised at w x h (its own bounds, then the pixels), or "".
std::string svgRasterRefusal(std::string_view text, int w, int h);

/// The size an SVG declares (its viewBox, else its width and height); zero unless both sides
/// are finite, positive and at most `maxSide`.
Vec2 svgIntrinsicSize(std::string_view text, double maxSide = SvgLimits{}.maxSide);

/// A PNG decoded within `limits`; null with the reason in `why`. Safe on any thread.
SDL_Surface* decodePng(std::string_view bytes, const PngLimits& limits, std::string& why);

/// The picture file's bytes rasterised at w x h (an SVG, by the name's ending) or decoded (a
/// PNG), each within its bounds; null with the reason in `why`. Safe on any thread.
SDL_Surface* decodePicture(const std::string& file, std::string_view bytes, int w, int h, std::string& why);

}  // namespace eng
