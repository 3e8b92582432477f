// Reading rendered text surfaces in tests: where the ink is and how it is spread.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace eng::test {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

inline Uint32 pixelAt(const SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

inline int alphaAt(const SDL_Surface* surface, int x, int y) {
    return static_cast<int>(pixelAt(surface, x, y) >> 24);
}

/// The bounding box of pixels with alpha above `threshold`.
struct InkBounds {
    bool any = false;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    float centreX() const { return (minX + maxX) / 2.0f; }
    float centreY() const { return (minY + maxY) / 2.0f; }
};

inline InkBounds inkBounds(const SDL_Surface* surface, int threshold = 0) {
    InkBounds ink;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(surface, x, y) <= threshold) continue;
            if (!ink.any) ink = {true, x, y, x, y};
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

/// Total alpha per column: the horizontal shape of the ink, independent of vertical offsets.
inline std::vector<double> columnProfile(const SDL_Surface* surface) {
    std::vector<double> profile(static_cast<std::size_t>(surface->w), 0.0);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) profile[static_cast<std::size_t>(x)] += alphaAt(surface, x, y);
    }
    return profile;
}

/// Sum of |a - b| over the first `columns` columns, relative to the ink of `b` there (0 = same).
inline double profileDifference(const std::vector<double>& a, const std::vector<double>& b,
                                std::size_t columns) {
    double difference = 0, reference = 0;
    for (std::size_t x = 0; x < columns && x < a.size() && x < b.size(); ++x) {
        difference += std::abs(a[x] - b[x]);
        reference += b[x];
    }
    return reference > 0 ? difference / reference : 1.0;
}

}  // namespace eng::test
