// Lays out and draws text: bidi runs (FriBiDi), shaping per run (SDL_ttf with HarfBuzz),
// font choice by script, line breaking, alignment and shrinking to fit a box.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextStyle.h"

namespace eng {

/// A piece of a line shaped in one go: one font, one direction, one script.
struct TextRun {
    std::string utf8;  // logical order, as given to the shaper
    FontFace face;
    TTF_Font* font = nullptr;  // owned by the FontLibrary; nullptr when the family has no font
    bool rightToLeft = false;
    const char* script = "Zyyy";  // ISO 15924 tag given to HarfBuzz
    int x = 0;                    // left edge in the box
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;  // left to right as shown
    int x = 0;                  // left edge in the box
    int width = 0;
    int baseline = 0;  // y of the baseline in the box
};

/// Where everything goes in the box. Font pointers are valid until the next call into the
/// renderer (which may trim the font cache).
struct TextLayout {
    std::vector<TextLine> lines;
    TextLayoutInfo info;
    int ascent = 0;       // largest ascent of the fonts used
    int descent = 0;      // largest descent, positive
    int lineAdvance = 0;  // baseline to baseline
    int top = 0;          // y of the top of the first line
    int height = 0;       // from the top of the first line to the bottom of the last
    // Where the glyphs' own boxes reach: y of the top of the highest and the bottom of the
    // lowest (the lines' box has room above for accents and marks that few texts use).
    int inkTop = 0;
    int inkBottom = 0;
};

/// Turns strings into pixels for the scene. Main thread only (SDL_ttf is not thread safe).
class TextRenderer {
public:
    TextRenderer(FontLibrary& fonts, Log& log);

    /// Lays out and renders `utf8` into a new ARGB8888 surface of exactly boxW x boxH pixels,
    /// aligned in the box. Straight (not premultiplied) alpha: every pixel has the style's RGB,
    /// the alpha is glyph coverage times the colour's alpha, the background is alpha 0. Text
    /// that does not fit is clipped (see info->overflow). The caller frees the surface with
    /// SDL_FreeSurface. Returns nullptr only for a zero (or negative) box, or when SDL cannot
    /// allocate the surface (logged). `info`, when given, is filled in either case.
    SDL_Surface* render(const std::string& utf8, const TextStyle& style, int boxW, int boxH,
                        TextLayoutInfo* info = nullptr);

    /// Layout only (no pixels): line count, overflow, size used, missing glyphs.
    TextLayoutInfo measure(const std::string& utf8, const TextStyle& style, int boxW, int boxH);

    /// The full layout: lines and their runs in visual order with positions in the box.
    TextLayout layout(const std::string& utf8, const TextStyle& style, int boxW, int boxH);

private:
    FontLibrary& fonts_;
    Log& log_;
};

}  // namespace eng
