/*
 * Lays out and draws Arabic and mixed Arabic-Latin text, checking letter joining, run order,
 * alignment, wrapping and size fitting. Order and fonts are read from the layout's lines and runs,
 * while the drawn side, digit shapes and clipping are checked on the pixels of a rendered surface.
 * Runs are expected in the order they appear on screen, left to right, so the start of a
 * right-to-left text is in the last run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextRendererFixture.h"

namespace eng::test {
namespace {

class ArabicText : public TextRendererTest {
protected:
    // Setting the language makes the paragraph Arabic whatever its text starts with; tests of
    // direction taken from the text use plain style() instead.
    static TextStyle arabic(HAlign h = HAlign::Center) {
        TextStyle s = style(h);
        s.language = "ar";
        return s;
    }
    // The box is wide enough to keep a few letters on one line, and at(0) throws if the layout has
    // no line at all.
    int widthOf(const std::string& text) {
        return renderer.layout(text, arabic(), 1000, 200).lines.at(0).width;
    }
};

TEST_F(ArabicText, LettersJoinIntoNarrowerConnectedForms) {
    const std::string beh = "\u0628";
    int isolated = widthOf(beh);
    int joined = widthOf(beh + beh + beh + beh);
    // Four unjoined letters would be about 4 * isolated wide. With isolated at 40 the joined word
    // must stay under 120, not near 160.
    EXPECT_LT(joined, 0.75 * 4 * isolated) << "isolated " << isolated << ", joined " << joined;
}

TEST_F(ArabicText, RunIsShapedRightToLeftWithArabicFont) {
    TextLayout layout = renderer.layout(kArabicStart, arabic(), 400, 100);
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].runs.size(), 1u);
    const TextRun& run = layout.lines[0].runs[0];
    EXPECT_TRUE(run.rightToLeft);
    EXPECT_STREQ(run.script, "Arab");
    EXPECT_EQ(run.face.file, "NotoSansArabic-Regular.ttf");
    EXPECT_TRUE(layout.info.missingGlyphs.empty());
}

TEST_F(ArabicText, FirstLetterIsDrawnOnTheRight) {
    // Alef does not join forward: "ابببب" shows as a tall alef on the right of a low beh chain.
    SurfacePtr surface = render("\u0627\u0628\u0628\u0628\u0628", arabic(), 300, 100);
    auto ink = inkBounds(surface.get());
    ASSERT_TRUE(ink.any);
    // Starting at the surface height, one below the last row, lets the first inked column win.
    int tallestColumn = -1, tallestTop = surface->h;
    for (int x = ink.minX; x <= ink.maxX; ++x) {
        for (int y = 0; y < surface->h; ++y) {
            if (alphaAt(surface.get(), x, y) > 128) {
                // The strict comparison keeps the leftmost of equally tall columns, which makes
                // the position check below the harder one to pass.
                if (y < tallestTop) {
                    tallestTop = y;
                    tallestColumn = x;
                }
                // Only the topmost solid pixel of a column counts, so the scan moves on to the
                // next column.
                break;
            }
        }
    }
    // The column must lie in the right quarter of the ink: for ink from 10 to 110 it has to be
    // beyond 85.
    EXPECT_GT(tallestColumn, ink.minX + (ink.maxX - ink.minX) * 3 / 4);
}

TEST_F(ArabicText, DigitsKeepTheirOrderOnTheLeftOfAnRtlParagraph) {
    TextLayout layout = renderer.layout(kArabicStart + " 123", arabic(), 400, 100);
    ASSERT_EQ(layout.lines.size(), 1u);
    const auto& runs = layout.lines[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    // The space is not part of the digit run; it stays with the Arabic one.
    EXPECT_EQ(runs[0].utf8, "123");
    EXPECT_FALSE(runs[0].rightToLeft);
    EXPECT_TRUE(runs[1].rightToLeft);
    EXPECT_GT(runs[1].x, runs[0].x);

    // The left end of the picture is the digits exactly as "123" alone draws them, not "321".
    SurfacePtr mixed = render(kArabicStart + " 123", arabic(HAlign::Left), 400, 100);
    SurfacePtr digits = render("123", arabic(HAlign::Left), 400, 100);
    SurfacePtr reversed = render("321", arabic(HAlign::Left), 400, 100);
    // maxX is the last inked column, so one more gives a count: ink ending at column 39 means 40
    // columns are compared, leaving out the Arabic further right.
    auto digitColumns = static_cast<std::size_t>(inkBounds(digits.get()).maxX + 1);
    auto mixedProfile = columnProfile(mixed.get());
    double sameAsDigits = profileDifference(mixedProfile, columnProfile(digits.get()), digitColumns);
    double sameAsReversed = profileDifference(mixedProfile, columnProfile(reversed.get()), digitColumns);
    EXPECT_LT(sameAsDigits, 0.05);
    // The added 0.1 keeps the bound meaningful when the digits match exactly and 4 * 0 would ask
    // for almost nothing.
    EXPECT_GT(sameAsReversed, 4 * sameAsDigits + 0.1);
}

TEST_F(ArabicText, FirstStrongCharacterSetsTheDirectionWhenTheLanguageDoesNot) {
    TextStyle english = style();
    // Digits are not strong characters, so here the Arabic letters decide; below, the D of "Door"
    // does.
    TextLayout rtl = renderer.layout(kArabicStart + " 123", english, 400, 100);
    ASSERT_EQ(rtl.lines.at(0).runs.size(), 2u);
    EXPECT_EQ(rtl.lines[0].runs[0].utf8, "123");

    TextLayout ltr = renderer.layout("Door " + kArabicStart, english, 400, 100);
    ASSERT_EQ(ltr.lines.at(0).runs.size(), 2u);
    EXPECT_EQ(ltr.lines[0].runs[0].utf8, "Door ");
    EXPECT_TRUE(ltr.lines[0].runs[1].rightToLeft);

    // The same text in an Arabic paragraph puts the Latin word on the right.
    TextLayout arabicParagraph = renderer.layout("Door " + kArabicStart, arabic(), 400, 100);
    ASSERT_EQ(arabicParagraph.lines.at(0).runs.size(), 2u);
    // The space between the words takes the paragraph's direction: it belonged to "Door " in the
    // left-to-right paragraph, but here it leaves the Latin run.
    EXPECT_EQ(arabicParagraph.lines[0].runs[1].utf8, "Door");
}

TEST_F(ArabicText, LeftAndRightMeanTheSidesOfTheBox) {
    for (HAlign align : {HAlign::Left, HAlign::Right}) {
        SurfacePtr surface = render(kArabicStart, arabic(align), 300, 100);
        auto ink = inkBounds(surface.get());
        ASSERT_TRUE(ink.any);
        if (align == HAlign::Left) {
            EXPECT_LE(ink.minX, 4);
        } else {
            // The last column is 299, so this allows the same gap of four pixels as on the left.
            EXPECT_GE(ink.maxX, 300 - 5);
        }
    }
}

TEST_F(ArabicText, WrappedRtlLinesKeepLogicalOrderTopToBottom) {
    // Three words, one per line: the first word of the sentence is on the first line.
    std::string sentence = kArabicStart + " \u0627\u0644\u0644\u0639\u0628\u0629 \u0627\u0644\u0622\u0646";
    TextLayout layout = renderer.layout(sentence, arabic(), 90, 400);
    // With exactly three lines, the first can hold only one word; wrapping after reordering would
    // put the last word there.
    ASSERT_EQ(layout.info.lines, 3);
    EXPECT_EQ(lineText(layout.lines[0]), kArabicStart);
}

TEST_F(ArabicText, FontChangesInsideAnRtlRunAreOrderedRightToLeft) {
    // The Arabic font has no copyright sign, so "ب©ا" is three runs in one right-to-left stretch.
    TextLayout layout = renderer.layout("\u0628\u00A9\u0627", arabic(), 300, 100);
    ASSERT_EQ(layout.lines.size(), 1u);
    std::vector<std::string> shown;
    for (const TextRun& run : layout.lines[0].runs) shown.push_back(run.utf8);
    // Logical order is beh, sign, alef; on screen, from the left, it is the reverse. Reordering
    // only within each font's run would miss this.
    EXPECT_EQ(shown, (std::vector<std::string>{"\u0627", "\u00A9", "\u0628"}));
    EXPECT_EQ(layout.lines[0].runs[1].face.file, "NotoSans-Regular.ttf");
}

struct SizeCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters and digits.
    const char* name;
    std::string text;
    float sizePx;
};

// GoogleTest finds this by argument lookup and prints the short name instead of the struct's
// bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class ArabicSize : public ArabicText, public testing::WithParamInterface<SizeCase> {};

// The game's Arabic texts in a box one latin line tall keep the size asked for, as English
// does, and none of their ink is cut off at the top or bottom of the box.
TEST_P(ArabicSize, FitsTheLineALatinTextOfTheSameSizeTakes) {
    TextStyle fitting = arabic();
    fitting.sizePx = GetParam().sizePx;
    fitting.bestFit = true;
    fitting.minSizePx = 8;
    TextStyle latin = fitting;
    latin.language = "en";
    // The roomy box lets the Latin text take its full size, so its height is that of one unshrunk
    // line.
    int boxH = renderer.layout("Music", latin, 2000, 2000).height;

    TextLayout layout = renderer.layout(GetParam().text, fitting, 1000, boxH);
    EXPECT_FALSE(layout.info.overflow);
    // Best fit may go down to 8, so a text that merely fits is not enough: 40 used for 44 asked
    // fails.
    EXPECT_EQ(layout.info.usedSizePx, GetParam().sizePx) << "box " << boxH << " px tall";
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_TRUE(layout.lines[0].runs.at(0).rightToLeft);

    SurfacePtr surface = render(GetParam().text, fitting, 1000, boxH);
    auto ink = inkBounds(surface.get());
    ASSERT_TRUE(ink.any);
    // One empty row is required at each edge, since ink touching it might have been cut: in a box
    // of 60 rows, ink must stay within 1 to 58.
    EXPECT_GT(ink.minY, 0);
    EXPECT_LT(ink.maxY, boxH - 1);
}

INSTANTIATE_TEST_SUITE_P(
    GameTexts, ArabicSize,
    testing::Values(SizeCase{"Music", "\u0627\u0644\u0645\u0648\u0633\u064A\u0642\u0649", 44},
                    SizeCase{"SoundEffects",
                             "\u0627\u0644\u0645\u0624\u062B\u0631\u0627\u062A \u0627\u0644\u0635\u0648"
                             "\u062A\u064A\u0629",
                             44},
                    SizeCase{"AllSound", "\u0643\u0644 \u0627\u0644\u0623\u0635\u0648\u0627\u062A", 22},
                    SizeCase{"ThankYouForPlaying",
                             "\u0634\u0643\u0631\u064B\u0627 \u0644\u0643 \u0639\u0644\u0649 \u0627\u0644"
                             "\u0644\u0639\u0628!",
                             96}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ArabicText, LinesAreSpacedLikeLatinOnesWhereTheirLettersFit) {
    TextStyle latin = arabic();
    latin.language = "en";
    TextLayout english = renderer.layout("Music\nSound", latin, 1000, 1000);
    TextLayout arabicLines = renderer.layout("\u0643\u0644\n\u0627\u0644\u0645\u0648\u0633\u064A\u0642\u0649",
                                             arabic(), 1000, 1000);
    ASSERT_EQ(arabicLines.lines.size(), 2u);
    // The letters reach lower than latin ones, by a little; not by the face's whole line gap.
    EXPECT_GE(arabicLines.lineAdvance, english.lineAdvance);
    // With an English advance of 40, the Arabic one must be at least 40 and below 50.
    EXPECT_LT(arabicLines.lineAdvance, english.lineAdvance * 5 / 4);
}

}  // namespace
}  // namespace eng::test
