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
    // A minute or more, so the room's loop does not wear on the player.
    {"music_room", {67.5, 67.5, true}},
    {"sfx_tap", {0.05, 0.15, false}},
    {"sfx_tap_system", {0.03, 0.1, false}},
    {"sfx_get_item", {0.8, 1.5, false}},
    {"sfx_button_tap", {0.04, 0.12, false}},
    {"sfx_unlock_key", {0.3, 0.7, false}},
    {"sfx_lock_key", {0.2, 0.45, false}},
    {"sfx_book_turn_page", {0.25, 0.6, false}},
    {"sfx_open_memo", {0.25, 0.6, false}},
    {"sfx_open_shikake", {1.5, 2.5, false}},
    {"sfx_open_door", {1.2, 2.0, false}},
    {"sfx_cut_scissors", {0.25, 0.5, false}},
    {"sfx_break_egg", {0.2, 0.45, false}},
    {"sfx_knocking_wall", {0.7, 1.2, false}},
    {"sfx_obake_voice", {1.5, 2.6, false}},
    {"sfx_open_curtain", {0.4, 0.9, false}},
    {"sfx_wipe", {0.8, 1.4, false}},
    // Short answers to a try, so the next tap is never kept waiting.
    {"sfx_wrong_try", {0.2, 0.5, false}},
    {"sfx_not_yet", {0.4, 0.9, false}},
    {"sfx_solve", {0.8, 1.6, false}},
    {"sfx_candle_light", {0.4, 0.9, false}},
    {"jingle_clear", {4.0, 7.0, false}},
};

std::filesystem::path recipeFile(const std::string& name) {
    return std::filesystem::path(GHOSTROOM_SOURCE_DIR) / "assets" / "sounds" / (name + ".json");
}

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

TEST(ShippedRecipes, LoopsHaveNoJumpAtTheSeam) {
    for (const auto& [name, expected] : kExpected) {
        if (!expected.loop) continue;
        SCOPED_TRACE(name);
        const auto samples = renderForOutput(loadRecipe(recipeFile(name)));  // what the game plays
        ASSERT_GT(samples.size(), 2u);
        double largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largestStep = std::max(largestStep, double(std::abs(samples[i] - samples[i - 1])));
        // Crossing from the last sample back to the first is no bigger a step than the tune itself makes.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
    }
}

TEST(ShippedRecipes, EffectsSitAtOneLoudnessSoNoneJumpsOut) {
    // The loudest 50 ms of each one-shot, as the ear hears a short sound; the quietest are the
    // frequent interface taps, on purpose a little below the rest.
    constexpr double kQuietestDb = -27, kLoudestDb = -19;
    for (const auto& [name, expected] : kExpected) {
        SCOPED_TRACE(name);
        const Recipe recipe = loadRecipe(recipeFile(name));
        EXPECT_EQ(recipe.normalize.measure, Normalize::Measure::Rms) << "every recipe sets its loudness";
        if (expected.loop) continue;
        const double level = toDb(rms(render(recipe), 0.05));
        EXPECT_GE(level, kQuietestDb);
        EXPECT_LE(level, kLoudestDb);
    }
}

}  // namespace
}  // namespace eng::sfx
