/*
 * Checks text rendering from UTF-8 string to pixels: line layout, measuring, alignment, colour,
 * shrinking to fit, missing glyphs and font reuse. Tests call layout or measure where line
 * positions and the info record are enough, and render where the ink itself matters; the surface
 * is then read back with the helpers from SurfacePixels. Most ink positions are checked with a
 * tolerance, because they depend on the glyph shapes and metrics of the fonts in use. The shared
 * fixture supplies renderer, fonts and log, except in the closing test, which builds its own set
 * on a font directory that does not exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/text/TextRendererFixture.h"

namespace eng::test {
namespace {

TEST_F(TextRendererTest, LatinRendersCentredInAnExactlySizedSurface) {
    TextLayoutInfo info;
    SurfacePtr surface = render("Hello", style(), 400, 200, &info);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 400);
    EXPECT_EQ(surface->h, 200);
    // pixelAt and alphaAt read 32-bit pixels and take alpha from the top byte, so the ink checks
    // here depend on this format.
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    auto ink = inkBounds(surface.get());
    ASSERT_TRUE(ink.any);
    EXPECT_NEAR(ink.centreX(), 200, 3);
    // Looser than the horizontal check: "Hello" has no descender, so its ink is not centred within
    // the ascent and descent of its line.
    EXPECT_NEAR(ink.centreY(), 100, 6);
    // Guards against a lone glyph or speck, which could be centred just as well.
    EXPECT_GT(ink.maxX - ink.minX, 40);
    EXPECT_EQ(info.lines, 1);
    EXPECT_FALSE(info.overflow);
    EXPECT_FLOAT_EQ(info.usedSizePx, 32);
    EXPECT_TRUE(info.missingGlyphs.empty());
    EXPECT_EQ(log.errorCount(), 0u);
}

struct AlignCase {
    const char* name;
    HAlign h;
    VAlign v;
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses WithParamInterface rather than TestWithParam because the fixture is already a
// testing::Test; TestWithParam would bring in a second one and make the base ambiguous. The other
// parameterised suites here do the same.
class TextAlignment : public TextRendererTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PutsTheInkAgainstTheChosenSides) {
    const int w = 300, h = 200;
    SurfacePtr surface = render("Hello", style(GetParam().h, GetParam().v), w, h);
    auto ink = inkBounds(surface.get());
    ASSERT_TRUE(ink.any);
    // Empty pixels on each side of the ink. maxX and maxY are inclusive, hence the extra 1: ink
    // that ends in column 299 of a 300 px box leaves a right margin of 0.
    int left = ink.minX, right = w - 1 - ink.maxX, top = ink.minY, bottom = h - 1 - ink.maxY;
    switch (GetParam().h) {
        case HAlign::Left:
            EXPECT_LE(left, 4);
            break;
        case HAlign::Right:
            EXPECT_LE(right, 4);
            break;
        case HAlign::Center:
            EXPECT_NEAR(left, right, 3);
            break;
    }
    // "Hello" has no descender: the ink ends on the baseline, a descent above the line bottom.
    switch (GetParam().v) {
        case VAlign::Top:
            // Some room is left because capitals and tall letters do not reach up to the font's
            // ascent.
            EXPECT_LE(top, 16);
            break;
        case VAlign::Bottom:
            EXPECT_LE(bottom, 12);
            break;
        case VAlign::Middle:
            EXPECT_NEAR(top, bottom, 8);
            break;
    }
    // Text that filled the box would have small margins on all sides and so pass for any
    // alignment. Requiring a wide gap on at least one side makes the checks above mean something.
    EXPECT_GT(std::max(left, right), 100) << "the text must not fill the box";
    EXPECT_GT(std::max(top, bottom), 60);
}

INSTANTIATE_TEST_SUITE_P(Corners, TextAlignment,
                         testing::Values(AlignCase{"LeftTop", HAlign::Left, VAlign::Top},
                                         AlignCase{"RightBottom", HAlign::Right, VAlign::Bottom},
                                         AlignCase{"CenterMiddle", HAlign::Center, VAlign::Middle},
                                         AlignCase{"LeftBottom", HAlign::Left, VAlign::Bottom},
                                         AlignCase{"RightTop", HAlign::Right, VAlign::Top}),
                         [](const auto& test) { return std::string(test.param.name); });

struct ColourCase {
    const char* name;
    Color colour;
    // The style's alpha scaled to 0-255: 0.5 gives 127.5, rounded to 128. The test accepts one
    // step either way.
    int peakAlpha;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

class TextColour : public TextRendererTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(TextColour, UsesStraightAlphaWithTheStyleColourEverywhere) {
    TextStyle s = style();
    s.color = GetParam().colour;
    SurfacePtr surface = render("Hamburgefonts", s, 320, 80);
    // The colour packed as 0xRRGGBB. lround takes halves away from zero, so {1, 0.5, 0} becomes
    // 255, 128, 0, that is 0xFF8000.
    Uint32 expectedRgb = (static_cast<Uint32>(std::lround(s.color.r * 255)) << 16) |
                         (static_cast<Uint32>(std::lround(s.color.g * 255)) << 8) |
                         static_cast<Uint32>(std::lround(s.color.b * 255));
    int peak = 0, partial = 0;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = pixelAt(surface.get(), x, y);
            // Holds for fully transparent pixels too. With premultiplied alpha the edge pixels
            // would be darker than the style colour and fail here. ASSERT stops at the first wrong
            // pixel instead of reporting up to 320 x 80 of them.
            ASSERT_EQ(pixel & 0xFFFFFFu, expectedRgb) << "at " << x << "," << y;
            int alpha = static_cast<int>(pixel >> 24);
            peak = std::max(peak, alpha);
            // The margin of 1 keeps pixels at the rounded peak from counting as edges: for a peak
            // of 128 only alphas 1 to 126 do.
            if (alpha > 0 && alpha < GetParam().peakAlpha - 1) ++partial;
        }
    }
    EXPECT_NEAR(peak, GetParam().peakAlpha, 1);
    EXPECT_GT(partial, 0) << "glyph edges are antialiased";
}

INSTANTIATE_TEST_SUITE_P(Colours, TextColour,
                         testing::Values(ColourCase{"OpaqueOrange", Color{1, 0.5f, 0, 1}, 255},
                                         ColourCase{"HalfTransparentBlue", Color{0.2f, 0.4f, 1, 0.5f}, 128}),
                         [](const auto& test) { return std::string(test.param.name); });

// An empty text has no lines at all, whereas "\n\n" in ExplicitLineBreaks has three; the surface
// is still made at the full box size.
TEST_F(TextRendererTest, EmptyTextGivesATransparentSurface) {
    TextLayoutInfo info;
    SurfacePtr surface = render("", style(), 64, 32, &info);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 64);
    EXPECT_EQ(surface->h, 32);
    EXPECT_FALSE(inkBounds(surface.get()).any);
    EXPECT_EQ(info.lines, 0);
    EXPECT_FALSE(info.overflow);
}

// With no area to draw on there is nothing to return, but the info must still be filled in. A
// negative side is treated like a zero one, and text in such a box counts as overflowing.
TEST_F(TextRendererTest, ZeroBoxGivesNoSurfaceButStillMeasures) {
    for (auto [w, h] : {std::pair{0, 50}, std::pair{50, 0}, std::pair{-4, 20}}) {
        TextLayoutInfo info;
        EXPECT_EQ(renderer.render("Hi", style(), w, h, &info), nullptr) << w << "x" << h;
        EXPECT_EQ(info.lines, 1);
        EXPECT_TRUE(info.overflow);
    }
}

TEST_F(TextRendererTest, NarrowBoxWrapsAtSpacesWithinTheWidth) {
    // A control: given enough width the sentence is one line, so the breaks below come from the
    // narrow box alone.
    TextLayout wide = renderer.layout(kSentence, style(), 2000, 400);
    EXPECT_EQ(wide.info.lines, 1);

    TextLayout narrow = renderer.layout(kSentence, style(), 180, 400);
    EXPECT_GE(narrow.info.lines, 3);
    EXPECT_FALSE(narrow.info.overflow);
    std::string joined;
    for (const TextLine& line : narrow.lines) {
        EXPECT_LE(line.width, 180);
        EXPECT_GT(line.width, 0);
        std::string text = lineText(line);
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        // Each break drops the single space it replaces. Joining the lines with one space must
        // therefore rebuild the sentence, which shows that no word was lost, repeated or cut.
        joined += (joined.empty() ? "" : " ") + text;
    }
    EXPECT_EQ(joined, kSentence);
}

TEST_F(TextRendererTest, WithoutWrapALongLineStaysOneAndOverflows) {
    TextStyle s = style();
    s.wrap = false;
    // The box in which the wrapped sentence fits in the test before, so only the wrap setting can
    // cause the overflow.
    TextLayoutInfo info = renderer.measure(kSentence, s, 180, 400);
    EXPECT_EQ(info.lines, 1);
    EXPECT_TRUE(info.overflow);
}

// Has no name field, and its table passes no name generator, so gtest numbers these cases from 0.
struct NewlineCase {
    std::string text;
    // One more than the number of breaks. "\r\n" is a single break and a lone "\r" is one as well;
    // a break at the end opens an empty last line, so "end\n" has two.
    int lines;
};

void PrintTo(const NewlineCase& c, std::ostream* os) {
    *os << c.lines << " lines";
}

class ExplicitLineBreaks : public TextRendererTest, public testing::WithParamInterface<NewlineCase> {};

TEST_P(ExplicitLineBreaks, StartNewLinesOneAdvanceApart) {
    TextLayout layout = renderer.layout(GetParam().text, style(), 400, 400);
    ASSERT_EQ(layout.info.lines, GetParam().lines);
    for (std::size_t i = 1; i < layout.lines.size(); ++i) {
        // Exact equality, so rounding must not make the gaps between lines uneven.
        EXPECT_EQ(layout.lines[i].baseline - layout.lines[i - 1].baseline, layout.lineAdvance);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ExplicitLineBreaks,
                         testing::Values(NewlineCase{"one\ntwo\nthree", 3}, NewlineCase{"one\r\ntwo", 2},
                                         NewlineCase{"old\rmac", 2}, NewlineCase{"end\n", 2},
                                         NewlineCase{"\n\n", 3}, NewlineCase{"no break", 1}));

TEST_F(TextRendererTest, NewlineRendersTwoSeparateRowsOfInk) {
    SurfacePtr surface = render("one\ntwo", style(), 200, 200);
    std::vector<bool> rowHasInk(static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(surface.get(), x, y) > 0) rowHasInk[static_cast<std::size_t>(y)] = true;
        }
    }
    // Counts the rows where ink begins after an empty row. The words have no dotted letters, since
    // the gap under an i's dot could add a band of its own.
    int bands = 0;
    for (std::size_t y = 0; y < rowHasInk.size(); ++y) {
        // The test for row 0 comes first because y is unsigned and y - 1 would wrap around there.
        if (rowHasInk[y] && (y == 0 || !rowHasInk[y - 1])) ++bands;
    }
    EXPECT_EQ(bands, 2);
}

TEST_F(TextRendererTest, LineSpacingScalesTheAdvance) {
    TextStyle single = style(), twice = style();
    twice.lineSpacing = 2.0f;
    TextLayout a = renderer.layout("a\nb", single, 300, 300);
    TextLayout b = renderer.layout("a\nb", twice, 300, 300);
    EXPECT_NEAR(b.lineAdvance, 2 * a.lineAdvance, 1);
    // Two lines have one gap between them, so the height may grow by just one advance difference;
    // no spacing is added after the last line.
    EXPECT_EQ(b.height - a.height, b.lineAdvance - a.lineAdvance);
}

struct OverflowCase {
    const char* name;
    std::string text;
    int w, h;
    bool overflow;
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
    *os << c.name;
}

// Covers both directions: the sentence at width 200 fits a height of 400 but not 80, while the
// single long word has height to spare and overflows by its width.
class Overflow : public TextRendererTest, public testing::WithParamInterface<OverflowCase> {};

TEST_P(Overflow, IsReportedWhenTheTextDoesNotFit) {
    EXPECT_EQ(renderer.measure(GetParam().text, style(), GetParam().w, GetParam().h).overflow,
              GetParam().overflow);
}

INSTANTIATE_TEST_SUITE_P(Boxes, Overflow,
                         testing::Values(OverflowCase{"Fits", "Open the door", 400, 100, false},
                                         OverflowCase{"WrapsAndFits", kSentence, 200, 400, false},
                                         OverflowCase{"TooManyLinesForTheHeight", kSentence, 200, 80, true},
                                         OverflowCase{"ExplicitLinesTooTall", "a\nb\nc\nd", 400, 100, true},
                                         OverflowCase{"OneWordWiderThanTheBox", "Extraordinarily", 100, 400,
                                                      true}),
                         [](const auto& test) { return std::string(test.param.name); });

// "Largest" is shown from both sides: the chosen size fits, and the next whole pixel size does
// not.
TEST_F(TextRendererTest, BestFitShrinksToTheLargestSizeThatFits) {
    TextStyle s = style();
    s.sizePx = 48;
    s.bestFit = true;
    TextLayoutInfo info = renderer.measure(kSentence, s, 220, 120);
    EXPECT_FALSE(info.overflow);
    EXPECT_LT(info.usedSizePx, 48);
    EXPECT_GE(info.usedSizePx, s.minSizePx);

    TextStyle oneLarger = s;
    // Fixes the size for the counter-check; left on, best fit would just shrink the text again and
    // report no overflow.
    oneLarger.bestFit = false;
    oneLarger.sizePx = info.usedSizePx + 1;
    EXPECT_TRUE(renderer.measure(kSentence, oneLarger, 220, 120).overflow);

    SurfacePtr surface = render(kSentence, s, 220, 120);
    auto ink = inkBounds(surface.get());
    ASSERT_TRUE(ink.any);
    // Ink in the first or last of the 120 rows could be the remains of a glyph cut off at the
    // edge, so both must stay empty.
    EXPECT_GT(ink.minY, 0) << "fitted text must not be clipped";
    EXPECT_LT(ink.maxY, 119);
}

TEST_F(TextRendererTest, BestFitKeepsTheSizeWhenTheTextFitsAndStopsAtTheMinimum) {
    TextStyle s = style();
    s.bestFit = true;
    // Best fit only shrinks: "Hi" would have room to grow in this box but keeps its 32 px.
    EXPECT_FLOAT_EQ(renderer.measure("Hi", s, 300, 100).usedSizePx, 32);

    s.minSizePx = 14;
    // A box too small even for the minimum: the size stops at 14 and the overflow is reported
    // instead of going on shrinking.
    TextLayoutInfo cramped = renderer.measure(kSentence, s, 60, 20);
    EXPECT_FLOAT_EQ(cramped.usedSizePx, 14);
    EXPECT_TRUE(cramped.overflow);
}

struct OneLineFitCase {
    const char* name;
    int boxW, boxH;
    int lines;
    bool shrunk;
};

void PrintTo(const OneLineFitCase& c, std::ostream* os) {
    *os << c.name;
}

class OneLineLabel : public TextRendererTest, public testing::WithParamInterface<OneLineFitCase> {};

// A label kept on one line shrinks first, down to its floor; too wide even there, it wraps at
// the largest size that fits wrapped.
TEST_P(OneLineLabel, ShrinksToItsFloorThenWraps) {
    TextStyle s = style();
    s.wrap = false;
    s.bestFit = true;
    // The floor lies close below the style's 32 px, so shrinking has only 24 to 31 px to work with
    // before wrapping takes over.
    s.minSizePx = 24;
    TextLayoutInfo info = renderer.measure("Tap a selected item again", s, GetParam().boxW, GetParam().boxH);
    EXPECT_FALSE(info.overflow);
    EXPECT_EQ(info.lines, GetParam().lines);
    EXPECT_EQ(info.usedSizePx < 32, GetParam().shrunk) << info.usedSizePx;
    EXPECT_GE(info.usedSizePx, 24);
}

// At 340 px the label fits on one line somewhere from 24 to 31 px. At 200 px it does not even at
// 24, so it wraps, and the size goes back to the full 32 px because three lines of that fit. This
// is why `shrunk` is false in the last case.
INSTANTIATE_TEST_SUITE_P(Boxes, OneLineLabel,
                         testing::Values(OneLineFitCase{"FitsAsItIs", 800, 60, 1, false},
                                         OneLineFitCase{"ShrinksOnOneLine", 340, 60, 1, true},
                                         OneLineFitCase{"WrapsWhenTooWideEvenAtTheFloor", 200, 200, 3,
                                                        false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TextRendererTest, SizeIsRoundedToWholePixels) {
    TextStyle s = style();
    s.sizePx = 20.4f;
    EXPECT_FLOAT_EQ(renderer.measure("Hi", s, 300, 100).usedSizePx, 20);
}

TEST_F(TextRendererTest, MarksStackedAboveTheAscentDoNotMoveTheBaseline) {
    // Four stacked accents reach above the font's ascent, which makes SDL_ttf draw the run lower
    // in its own surface; the letter must still sit on the same baseline as without them.
    auto inkBottom = [this](const std::string& text) {
        // The 300 px height leaves room for the stacked accents above the letter.
        SurfacePtr surface = render(text, style(), 200, 300);
        // The threshold of 64 skips faint antialiased rows, so the lowest solid row of the E is
        // compared. The accents lie above the letter and cannot change that row unless the whole
        // letter moves.
        return inkBounds(surface.get(), 64).maxY;
    };
    EXPECT_EQ(inkBottom("E\u0301\u0301\u0301\u0301"), inkBottom("E"));
}

// --- Missing glyphs --------------------------------------------------------------------------

struct MissingCase {
    const char* name;
    std::string text;
    // In order of first appearance, not sorted: U+1F600 comes before U+E000 when the text has them
    // that way round, and a repeat is not listed again.
    std::vector<char32_t> missing;
};

void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingGlyphs : public TextRendererTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingGlyphs, ListsEachCharacterNoFontHasOnce) {
    TextLayoutInfo info;
    SurfacePtr surface = render(GetParam().text, style(), 400, 100, &info);
    // A missing glyph is reported through the info but must not keep the rest of the text from
    // being drawn.
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(info.missingGlyphs, GetParam().missing);
}

// The invisible case holds a zero width joiner, a left-to-right mark and a variation selector.
// They draw nothing themselves, so a font without them loses nothing and they must not be listed.
INSTANTIATE_TEST_SUITE_P(
    Texts, MissingGlyphs,
    testing::Values(MissingCase{"PlainText", "Open the door", {}},
                    MissingCase{"PrivateUse", "x\uE000y", {0xE000}},
                    MissingCase{"Emoji", "Hi \U0001F600", {0x1F600}},
                    MissingCase{"EachOnceInOrder", "\U0001F600\uE000\U0001F600", {0x1F600, 0xE000}},
                    MissingCase{"InvisibleFormatCharactersAreNotMissing", "a\u200Db\u200Ec\uFE0F", {}},
                    MissingCase{"SymbolFromAnotherFamilyFontIsNotMissing", "Step \u2460", {}},
                    MissingCase{"AccentedAndCombining", "Caf\u00E9 cafe\u0301", {}}),
    [](const auto& test) { return std::string(test.param.name); });

// --- Fonts -----------------------------------------------------------------------------------

TEST_F(TextRendererTest, RenderingAgainReusesTheOpenFonts) {
    // Latin, Chinese and Arabic together need several fonts, which gives the lower bound of three
    // open ones below.
    std::string text = "Hello \u4E16\u754C \u0645\u0631\u062D\u0628\u0627";
    SurfacePtr first = render(text, style(), 400, 100);
    std::size_t opened = fonts.openFontCount();
    EXPECT_GE(opened, 3u);
    SurfacePtr second = render(text, style(), 400, 100);
    // The same text at the same size must find its fonts already open; a higher count would mean
    // that each render opens them anew.
    EXPECT_EQ(fonts.openFontCount(), opened);
}

TEST_F(TextRendererTest, NextLayoutClosesFontsOpenedWhileShrinking) {
    // Set low so that a single best fit search goes over it. Each size tried needs its own open
    // font, and the limit may be exceeded while one layout is running.
    fonts.setCacheLimit(3);
    TextStyle s = style();
    s.sizePx = 60;
    s.bestFit = true;
    renderer.measure(kSentence, s, 150, 60);
    ASSERT_GT(fonts.openFontCount(), 3u) << "shrinking tries several sizes";
    renderer.measure("Hi", style(), 300, 100);
    // The limit of 3 plus one font that the small layout may open for itself after the surplus has
    // been closed.
    EXPECT_LE(fonts.openFontCount(), 4u);
}

TEST_F(TextRendererTest, BoldFamilyDrawsHeavierStrokes) {
    TextStyle bold = style();
    bold.family = "sans-bold";
    // Adds up the alpha of the whole surface, so both wider strokes and darker pixels raise the
    // total.
    auto inkTotal = [](const SDL_Surface* s) {
        double total = 0;
        for (double column : columnProfile(s)) total += column;
        return total;
    };
    SurfacePtr regular = render("Hello", style(), 300, 100);
    SurfacePtr heavy = render("Hello", bold, 300, 100);
    // The 20 % margin separates a real bold font from a silent fallback to the regular one, which
    // would give a ratio of 1.
    EXPECT_GT(inkTotal(heavy.get()), 1.2 * inkTotal(regular.get()));
}

// A plain TEST, because the fixture's fonts must stay out of it. Without any font the call still
// returns a surface of the box size, lists the characters as missing and logs an error.
TEST(TextRendererWithoutFonts, StillReturnsATransparentSurfaceAndReportsEverythingMissing) {
    Log log;
    log.setEcho(false);
    FontLibrary fonts(std::string(GHOSTROOM_SOURCE_DIR) + "/no-such-asset-dir", log);
    TextRenderer renderer(fonts, log);
    TextLayoutInfo info;
    // render returns a raw pointer that the caller owns; SurfacePtr frees it with SDL_FreeSurface.
    SurfacePtr surface(renderer.render("ab", TextStyle{}, 100, 50, &info));
    ASSERT_NE(surface, nullptr);
    EXPECT_FALSE(inkBounds(surface.get()).any);
    EXPECT_EQ(info.missingGlyphs, (std::vector<char32_t>{U'a', U'b'}));
    EXPECT_GE(log.errorCount(), 1u);
}

}  // namespace
}  // namespace eng::test
