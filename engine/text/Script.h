// Character classes the text layout cares about: which of a family's fonts draws a character,
// which script HarfBuzz shapes it as, and where a line may break.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

/// A coarse script class. Fullwidth forms and CJK punctuation count as Han, because only the
/// CJK font has them and they follow CJK line breaking.
enum class ScriptClass {
    Common,     // digits, punctuation, spaces, symbols: take the class of their neighbours
    Inherited,  // combining marks and invisible format characters: always stay with the previous one
    Latin,
    Greek,
    Cyrillic,
    Arabic,
    Han,
    Kana,
    Hangul,
    Other,  // scripts our fonts do not cover; drawn with the latin font (and reported missing)
};

ScriptClass scriptClassOf(char32_t c);

/// The ISO 15924 tag HarfBuzz shapes a run of this class with ("Latn", "Arab", ...).
const char* scriptTag(ScriptClass script);

/// Which CJK face of a font collection to use: the same ideograph is drawn differently per region.
enum class CjkRegion { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

/// The CJK region a language code asks for ("ja", "ko", "zh-CN", "zh-Hant", ...), none for
/// languages that are not CJK.
std::optional<CjkRegion> cjkRegionForLanguage(std::string_view language);

/// The face for a CJK character: the language's region when the language is CJK, otherwise
/// Japanese for kana, Korean for hangul and Simplified Chinese for everything else.
CjkRegion cjkRegionFor(ScriptClass script, std::string_view language);

/// True for languages written right to left ("ar", "fa", "he", "ur", with or without a region).
bool isRightToLeftLanguage(std::string_view language);

/// Characters that never need a glyph of their own (joiners, bidi controls, variation selectors,
/// byte order mark, soft hyphen, control characters); they are never reported missing.
bool isInvisibleFormatCharacter(char32_t c);

/// Spaces a line may break after; they are dropped at the end of a wrapped line.
bool isBreakingSpace(char32_t c);

/// Chinese and Japanese characters: a line may break before or after them without a space.
/// Not hangul: Korean puts spaces between its words and breaks only there.
bool isCjkBreakable(char32_t c);

/// Closing punctuation and small kana that must not start a line (、。」 ...).
bool isNoBreakBefore(char32_t c);

/// Opening brackets and quotes that must not end a line (「（ ...).
bool isNoBreakAfter(char32_t c);

}  // namespace eng
