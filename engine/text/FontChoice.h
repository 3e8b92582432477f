// Splits text into paragraphs and picks, per character, the family font that draws it.
// Internal to the text module; the renderer lays out what this prepares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Bidi.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Script.h"
#include "engine/text/TextStyle.h"

namespace eng {

/// The font and shaping script of one character; face indexes PreparedText::faces (-1: none).
struct CharFont {
    int face = -1;
    ScriptClass script = ScriptClass::Common;
    friend bool operator==(const CharFont&, const CharFont&) = default;
};

struct PreparedParagraph {
    std::u32string text;
    BidiParagraph bidi;
    std::vector<CharFont> chars;  // one per code point of text
};

/// Everything about a text that does not depend on the font size.
struct PreparedText {
    std::vector<PreparedParagraph> paragraphs;
    std::vector<FontFace> faces;
    int primaryFace = -1;  // the family's latin font: its metrics hold for every line
    std::vector<char32_t> missingGlyphs;
};

/// Splits at line breaks ("\n", "\r\n", "\r", U+2028, U+2029); tabs become spaces. An empty
/// text has no paragraphs; a trailing line break leaves an empty last one.
std::vector<std::u32string> splitParagraphs(std::u32string_view text);

/// Decodes, splits and analyses `utf8` and picks fonts: Arabic letters take the family's arabic
/// font, CJK characters its CJK face for the style's language, everything else the latin font.
/// For a language that is not CJK, kana take the Japanese face, hangul the Korean one, and
/// ideographs the Japanese (Korean) face in a paragraph with kana (hangul), else Simplified Chinese.
/// Digits, spaces and punctuation follow their neighbours on the same bidi level. A character
/// its font lacks takes the first other family font that has it, or is reported missing.
/// Glyph coverage is checked with the fonts opened at `probeSizePx`.
PreparedText prepareText(FontLibrary& fonts, std::string_view utf8, const TextStyle& style, int probeSizePx);

}  // namespace eng
