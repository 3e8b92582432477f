/*
 * Checks how a FontLibrary reads fonts.json, maps requests to font faces, and opens, shares and
 * closes SDL_ttf fonts. Getting a font takes two steps: face() turns a family, role and region
 * into a file and face index, and open() turns that into a TTF_Font at a given size. Some tests
 * run on the real asset folder, others on a scratch folder whose fonts.json is absent, malformed
 * or names a font that is not there. Failures are judged through the Log handed to the library, by
 * error count and by text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/text/FontLibrary.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Wants a single line that is both an Error and contains the needle, so the same text logged at
// another level does not count.
bool logMentions(const Log& log, const std::string& needle) {
    for (const LogLine& line : log.recent(100)) {
        if (line.level == LogLevel::Error && line.text.find(needle) != std::string::npos) return true;
    }
    return false;
}

// GoogleTest builds a new fixture object for each test, so error counts and the number of open
// fonts start afresh every time.
class ShippedFonts : public testing::Test {
protected:
    ShippedFonts() { log.setEcho(false); }
    Log log;
    // Must stay below log: members are built in declaration order, and the library receives log in
    // its constructor.
    FontLibrary library{GHOSTROOM_ASSET_DIR, log};
};

// Comparing whole vectors fixes the order of the names as well as the names themselves.
TEST_F(ShippedFonts, LoadsBothFamiliesWithoutErrors) {
    EXPECT_EQ(library.familyNames(), (std::vector<std::string>{"sans", "sans-bold"}));
    EXPECT_EQ(log.errorCount(), 0u);
}

// One lookup and its expected file and face index, plus text that the opened font must report
// about itself.
struct FaceCase {
    const char* family;
    FontRole role;
    CjkRegion region;
    FontFace expected;
    const char* familyNameContains;  // what the font file says about itself
};

// GoogleTest finds this through argument-dependent lookup and uses it to name the case in failure
// messages.
void PrintTo(const FaceCase& c, std::ostream* os) {
    *os << c.family << ' ' << c.familyNameContains;
}

// Uses WithParamInterface because ShippedFonts is already a testing::Test; TestWithParam would
// bring in a second Test base.
class ShippedFace : public ShippedFonts, public testing::WithParamInterface<FaceCase> {};

TEST_P(ShippedFace, MapsToTheRightFileAndFaceAndOpens) {
    const FaceCase& c = GetParam();
    const FontFace* face = library.face(c.family, c.role, c.region);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(*face, c.expected);
    TTF_Font* font = library.open(*face, 20);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // The .ttc cases share one file, so the reported name is what tells face 0 (CJK JP) from face
    // 3 (CJK TC).
    EXPECT_NE(std::string(TTF_FontFaceFamilyName(font)).find(c.familyNameContains), std::string::npos)
        << TTF_FontFaceFamilyName(font);
}

constexpr auto JP = CjkRegion::Japanese;
constexpr auto KR = CjkRegion::Korean;
constexpr auto SC = CjkRegion::SimplifiedChinese;
constexpr auto TC = CjkRegion::TraditionalChinese;

// In the Cjk rows the region picks the face index inside the .ttc: JP 0, KR 1, SC 2, TC 3. The
// Latin and Arabic rows expect face 0 of a .ttf.
INSTANTIATE_TEST_SUITE_P(
    FontsJson, ShippedFace,
    testing::Values(FaceCase{"sans", FontRole::Latin, SC, {"NotoSans-Regular.ttf", 0}, "Noto Sans"},
                    FaceCase{"sans", FontRole::Arabic, SC, {"NotoSansArabic-Regular.ttf", 0}, "Arabic"},
                    FaceCase{"sans", FontRole::Cjk, JP, {"NotoSansCJK-Regular.ttc", 0}, "CJK JP"},
                    FaceCase{"sans", FontRole::Cjk, KR, {"NotoSansCJK-Regular.ttc", 1}, "CJK KR"},
                    FaceCase{"sans", FontRole::Cjk, SC, {"NotoSansCJK-Regular.ttc", 2}, "CJK SC"},
                    FaceCase{"sans", FontRole::Cjk, TC, {"NotoSansCJK-Regular.ttc", 3}, "CJK TC"},
                    FaceCase{"sans-bold", FontRole::Latin, SC, {"NotoSans-Bold.ttf", 0}, "Noto Sans"},
                    FaceCase{"sans-bold", FontRole::Arabic, SC, {"NotoSansArabic-Bold.ttf", 0}, "Arabic"},
                    FaceCase{"sans-bold", FontRole::Cjk, JP, {"NotoSansCJK-Bold.ttc", 0}, "CJK JP"},
                    FaceCase{"sans-bold", FontRole::Cjk, TC, {"NotoSansCJK-Bold.ttc", 3}, "CJK TC"}));

// Fonts are shared per face and size: asking for 24 twice gives the same pointer, and 48 adds a
// second open font.
TEST_F(ShippedFonts, OpensEachFaceAndSizeOnce) {
    const FontFace& face = *library.face("sans", FontRole::Latin);
    TTF_Font* first = library.open(face, 24);
    EXPECT_EQ(library.open(face, 24), first);
    EXPECT_EQ(library.openFontCount(), 1u);
    TTF_Font* larger = library.open(face, 48);
    EXPECT_NE(larger, first);
    EXPECT_GT(TTF_FontHeight(larger), TTF_FontHeight(first));
    EXPECT_EQ(library.openFontCount(), 2u);
}

// Opening 10, 11, 12, 13 and then 10 again makes 13 and 10 the most recent, so a limit of 2 closes
// 11 and 12.
TEST_F(ShippedFonts, TrimClosesTheLeastRecentlyUsedFonts) {
    const FontFace& face = *library.face("sans", FontRole::Latin);
    library.setCacheLimit(2);
    for (int size : {10, 11, 12, 13}) library.open(face, size);
    library.open(face, 10);  // used again: now the most recent
    library.trimCache();
    EXPECT_EQ(library.openFontCount(), 2u);
    library.open(face, 10);
    library.open(face, 13);
    EXPECT_EQ(library.openFontCount(), 2u) << "the two most recent fonts must have stayed open";
    // Size 11 was closed by the trim and has to be opened again. The count may pass the limit of 2
    // because open() does not trim.
    library.open(face, 11);
    EXPECT_EQ(library.openFontCount(), 3u);
}

TEST_F(ShippedFonts, UnknownFamilyFallsBackToSansAndLogsOnce) {
    const FontFace* face = library.face("fancy", FontRole::Latin);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->file, "NotoSans-Regular.ttf");
    // Asks for another role of the same unknown family; the count below stays at 1, so the error
    // is not repeated per lookup.
    library.face("fancy", FontRole::Arabic);
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(logMentions(log, "fancy"));
}

// SDL_ttf counts its TTF_Init and TTF_Quit calls, and TTF_WasInit returns that count. Each library
// holds one, so destroying the second must not shut SDL_ttf down under the first.
TEST(FontLibraryLifetime, KeepsSdlTtfInitialisedWhileAnyLibraryLives) {
    Log log;
    log.setEcho(false);
    // Compared against instead of zero, so the test does not depend on what else has initialised
    // SDL_ttf in this process.
    int before = TTF_WasInit();
    {
        FontLibrary first(GHOSTROOM_ASSET_DIR, log);
        EXPECT_EQ(TTF_WasInit(), before + 1);
        {
            FontLibrary second(GHOSTROOM_ASSET_DIR, log);
            EXPECT_EQ(TTF_WasInit(), before + 2);
        }
        EXPECT_EQ(TTF_WasInit(), before + 1);
        EXPECT_NE(first.open(*first.face("sans", FontRole::Latin), 16), nullptr);
    }
    EXPECT_EQ(TTF_WasInit(), before);
}

// A scratch asset folder with its own fonts.json.
class BrokenAssets : public testing::Test {
protected:
    // The process id keeps test programs running at the same time out of each other's folder. The
    // folder starts without a fonts.json, so a test that needs one writes it before building its
    // library.
    BrokenAssets() : dir(fs::temp_directory_path() / ("ghostroom-text-" + std::to_string(::getpid()))) {
        log.setEcho(false);
        fs::create_directories(dir);
    }
    // The library is a local of the test body and is already destroyed when the folder is removed.
    ~BrokenAssets() override { fs::remove_all(dir); }

    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a library reads it.
    void writeFontsJson(const std::string& text) { std::ofstream(dir / "fonts.json") << text; }

    fs::path dir;
    Log log;
};

TEST_F(BrokenAssets, MissingFontsJsonIsLoggedAndLeavesNoFamilies) {
    FontLibrary library(dir.string(), log);
    EXPECT_TRUE(library.familyNames().empty());
    // With no families at all there is no "sans" to fall back to, so the result is null.
    EXPECT_EQ(library.face("sans", FontRole::Latin), nullptr);
    EXPECT_TRUE(logMentions(log, "fonts.json"));
}

TEST_F(BrokenAssets, MalformedFontsJsonIsLogged) {
    // Three depths of damage: text that is not JSON, JSON whose top level is not an object, and
    // the right nesting with values of the wrong type.
    for (const char* text :
         {"{ not json", "[1, 2]", R"({"families": {"sans": {"latin": 5, "cjk": {"faces": {"ja": "x"}}}}})"}) {
        writeFontsJson(text);
        // A new log per text, so an error from an earlier text cannot satisfy the count.
        Log quiet;
        quiet.setEcho(false);
        FontLibrary library(dir.string(), quiet);
        EXPECT_GE(quiet.errorCount(), 1u) << text;
        EXPECT_EQ(library.face("sans", FontRole::Latin), nullptr) << text;
    }
}

TEST_F(BrokenAssets, MissingFontFileFailsOnceAndIsLoggedOnce) {
    writeFontsJson(R"({"families": {"sans": {"latin": "Nope.ttf"}}})");
    FontLibrary library(dir.string(), log);
    // The lookup succeeds even though the file does not exist; the failure only shows in open().
    const FontFace* face = library.face("sans", FontRole::Latin);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(library.open(*face, 20), nullptr);
    // A different size of the same missing file fails again but adds no second error.
    EXPECT_EQ(library.open(*face, 30), nullptr);
    EXPECT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(logMentions(log, "Nope.ttf"));
}

}  // namespace
}  // namespace eng
