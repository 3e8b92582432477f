/*
 * Checks the character and language rules behind the choice of font. scriptClassOf() sorts single
 * characters into classes, cjkRegionForLanguage() reads a region from a language tag, and
 * cjkRegionFor() weighs a class and a tag together to settle on one region. The remaining tests
 * cover right-to-left language tags and invisible format characters.
 */
#include <gtest/gtest.h>

#include "engine/text/Script.h"

namespace eng {
namespace {

struct Classified {
    char32_t c;
    ScriptClass script;
};

// Prints the code point as a number, since joiners and combining marks would be unreadable in a
// failure message.
void PrintTo(const Classified& c, std::ostream* os) {
    *os << "U+" << std::hex << static_cast<unsigned>(c.c);
}

class ScriptClassOf : public testing::TestWithParam<Classified> {};

TEST_P(ScriptClassOf, PicksTheClassThatDecidesTheFont) {
    EXPECT_EQ(scriptClassOf(GetParam().c), GetParam().script)
        << std::hex << static_cast<unsigned>(GetParam().c);
}

// Neighbours can differ: U+00D7, the multiplication sign, is Common although accented Latin
// letters surround it, and the Arabic digit U+0663 is Arabic while '1' is Common. CJK punctuation
// (U+3002) and fullwidth letters (U+FF21) count as Han. U+20000 and U+1F600 cover characters
// beyond 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Characters, ScriptClassOf,
    testing::Values(
        Classified{U'A', ScriptClass::Latin}, Classified{U'z', ScriptClass::Latin},
        Classified{U'1', ScriptClass::Common}, Classified{U' ', ScriptClass::Common},
        Classified{U'!', ScriptClass::Common}, Classified{U'\u00E9', ScriptClass::Latin},
        Classified{U'\u00D7', ScriptClass::Common}, Classified{U'\u1EA0', ScriptClass::Latin},
        Classified{U'\u03A9', ScriptClass::Greek}, Classified{U'\u0416', ScriptClass::Cyrillic},
        Classified{U'\u0628', ScriptClass::Arabic}, Classified{U'\u0663', ScriptClass::Arabic},
        Classified{U'\uFEFB', ScriptClass::Arabic}, Classified{U'\u65E5', ScriptClass::Han},
        Classified{U'\u3042', ScriptClass::Kana}, Classified{U'\u30A2', ScriptClass::Kana},
        Classified{U'\uD55C', ScriptClass::Hangul}, Classified{U'\u3002', ScriptClass::Han},
        Classified{U'\uFF21', ScriptClass::Han}, Classified{U'\uFF76', ScriptClass::Kana},
        Classified{U'\U00020000', ScriptClass::Han}, Classified{U'\u0301', ScriptClass::Inherited},
        Classified{U'\u200D', ScriptClass::Inherited}, Classified{U'\u3099', ScriptClass::Inherited},
        Classified{U'\uFE0F', ScriptClass::Inherited}, Classified{U'\u05D0', ScriptClass::Other},
        Classified{U'\uE000', ScriptClass::Other}, Classified{U'\U0001F600', ScriptClass::Common}));

// An empty region means that the tag names none of the CJK languages.
struct LanguageRegion {
    const char* language;
    std::optional<CjkRegion> region;
};

void PrintTo(const LanguageRegion& c, std::ostream* os) {
    *os << '"' << c.language << '"';
}

class CjkRegionForLanguage : public testing::TestWithParam<LanguageRegion> {};

TEST_P(CjkRegionForLanguage, ReadsTheLanguageTag) {
    EXPECT_EQ(cjkRegionForLanguage(GetParam().language), GetParam().region) << GetParam().language;
}

// Case does not matter ("KO"), both '-' and '_' separate the parts, and the first part must match
// as a whole, so "jam" is not "ja". Chinese is Simplified unless the tag carries TW, HK or Hant.
INSTANTIATE_TEST_SUITE_P(Tags, CjkRegionForLanguage,
                         testing::Values(LanguageRegion{"ja", CjkRegion::Japanese},
                                         LanguageRegion{"ja-JP", CjkRegion::Japanese},
                                         LanguageRegion{"KO", CjkRegion::Korean},
                                         LanguageRegion{"zh", CjkRegion::SimplifiedChinese},
                                         LanguageRegion{"zh-CN", CjkRegion::SimplifiedChinese},
                                         LanguageRegion{"zh-Hans", CjkRegion::SimplifiedChinese},
                                         LanguageRegion{"zh-TW", CjkRegion::TraditionalChinese},
                                         LanguageRegion{"zh-Hant-TW", CjkRegion::TraditionalChinese},
                                         LanguageRegion{"zh_HK", CjkRegion::TraditionalChinese},
                                         LanguageRegion{"en", std::nullopt}, LanguageRegion{"", std::nullopt},
                                         LanguageRegion{"jam", std::nullopt}));

// The script only decides when the language does not: Kana under "en" is Japanese, but under
// "zh-TW" it is TraditionalChinese. Han under "en" gives no hint either way and falls to
// SimplifiedChinese.
TEST(CjkRegionFor, LanguageWinsThenKanaJapaneseHangulKoreanElseSimplified) {
    EXPECT_EQ(cjkRegionFor(ScriptClass::Kana, "en"), CjkRegion::Japanese);
    EXPECT_EQ(cjkRegionFor(ScriptClass::Hangul, "fr"), CjkRegion::Korean);
    EXPECT_EQ(cjkRegionFor(ScriptClass::Han, "en"), CjkRegion::SimplifiedChinese);
    EXPECT_EQ(cjkRegionFor(ScriptClass::Han, "ko"), CjkRegion::Korean);
    EXPECT_EQ(cjkRegionFor(ScriptClass::Kana, "zh-TW"), CjkRegion::TraditionalChinese);
}

TEST(IsRightToLeftLanguage, MatchesThePrimaryTagOnly) {
    for (const char* rtl : {"ar", "ar-EG", "AR", "fa", "he", "ur_PK"})
        EXPECT_TRUE(isRightToLeftLanguage(rtl)) << rtl;
    // "arn" merely begins with "ar", and in "fr-AR" the AR is a region, not the language.
    for (const char* ltr : {"en", "", "arn", "fr-AR", "ja"}) EXPECT_FALSE(isRightToLeftLanguage(ltr)) << ltr;
}

TEST(InvisibleFormatCharacters, AreControlsJoinersAndSelectorsButNotCombiningMarks) {
    for (char32_t c : {U'\t', U'\u00AD', U'\u200B', U'\u200D', U'\u202E', U'\u2066', U'\uFE0F', U'\uFEFF'}) {
        EXPECT_TRUE(isInvisibleFormatCharacter(c)) << std::hex << static_cast<unsigned>(c);
    }
    // U+0301 and U+3099 share the Inherited class with U+200D and U+FE0F, yet they are visible
    // marks, so the class alone cannot answer this question.
    for (char32_t c : {U'a', U' ', U'\u0301', U'\u20DD', U'\u3099', U'\u0628'}) {
        EXPECT_FALSE(isInvisibleFormatCharacter(c)) << std::hex << static_cast<unsigned>(c);
    }
}

}  // namespace
}  // namespace eng
