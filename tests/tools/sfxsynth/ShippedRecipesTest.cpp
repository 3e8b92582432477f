// The game's own recipes in assets/sounds: they must render cleanly at the lengths the game expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/sfxsynth/Synth.h"

namespace eng::sfx {
namespace {

struct Expected {
    double minSeconds, maxSeconds;
    bool loop;
};

const std::map<std::string, Expected> kExpected = {
    {"tap", {0.04, 0.08, false}},
    {"button", {0.06, 0.2, false}},
    {"demo_chime", {0.35, 0.45, false}},
    {"demo_music", {8.0, 8.0, true}},
    {"music_room", {21.8, 21.82, true}},
};

TEST(ShippedRecipes, RenderCleanlyAtTheirIntendedLength) {
    const auto folder = std::filesystem::path(GHOSTROOM_SOURCE_DIR) / "assets" / "sounds";
    std::vector<std::string> seen;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        seen.push_back(name);

        const Recipe recipe = loadRecipe(entry.path());
        const std::vector<float> samples = render(recipe);
        const double loudest = peak(samples);
        EXPECT_LT(loudest, 0.9) << "too close to full scale";
        EXPECT_GT(loudest, 0.1) << "barely audible";

        auto expected = kExpected.find(name);
        if (expected == kExpected.end()) {
            ADD_FAILURE() << "no expected length for this recipe; add it above";
            continue;
        }
        EXPECT_GE(recipe.length, expected->second.minSeconds);
        EXPECT_LE(recipe.length, expected->second.maxSeconds);
        EXPECT_EQ(recipe.loop, expected->second.loop);
        EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(recipe.length * kSampleRate)));
        if (!recipe.loop) {
            // One-shots fade out completely instead of stopping with a click.
            EXPECT_LT(std::abs(samples.back()), 1e-3);
        }
    }
    for (const auto& [name, expected] : kExpected) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), name), seen.end()) << name << ".json is missing";
    }
}

TEST(ShippedRecipes, MusicLoopsWithoutAJumpAtTheSeam) {
    const auto samples = render(
        loadRecipe(std::filesystem::path(GHOSTROOM_SOURCE_DIR) / "assets" / "sounds" / "demo_music.json"));
    ASSERT_GT(samples.size(), 2u);
    double largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, double(std::abs(samples[i] - samples[i - 1])));
    // Crossing from the last sample back to the first is no bigger a step than the tune itself makes.
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

}  // namespace
}  // namespace eng::sfx
