// Screenshots of the game compared pixel by pixel.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace testing_support {

/// A box of screen pixels, origin top left.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

/// The sum of absolute colour-channel differences of two PNG screenshots inside `box` (cut to
/// the pictures); -1 when one cannot be read or their sizes differ.
inline long boxDifference(const std::string& a, const std::string& b, PixelBox box) {
    SDL_Surface* sa = IMG_Load(a.c_str());
    SDL_Surface* sb = IMG_Load(b.c_str());
    long diff = -1;
    if (sa && sb && sa->w == sb->w && sa->h == sb->h) {
        SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_ARGB8888, 0);
        diff = 0;
        for (int y = std::max(0, box.y); y < std::min(ca->h, box.y + box.h); ++y)
            for (int x = std::max(0, box.x); x < std::min(ca->w, box.x + box.w); ++x) {
                Uint32 pa = static_cast<Uint32*>(ca->pixels)[y * ca->pitch / 4 + x];
                Uint32 pb = static_cast<Uint32*>(cb->pixels)[y * cb->pitch / 4 + x];
                for (int shift : {0, 8, 16})
                    diff += std::abs(int((pa >> shift) & 255) - int((pb >> shift) & 255));
            }
        SDL_FreeSurface(ca);
        SDL_FreeSurface(cb);
    }
    if (sa) SDL_FreeSurface(sa);
    if (sb) SDL_FreeSurface(sb);
    return diff;
}

}  // namespace testing_support
