#include <gtest/gtest.h>

#include <optional>

#include "engine/text/Bidi.h"

namespace eng {
// Readable failure messages (found by argument-dependent lookup, so not in the anonymous namespace).
inline void PrintTo(const BidiRun& run, std::ostream* os) {
    *os << '{' << run.start << ", " << run.length
        << (run.direction == TextDirection::LeftToRight ? ", L}" : ", R}");
}

namespace {

constexpr auto L = TextDirection::LeftToRight;
constexpr auto R = TextDirection::RightToLeft;

struct BidiCase {
    const char* name;
    std::u32string text;
    std::optional<TextDirection> forced;
    TextDirection base;
    std::vector<BidiRun> runs;  // whole paragraph as one line
};

void PrintTo(const BidiCase& c, std::ostream* os) {
    *os << c.name;
}

class BidiRuns : public testing::TestWithParam<BidiCase> {};

TEST_P(BidiRuns, ResolvesTheBaseAndOrdersRunsVisually) {
    const BidiCase& c = GetParam();
    BidiParagraph paragraph = analyseBidi(c.text, c.forced);
    EXPECT_EQ(paragraph.base, c.base);
    ASSERT_EQ(paragraph.levels.size(), c.text.size());
    EXPECT_EQ(visualRuns(paragraph, 0, c.text.size()), c.runs);
}

// ابدأ = U+0627 U+0628 U+062F U+0623; مرحبا = 5 letters.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, BidiRuns,
    testing::Values(
        BidiCase{"Empty", U"", std::nullopt, L, {}}, BidiCase{"Latin", U"abc", std::nullopt, L, {{0, 3, L}}},
        BidiCase{"Arabic", U"\u0645\u0631\u062D\u0628\u0627", std::nullopt, R, {{0, 5, R}}},
        BidiCase{"DigitsAfterArabicStayLeftToRightOnTheLeft",
                 U"\u0627\u0628\u062F\u0623 123",
                 std::nullopt,
                 R,
                 {{5, 3, L}, {0, 5, R}}},
        BidiCase{"FirstStrongCharacterDecidesNotTheDigits",
                 U"123 \u0627\u0628",
                 std::nullopt,
                 R,
                 {{3, 3, R}, {0, 3, L}}},
        BidiCase{"ArabicInsideLatin",
                 U"abc \u0627\u0628\u062F\u0623 def",
                 std::nullopt,
                 L,
                 {{0, 4, L}, {4, 4, R}, {8, 4, L}}},
        BidiCase{
            "LatinInsideForcedRightToLeft", U"abc \u0627\u0628\u062F\u0623", R, R, {{3, 5, R}, {0, 3, L}}},
        BidiCase{
            "ForcedLeftToRightKeepsArabicRunReversedInside", U"\u0627\u0628 x", L, L, {{0, 2, R}, {2, 2, L}}},
        BidiCase{"ArabicIndicDigitsAreLeftToRightInside",
                 U"\u0631\u0642\u0645 \u0661\u0662",
                 std::nullopt,
                 R,
                 {{4, 2, L}, {0, 4, R}}},
        BidiCase{"NoStrongCharacterIsLeftToRight", U"12 !", std::nullopt, L, {{0, 4, L}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(BidiLine, RunsCoverOnlyTheRequestedLine) {
    // "abc ابدأ 123" in an RTL paragraph, broken after the Arabic word.
    std::u32string text = U"abc \u0627\u0628\u062F\u0623 123";
    BidiParagraph paragraph = analyseBidi(text, R);
    EXPECT_EQ(visualRuns(paragraph, 0, 8), (std::vector<BidiRun>{{3, 5, R}, {0, 3, L}}));
    EXPECT_EQ(visualRuns(paragraph, 9, 12), (std::vector<BidiRun>{{9, 3, L}}));
    EXPECT_TRUE(visualRuns(paragraph, 5, 5).empty());
}

TEST(BidiLine, SpaceAtTheLineEndTakesTheParagraphDirection) {
    // Between "abc" and "def" the space is part of the Latin run; once the line breaks after it,
    // it belongs to the right-to-left paragraph and goes to the far left.
    std::u32string text = U"\u0627\u0628 abc def";
    BidiParagraph paragraph = analyseBidi(text);
    ASSERT_EQ(paragraph.base, R);
    EXPECT_EQ(visualRuns(paragraph, 0, text.size()), (std::vector<BidiRun>{{3, 7, L}, {0, 3, R}}));
    EXPECT_EQ(visualRuns(paragraph, 0, 7), (std::vector<BidiRun>{{6, 1, R}, {3, 3, L}, {0, 3, R}}));
}

}  // namespace
}  // namespace eng
