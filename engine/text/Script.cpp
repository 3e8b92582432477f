/*
 * Answers per-character and per-language questions for text layout without holding any mutable
 * state. Script classes come from a binary search over one constant range table, whose order is
 * checked at compile time, and isCjkBreakable is built on that lookup. The other character
 * predicates test code points directly, so their sets are independent of the table and have to be
 * kept in step with it by hand. Language questions first normalise the tag's case and separators
 * and then compare strings, which makes "zh_TW" and "ZH-tw" equal.
 */
#include "engine/text/Script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace eng {

namespace {

struct Range {
    // Both ends are inclusive, so a single character has first == last.
    char32_t first, last;
    ScriptClass script;
};

// Sorted, non-overlapping. Anything not listed is Other.
constexpr std::array kRanges{
    Range{0x0000, 0x0040, ScriptClass::Common},      Range{0x0041, 0x005A, ScriptClass::Latin},
    Range{0x005B, 0x0060, ScriptClass::Common},      Range{0x0061, 0x007A, ScriptClass::Latin},
    Range{0x007B, 0x00A9, ScriptClass::Common},      Range{0x00AA, 0x00AA, ScriptClass::Latin},
    Range{0x00AB, 0x00AC, ScriptClass::Common},      Range{0x00AD, 0x00AD, ScriptClass::Inherited},
    Range{0x00AE, 0x00B9, ScriptClass::Common},      Range{0x00BA, 0x00BA, ScriptClass::Latin},
    Range{0x00BB, 0x00BF, ScriptClass::Common},      Range{0x00C0, 0x00D6, ScriptClass::Latin},
    Range{0x00D7, 0x00D7, ScriptClass::Common},      Range{0x00D8, 0x00F6, ScriptClass::Latin},
    Range{0x00F7, 0x00F7, ScriptClass::Common},      Range{0x00F8, 0x02AF, ScriptClass::Latin},
    Range{0x02B0, 0x02FF, ScriptClass::Common},      Range{0x0300, 0x036F, ScriptClass::Inherited},
    Range{0x0370, 0x03FF, ScriptClass::Greek},       Range{0x0400, 0x052F, ScriptClass::Cyrillic},
    Range{0x0600, 0x06FF, ScriptClass::Arabic},      Range{0x0750, 0x077F, ScriptClass::Arabic},
    Range{0x0870, 0x08FF, ScriptClass::Arabic},      Range{0x1100, 0x11FF, ScriptClass::Hangul},
    Range{0x1AB0, 0x1AFF, ScriptClass::Inherited},   Range{0x1C80, 0x1C8F, ScriptClass::Cyrillic},
    Range{0x1DC0, 0x1DFF, ScriptClass::Inherited},   Range{0x1E00, 0x1EFF, ScriptClass::Latin},
    Range{0x1F00, 0x1FFF, ScriptClass::Greek},       Range{0x2000, 0x200A, ScriptClass::Common},
    Range{0x200B, 0x200F, ScriptClass::Inherited},   Range{0x2010, 0x2029, ScriptClass::Common},
    Range{0x202A, 0x202E, ScriptClass::Inherited},   Range{0x202F, 0x205F, ScriptClass::Common},
    Range{0x2060, 0x206F, ScriptClass::Inherited},   Range{0x2070, 0x20CF, ScriptClass::Common},
    Range{0x20D0, 0x20FF, ScriptClass::Inherited},   Range{0x2100, 0x2BFF, ScriptClass::Common},
    Range{0x2C60, 0x2C7F, ScriptClass::Latin},       Range{0x2DE0, 0x2DFF, ScriptClass::Cyrillic},
    Range{0x2E00, 0x2E7F, ScriptClass::Common},      Range{0x2E80, 0x303F, ScriptClass::Han},
    Range{0x3040, 0x3098, ScriptClass::Kana},        Range{0x3099, 0x309A, ScriptClass::Inherited},
    Range{0x309B, 0x309F, ScriptClass::Kana},        Range{0x30A0, 0x30FF, ScriptClass::Kana},
    Range{0x3100, 0x312F, ScriptClass::Han},         Range{0x3130, 0x318F, ScriptClass::Hangul},
    Range{0x3190, 0x31EF, ScriptClass::Han},         Range{0x31F0, 0x31FF, ScriptClass::Kana},
    Range{0x3200, 0x4DBF, ScriptClass::Han},         Range{0x4E00, 0x9FFF, ScriptClass::Han},
    Range{0xA640, 0xA69F, ScriptClass::Cyrillic},    Range{0xA720, 0xA7FF, ScriptClass::Latin},
    Range{0xA960, 0xA97F, ScriptClass::Hangul},      Range{0xAB30, 0xAB6F, ScriptClass::Latin},
    Range{0xAC00, 0xD7FF, ScriptClass::Hangul},      Range{0xF900, 0xFAFF, ScriptClass::Han},
    Range{0xFB00, 0xFB06, ScriptClass::Latin},       Range{0xFB50, 0xFDFF, ScriptClass::Arabic},
    Range{0xFE00, 0xFE0F, ScriptClass::Inherited},   Range{0xFE10, 0xFE1F, ScriptClass::Han},
    Range{0xFE20, 0xFE2F, ScriptClass::Inherited},   Range{0xFE30, 0xFE4F, ScriptClass::Han},
    Range{0xFE50, 0xFE6F, ScriptClass::Common},      Range{0xFE70, 0xFEFE, ScriptClass::Arabic},
    Range{0xFEFF, 0xFEFF, ScriptClass::Inherited},   Range{0xFF00, 0xFF65, ScriptClass::Han},
    Range{0xFF66, 0xFF9F, ScriptClass::Kana},        Range{0xFFA0, 0xFFDF, ScriptClass::Hangul},
    Range{0xFFE0, 0xFFEF, ScriptClass::Han},         Range{0xFFF0, 0xFFFD, ScriptClass::Common},
    Range{0x1B000, 0x1B16F, ScriptClass::Kana},      Range{0x1F000, 0x1FAFF, ScriptClass::Common},
    Range{0x20000, 0x3FFFF, ScriptClass::Han},       Range{0xE0000, 0xE007F, ScriptClass::Inherited},
    Range{0xE0100, 0xE01EF, ScriptClass::Inherited},
};

// Gaps between ranges are allowed, but sharing even one code point is not: a range ending at
// 0x0040 must be followed by one starting at 0x0041 or later.
constexpr bool rangesSortedAndDisjoint() {
    for (std::size_t i = 0; i < kRanges.size(); ++i) {
        if (kRanges[i].first > kRanges[i].last) return false;
        if (i + 1 < kRanges.size() && kRanges[i].last >= kRanges[i + 1].first) return false;
    }
    return true;
}
static_assert(rangesSortedAndDisjoint(), "scriptClassOf uses a binary search over kRanges");

// A linear scan, which is enough for the short punctuation sets below. The terminating zero of a
// literal is not part of its view, so U+0000 is not found.
bool contains(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// Keeps what precedes the first '-' or '_', in lower case: "ZH_Hant-TW" gives "zh". Without a
// separator find_first_of returns npos and the whole tag is kept; an empty tag stays empty.
std::string lowerPrimaryTag(std::string_view language) {
    std::string primary(language.substr(0, language.find_first_of("-_")));
    // std::tolower is undefined for negative values, so a plain char above 0x7F has to go through
    // unsigned char first.
    for (char& c : primary) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return primary;
}

// Unlike lowerPrimaryTag this keeps every subtag, and turns '_' into '-' so that one spelling of
// each suffix is enough to search for.
std::string lowerTag(std::string_view language) {
    std::string tag(language);
    for (char& c : tag) {
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return tag;
}

}  // namespace

// upper_bound finds the first range that starts after c, so the one before it is the only range
// that can contain c. For 0x05D0 that search stops at 0x0600, the step back lands on
// 0x0400-0x052F, and since 0x05D0 lies past its end the result is Other.
ScriptClass scriptClassOf(char32_t c) {
    auto it = std::upper_bound(kRanges.begin(), kRanges.end(), c,
                               [](char32_t value, const Range& range) { return value < range.first; });
    // Guards the decrement below; it cannot trigger while the table starts at 0.
    if (it == kRanges.begin()) return ScriptClass::Other;
    --it;
    return c <= it->last ? it->script : ScriptClass::Other;
}

// The results are string literals, so a TextRun can keep the pointer without owning it.
// TextRenderer folds Kana into Han before calling, so its kana runs are shaped as "Hani".
const char* scriptTag(ScriptClass script) {
    switch (script) {
        case ScriptClass::Latin:
            return "Latn";
        case ScriptClass::Greek:
            return "Grek";
        case ScriptClass::Cyrillic:
            return "Cyrl";
        case ScriptClass::Arabic:
            return "Arab";
        case ScriptClass::Han:
            return "Hani";
        case ScriptClass::Kana:
            return "Hira";
        case ScriptClass::Hangul:
            return "Hang";
        case ScriptClass::Inherited:
            return "Zinh";
        case ScriptClass::Common:
        // Neither class names one script, so both fall through to the tag for common characters.
        case ScriptClass::Other:
            break;
    }
    return "Zyyy";
}

std::optional<CjkRegion> cjkRegionForLanguage(std::string_view language) {
    std::string primary = lowerPrimaryTag(language);
    if (primary == "ja") return CjkRegion::Japanese;
    if (primary == "ko") return CjkRegion::Korean;
    // An empty tag ends here too, as its primary part is empty.
    if (primary != "zh") return std::nullopt;
    std::string tag = lowerTag(language);
    // The leading '-' ties each match to the start of a subtag, at whatever position: "zh-Hant-TW"
    // matches on "-tw". A bare "zh" matches none and becomes Simplified.
    for (std::string_view traditional : {"-tw", "-hk", "-mo", "-hant"}) {
        if (tag.find(traditional) != std::string::npos) return CjkRegion::TraditionalChinese;
    }
    return CjkRegion::SimplifiedChinese;
}

// The language outranks the script: kana in a "ko" text gets the Korean face, while kana in an
// "en" text gets the Japanese one.
CjkRegion cjkRegionFor(ScriptClass script, std::string_view language) {
    if (auto region = cjkRegionForLanguage(language)) return *region;
    if (script == ScriptClass::Kana) return CjkRegion::Japanese;
    if (script == ScriptClass::Hangul) return CjkRegion::Korean;
    return CjkRegion::SimplifiedChinese;
}

// Compares the whole primary subtag, so "ar_EG" matches but a longer code such as "arz" does not.
bool isRightToLeftLanguage(std::string_view language) {
    std::string primary = lowerPrimaryTag(language);
    return primary == "ar" || primary == "fa" || primary == "he" || primary == "ur";
}

// Narrower than ScriptClass::Inherited, because combining accents such as U+0301 are Inherited yet
// visible. It is also wider, since control characters are Common in the table.
bool isInvisibleFormatCharacter(char32_t c) {
    auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return c < 0x20 || within(0x7F, 0x9F) || c == 0x00AD || c == 0x034F || within(0x200B, 0x200F) ||
           within(0x202A, 0x202E) || within(0x2060, 0x206F) || within(0xFE00, 0xFE0F) || c == 0xFEFF ||
           within(0xE0000, 0xE007F) || within(0xE0100, 0xE01EF);
}

// The no-break spaces U+00A0, U+2007 and U+202F are left out on purpose. U+200B is absent as well:
// canBreakBefore tests for it separately, and trimTrailingSpaces does not remove it.
bool isBreakingSpace(char32_t c) {
    return c == 0x20 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x205F ||
           c == 0x3000;
}

bool isCjkBreakable(char32_t c) {
    switch (scriptClassOf(c)) {
        case ScriptClass::Han:
        case ScriptClass::Kana:
            // U+3000 falls inside a Han range but is a space, which canBreakBefore handles through
            // isBreakingSpace.
            return c != 0x3000;
        default:
            return false;
    }
}

// ASCII marks are listed because a CJK neighbour on either side would otherwise allow a break, as
// between an ideograph and "!". canBreakBefore accepts a break after a space before asking this,
// so a mark that follows a space can still start a line.
bool isNoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"!%),.:;?]}\u00BB\u2019\u201D\u2026\u2025\u203C\u2047\u2048\u2049"
        U"\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B\u301E\u301F\u303B"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096\u309D\u309E"
        U"\u30A0\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FB\u30FC"
        U"\u30FD\u30FE\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF61\uFF63\uFF64"
        U"\uFF65\uFF67\uFF68\uFF69\uFF6A\uFF6B\uFF6C\uFF6D\uFF6E\uFF6F\uFF70\uFE50\uFE51\uFE52";
    return contains(kClosing, c) || (c >= 0x31F0 && c <= 0x31FF);
}

// Stops the break that a following ideograph would otherwise permit: in "(" plus a kanji,
// canBreakBefore returns false here before it reaches isCjkBreakable.
bool isNoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D"
        U"\uFF08\uFF3B\uFF5B\uFF5F\uFF62";
    return contains(kOpening, c);
}

}  // namespace eng
