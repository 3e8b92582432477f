// How a piece of text is laid out in its box, and what the layout found.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string family = "sans";  // a family of fonts.json
    float sizePx = 32;            // font size (em) in output pixels
    Color color;
    // Left and Right always mean the sides of the box, also for right-to-left paragraphs:
    // the caller picks the side that suits the language.
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    // Wrap at the box width (at spaces; Chinese and Japanese between characters). Off: each
    // paragraph is one line; with bestFit one line shrunk down to minSizePx, wrapped only when
    // it does not fit even there.
    bool wrap = true;
    float lineSpacing = 1.0f;  // multiple of the font's line height
    bool bestFit = false;      // shrink the size (down to minSizePx) until the text fits the box
    float minSizePx = 10;
    std::string language = "en";  // picks the CJK face (ja/ko/zh-CN/zh-TW) and, for ar, fa, he
                                  // and ur, a right-to-left paragraph direction
};

struct TextLayoutInfo {
    bool overflow = false;  // taller than the box, or a line (a single word when wrapping) too wide
    int lines = 0;
    float usedSizePx = 0;                 // the size laid out with, smaller than asked after bestFit
    std::vector<char32_t> missingGlyphs;  // characters no font of the family has, each once
};

}  // namespace eng
