// Replays the fuzzers' seeds and the inputs they found (fuzz/corpus, fuzz/regressions) through
// the same entry code, so what once broke the game stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFuzzDir = fs::path(GHOSTROOM_SOURCE_DIR) / "fuzz";

// Lists the plain files directly in one folder; subfolders are not searched and names starting
// with a dot are skipped.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // A missing folder gives an empty list instead of an exception from directory_iterator. A
    // target without kept regressions therefore needs no folder, and a caller that requires files
    // has to check for them itself.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            files.push_back(entry.path());
    // directory_iterator gives no fixed order, so sorting keeps the replay order the same from run
    // to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Binary mode keeps line breaks and zero bytes as they are on disk. A file that cannot be opened
// gives an empty string and no error, which is why seed() checks that the file exists first.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Uses EXPECT because ASSERT needs a function that returns void. After a missing seed is reported,
// the test goes on with empty bytes.
std::string seed(const std::string& target, const std::string& name) {
    const fs::path file = kFuzzDir / "corpus" / target / name;
    EXPECT_TRUE(fs::exists(file)) << file;
    return bytesOf(file);
}

class FuzzInputs : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the asset folder is set before any of the
    // entry code is called.
    static void SetUpTestSuite() { fuzzing::setAssetDir(GHOSTROOM_ASSET_DIR); }
};

// The name doubles as the folder name under both corpus and regressions. The function returns an
// empty string when the promise was kept, otherwise text that shows up in the failure message.
struct Target {
    const char* name;
    std::function<std::string(std::string_view)> brokenPromise;
};

const Target kTargets[] = {
    {"store", [](std::string_view in) { return fuzzing::brokenPromise(fuzzing::openStoreFile(in)); }},
    {"template", [](std::string_view in) { return fuzzing::brokenPromise(fuzzing::loadTemplateText(in)); }},
    {"line_switch",
     [](std::string_view in) { return fuzzing::brokenPromise(fuzzing::answerLineSwitch(in)); }},
    {"banner_image",
     [](std::string_view in) { return fuzzing::brokenPromise(fuzzing::answerBannerDownload(in)); }},
    {"text_layout", [](std::string_view in) { return fuzzing::brokenPromise(fuzzing::layOutText(in)); }},
    {"svg_picture",
     [](std::string_view in) { return fuzzing::brokenPromise(fuzzing::rasteriseSvgPicture(in)); }},
    {"svg_bands", [](std::string_view in) { return fuzzing::brokenPromise(fuzzing::cutSvgIntoBands(in)); }},
    {"transfer_code",
     [](std::string_view in) { return fuzzing::brokenPromise(fuzzing::readTransferCode(in)); }},
};

// Seeds are required for each target, while regressions are optional. The checks are EXPECT, so
// one bad input does not stop the rest from being replayed.
TEST_F(FuzzInputs, EverySeedAndKeptInputKeepsTheGamesPromise) {
    for (const Target& target : kTargets) {
        const std::vector<fs::path> seeds = filesIn(kFuzzDir / "corpus" / target.name);
        EXPECT_FALSE(seeds.empty()) << "no seeds for " << target.name;
        std::vector<fs::path> inputs = seeds;
        for (const fs::path& kept : filesIn(kFuzzDir / "regressions" / target.name)) inputs.push_back(kept);
        for (const fs::path& input : inputs) {
            SCOPED_TRACE(input.string());
            // The string from bytesOf() is a temporary that lives until the end of this statement,
            // so the string_view passed to the target stays valid during the call.
            EXPECT_EQ(target.brokenPromise(bytesOf(input)), "");
        }
    }
}

TEST_F(FuzzInputs, StoreFilesTheGameMadeLoadWithTheirValues) {
    for (const char* name : {"first-start-store.db", "played-store.db"}) {
        SCOPED_TRACE(name);
        const fuzzing::StoreOutcome outcome = fuzzing::openStoreFile(seed("store", name));
        EXPECT_TRUE(outcome.persistent);
        // A store that was moved aside also ends up persistent and reads a saved value back, as
        // the next test expects. This check and the count of loaded values are what show that the
        // old file itself was used.
        EXPECT_FALSE(outcome.movedAside);
        EXPECT_GT(outcome.loadedValues, 0u);
        EXPECT_TRUE(outcome.savedValueReadBack);
        EXPECT_EQ(outcome.errorsLogged, 0u);
    }
}

// Covers an empty file, plain text and the first half of a real store. The damaged bytes must be
// kept, and saving must still work afterwards.
TEST_F(FuzzInputs, DamagedStoreFilesAreMovedAsideAsFound) {
    std::string truncated = seed("store", "played-store.db");
    truncated.resize(truncated.size() / 2);
    for (const std::string& bytes : {std::string(), std::string("not a database"), truncated}) {
        const fuzzing::StoreOutcome outcome = fuzzing::openStoreFile(bytes);
        EXPECT_TRUE(outcome.movedAside);
        EXPECT_TRUE(outcome.keptAsFound);
        EXPECT_TRUE(outcome.persistent);
        EXPECT_TRUE(outcome.savedValueReadBack);
    }
}

// An empty template folder would pass here without a check; the replay test above is what reports
// it.
TEST_F(FuzzInputs, TheGamesTemplatesBuild) {
    for (const fs::path& input : filesIn(kFuzzDir / "corpus" / "template")) {
        SCOPED_TRACE(input.string());
        EXPECT_TRUE(fuzzing::loadTemplateText(bytesOf(input)).templateBuilt);
    }
}

TEST_F(FuzzInputs, FieldsOfTheWrongKindAreReportedNotThrown) {
    // Each text is well-formed JSON with a value of the wrong kind, at the top level, in a
    // component or inside an objects list.
    const char* cases[] = {
        R"({"name": [0, 600]})",
        R"({"name": "Board", "stretch": "yes"})",
        R"({"name": "Board", "components": [{"type": 7}]})",
        R"({"objects": [{"name": {"first": 1}, "stretch": 1}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const fuzzing::TemplateOutcome outcome = fuzzing::loadTemplateText(text);
        EXPECT_EQ(outcome.thrown, "");
        // The two counts are added because either loader may be the one to report the problem.
        EXPECT_GT(outcome.templateErrors + outcome.sceneErrors, 0u);
    }
}

TEST_F(FuzzInputs, TextThatIsNotATemplateIsRefusedWithAnError) {
    // The empty and cut-off texts are not JSON at all; the array and the bare string are valid
    // JSON whose root is not an object.
    for (const char* text : {"", "[1, 2]", "{\"name\": ", "\"Board\""}) {
        SCOPED_TRACE(text);
        const fuzzing::TemplateOutcome outcome = fuzzing::loadTemplateText(text);
        EXPECT_FALSE(outcome.templateBuilt);
        EXPECT_FALSE(outcome.sceneLoaded);
        EXPECT_GT(outcome.templateErrors, 0u);
    }
}

TEST_F(FuzzInputs, OnlyASwitchOfExactlyOneShowsTheBanner) {
    struct Case {
        const char* seed;
        bool shown;
    };
    // The last case shows that the answer is compared exactly: a trailing line break is not
    // trimmed off.
    for (const Case& c : {Case{"one", true}, Case{"zero", false}, Case{"one-and-line-break", false}}) {
        SCOPED_TRACE(c.seed);
        const fuzzing::SwitchOutcome outcome = fuzzing::answerLineSwitch(seed("line_switch", c.seed));
        // Without this check, a banner that stayed hidden because nothing was requested would pass
        // the two false cases.
        EXPECT_TRUE(outcome.requested);
        EXPECT_EQ(outcome.bannerShown, c.shown);
    }
}

TEST_F(FuzzInputs, ABannerPictureWithinTheLimitsIsShownAtItsSize) {
    for (const char* name : {"rgba-3x2.png", "palette-2x2.png"}) {
        SCOPED_TRACE(name);
        const fuzzing::BannerOutcome outcome = fuzzing::answerBannerDownload(seed("banner_image", name));
        EXPECT_EQ(outcome.decodeAttempts, 1u);
        EXPECT_TRUE(outcome.usesDownload);
        EXPECT_TRUE(outcome.sizedToPicture);
    }
}

TEST_F(FuzzInputs, ABannerPictureOverTheLimitsIsRefusedBeforeDecoding) {
    std::string png = seed("banner_image", "rgba-3x2.png");
    // Pads the good picture with zeros to (1 << 20) + 1 bytes: a 100-byte file would get 1048477
    // zeros, 1048577 in total. The start is still the picture that the test above accepts, so the
    // length alone must cause the refusal. The seed must stay smaller than that, or the unsigned
    // subtraction wraps.
    const std::string tooManyBytes = png + std::string((1 << 20) - png.size() + 1, '\0');
    for (const std::string& bytes : {seed("banner_image", "wider-than-allowed.png"), tooManyBytes}) {
        const fuzzing::BannerOutcome outcome = fuzzing::answerBannerDownload(bytes);
        EXPECT_FALSE(outcome.withinLimits);
        EXPECT_EQ(outcome.decodeAttempts, 0u);
        EXPECT_TRUE(outcome.showsScenePicture);
    }
}

}  // namespace
