// Cutting a large SVG rasterisation into horizontal bands: each band is the same picture with
// its viewBox narrowed to a strip, so bands rasterise side by side on several threads and
// stack into the picture the whole rasterisation would give.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace eng {

struct SvgBand {
    std::string svg;  // the picture with its root element showing only this strip
    int top = 0;      // first row of the strip in the whole picture
    int height = 0;
};

struct SvgBandPlan {
    int width = 0;  // the whole picture's pixels, as SDL_image sizes it (aspect kept)
    int height = 0;
    std::vector<SvgBand> bands;  // empty when the picture is small or cannot be cut
    bool badViewBox = false;     // the root's viewBox is not finite, negative or absurdly large or small
};

/// Pictures under this many pixels are rasterised whole.
inline constexpr int kBandMinPixels = 400 * 1000;

/// The bands for rasterising `svg` at w x h (at most `maxBands`, each at least 64 rows).
/// Only pictures whose root has a viewBox, and width and height equal to it or absent, are
/// cut; nested <svg> elements are not supported by the renderer anyway.
SvgBandPlan planSvgBands(const std::string& svg, int w, int h, int maxBands);

/// Copies the rasterised bands into one surface of the plan's size (null on failure). Takes
/// ownership of the band surfaces.
SDL_Surface* stackSvgBands(const SvgBandPlan& plan, std::vector<SDL_Surface*>& bands);

}  // namespace eng
