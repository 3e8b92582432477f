/*
 * Checks that recipe text is read into the right voices and that the rendered samples have the
 * length, pitch, loudness and repeatability the recipe asks for. A test usually goes from JSON
 * text through recipeOf to render, then measures the samples with crossingsPerSecond for pitch and
 * loudestIn for level over a stretch that at picks out in seconds. Where cases differ by one
 * setting, the JSON is parsed first, changed, and passed to parseRecipe directly. The last two
 * tests cover the halved output rate. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/sfxsynth/Synth.h"

namespace eng::sfx {
namespace {

using nlohmann::json;

// Text that is not JSON throws the library's own error here, not a RecipeError, so the texts must
// be well formed even in the tests that expect a mistake.
Recipe recipeOf(const char* text) {
    return parseRecipe(json::parse(text));
}

/// Upward zero crossings per second over samples [from, to).
double crossingsPerSecond(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    // A periodic wave rises through zero once per cycle, so 440 crossings over 44100 samples give
    // 440 Hz. Over a tenth of a second one crossing is worth 10 Hz, which is why short stretches
    // need wide tolerances.
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    return crossings * double(kSampleRate) / double(to - from);
}

// Copies the half-open range, so the sample at the end index is left out and neighbouring
// stretches do not overlap.
double loudestIn(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    return peak(std::vector<float>(samples.begin() + static_cast<std::ptrdiff_t>(from),
                                   samples.begin() + static_cast<std::ptrdiff_t>(to)));
}

// Rounds to the nearest sample as render does for its length, so 0.1 s is sample 4410 and the two
// agree on sizes.
std::size_t at(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// ---------------------------------------------------------------------------------------------
// Reading recipes

TEST(Recipes, LengthDefaultsToTheEndOfTheLastRelease) {
    // The voice that starts first ends last: 0 + 0.1 + 0.3 = 0.4 s against 0.1 + 0.2 + 0.05 = 0.35
    // s. Looking only at the latest start would give the wrong length.
    const Recipe recipe = recipeOf(R"({"voices": [
        {"start": 0.1, "duration": 0.2, "release": 0.05},
        {"start": 0.0, "duration": 0.1, "release": 0.3}]})");
    EXPECT_DOUBLE_EQ(recipe.length, 0.4);
}

TEST(Recipes, ExplicitLengthWins) {
    EXPECT_DOUBLE_EQ(recipeOf(R"({"length": 2, "voices": [{"duration": 0.1}]})").length, 2);
}

TEST(Recipes, TracksTurnBeatsIntoSecondsAndLayersIntoVoices) {
    // At tempo 120 a beat is 0.5 s. The track starts at beat 1, so A4 falls at 0.5 s, and the
    // chord, two beats later, at 1.5 s for 1.0 s.
    const Recipe recipe = recipeOf(R"({"tempo": 120, "tracks": [{
        "start": 1, "notes": "A4 - C4+E4:2",
        "layers": [{"wave": "square", "volume": 0.2}, {"ratio": 2, "volume": 0.1}]}]})");
    ASSERT_EQ(recipe.voices.size(), 6u);  // three notes, two layers each
    const Voice& first = recipe.voices[0];
    EXPECT_EQ(first.wave, Waveform::Square);
    EXPECT_DOUBLE_EQ(first.start, 0.5);
    EXPECT_DOUBLE_EQ(first.duration, 0.5);
    EXPECT_DOUBLE_EQ(first.frequency, 440);
    EXPECT_DOUBLE_EQ(first.volume, 0.2);
    const Voice& chordNote = recipe.voices[1];
    EXPECT_DOUBLE_EQ(chordNote.start, 1.5);
    EXPECT_DOUBLE_EQ(chordNote.duration, 1.0);
    // Voices are stored layer by layer, so 0 to 2 belong to the square layer and 3 is A4 again in
    // the second layer, doubled by its ratio.
    const Voice& octave = recipe.voices[3];
    EXPECT_DOUBLE_EQ(octave.frequency, 880);
    EXPECT_DOUBLE_EQ(octave.volume, 0.1);
}

TEST(Recipes, LoopLengthIsWhereTheNotesEndRestsIncluded) {
    // Four beats at tempo 60 are 4 s. The release of 3 s would carry C5 on to 5 s, but in a loop
    // that tail wraps round and does not lengthen it.
    const Recipe recipe = recipeOf(R"({"tempo": 60, "loop": true, "tracks": [{
        "notes": "A4 C5 -:2", "layers": [{"release": 3}]}]})");
    EXPECT_DOUBLE_EQ(recipe.length, 4);
}

TEST(Recipes, FrequenciesMayBeNoteNames) {
    // A3 is note 57, an octave under 440 Hz, and A5 is note 81, an octave over it.
    const Recipe recipe = recipeOf(R"({"voices": [{"freq": "A3", "freqEnd": "A5"}]})");
    EXPECT_DOUBLE_EQ(recipe.voices[0].frequency, 220);
    EXPECT_DOUBLE_EQ(recipe.voices[0].endFrequency, 880);
}

TEST(Recipes, MistakesAreErrorsThatSayWhere) {
    // Each case pairs a faulty recipe with a piece of text the error must contain, such as the
    // misspelt key or the path of the entry. 4294967296 is one more than a 32-bit seed can hold.
    const struct {
        const char* recipe;
        const char* mentions;
    } cases[] = {
        {R"({"voices": [{"relase": 0.1}]})", "relase"},
        {R"({"voices": [{"wave": "organ"}]})", "wave"},
        {R"({"voices": [{"duration": -1}]})", "duration"},
        {R"({"voices": [{}, {"sustain": 1.5}]})", "voices[1].sustain"},
        {R"({"voices": [{"freq": "H2"}]})", "freq"},
        {R"({"voices": [{"freq": 0}]})", "freq"},
        {R"({"voices": [{"vibrato": {"rate": 5, "dept": 1}}]})", "vibrato"},
        {R"({"voices": []})", "no voices"},
        {R"({"tracks": [{"notes": "A4", "layers": [{}]}]})", "tempo"},
        {R"({"tempo": 0, "tracks": [{"notes": "A4", "layers": [{}]}]})", "tempo"},
        {R"({"tempo": 90, "tracks": [{"notes": "A4 Q4", "layers": [{}]}]})", "tracks[0].notes"},
        {R"({"tempo": 90, "tracks": [{"notes": "A4"}]})", "layers"},
        {R"({"tempo": 90, "tracks": [{"notes": "A4", "layers": [{"ratio": 0}]}]})", "ratio"},
        {R"({"seed": 1.5, "voices": [{}]})", "seed"},
        {R"({"seed": -1, "voices": [{}]})", "seed"},
        {R"({"seed": 4294967296, "voices": [{}]})", "seed"},
        {R"({"loop": 1, "voices": [{}]})", "loop"},
        {R"({"length": 0, "voices": [{}]})", "length"},
        {R"([1, 2])", "object"},
        {R"({"normalize": {"rms": -20, "peak": -6}, "voices": [{}]})", "either"},
        {R"({"normalize": {"window": 0.1}, "voices": [{}]})", "either"},
        {R"({"normalize": {"rms": 3}, "voices": [{}]})", "normalize.rms"},
        {R"({"normalize": {"peak": -3, "window": 0.1}, "voices": [{}]})", "normalize.window"},
        {R"({"normalize": {"rms": -20, "window": -1}, "voices": [{}]})", "normalize.window"},
        {R"({"normalize": {"rms": -20, "widow": 0.1}, "voices": [{}]})", "widow"},
        {R"({"gain": 0.5, "normalize": {"rms": -20}, "voices": [{}]})", "gain"},
        {R"({"voices": [{"highpass": -5}]})", "highpass"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        // Only RecipeError is caught, so a mistake that surfaces as some other exception fails the
        // test.
        try {
            recipeOf(c.recipe);
            // Reached only if parsing returned, which means the mistake went unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const RecipeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Rendering

TEST(Rendering, GivesExactlyTheRecipeLength) {
    // The three lengths come about differently: from the end of the voice, from a cut through a
    // longer voice, and from a loop whose voice runs 0.4 s past the end.
    for (const char* recipe :
         {R"({"voices": [{"duration": 0.06, "release": 0}]})",
          R"({"length": 0.5, "voices": [{"duration": 2}]})",
          R"({"length": 1, "loop": true, "voices": [{"start": 0.9, "duration": 0.5}]})"}) {
        const Recipe parsed = recipeOf(recipe);
        EXPECT_EQ(render(parsed).size(), at(parsed.length)) << recipe;
    }
}

TEST(Rendering, SineHasItsFrequencyAndVolume) {
    // With attack, decay and release at 0 and sustain at 1 the envelope is flat, so the peak is
    // the volume itself.
    const auto samples = render(recipeOf(R"({"voices": [{"freq": 440, "duration": 1, "volume": 0.5,
        "attack": 0, "decay": 0, "sustain": 1, "release": 0}]})"));
    // The cycle that begins at the first sample has no sample before it to rise from, so the count
    // can fall one short.
    EXPECT_NEAR(crossingsPerSecond(samples, 0, samples.size()), 440, 2);
    EXPECT_NEAR(peak(samples), 0.5, 1e-3);
}

TEST(Rendering, EveryWaveformHasThePitchAsked) {
    for (const char* wave : {"sine", "square", "triangle", "saw"}) {
        json recipe = json::parse(R"({"voices": [{"freq": 300, "duration": 1, "sustain": 1}]})");
        recipe["voices"][0]["wave"] = wave;
        const auto samples = render(parseRecipe(recipe));
        // Measures between 0.1 and 0.9 s, away from the fades at either end.
        EXPECT_NEAR(crossingsPerSecond(samples, at(0.1), at(0.9)), 300, 3) << wave;
    }
}

TEST(Rendering, SlideMovesFromStartToEndFrequency) {
    const auto samples = render(recipeOf(R"({"voices": [{"freq": 200, "freqEnd": 800, "duration": 1,
        "sustain": 1, "release": 0}]})"));
    // Each stretch is compared with the pitch at its middle, which for the last tenth is 200 *
    // 4^0.95, about 746 Hz.
    const double early = crossingsPerSecond(samples, 0, at(0.1));
    const double late = crossingsPerSecond(samples, at(0.9), at(1.0));
    EXPECT_NEAR(early, 215, 25);  // exponential: 200 * 4^0.05 in the middle of the first tenth
    EXPECT_NEAR(late, 745, 40);
}

TEST(Rendering, VibratoWobblesThePitchAroundItsCentre) {
    const auto samples = render(recipeOf(R"({"voices": [{"freq": 1000, "duration": 1, "sustain": 1,
        "release": 0, "vibrato": {"rate": 2, "depth": 2}}]})"));
    // The first half period of a 2 Hz wobble goes sharp, the second half flat.
    EXPECT_GT(crossingsPerSecond(samples, 0, at(0.25)), 1040);
    // A depth of 2 semitones takes 1000 Hz down to about 891 Hz at the lowest point of this half.
    EXPECT_LT(crossingsPerSecond(samples, at(0.25), at(0.5)), 1000);
    // Over two full wobbles the sharp and flat halves nearly cancel. Equal steps in semitones are
    // larger in Hz upwards than downwards, so the mean lands slightly above 1000.
    EXPECT_NEAR(crossingsPerSecond(samples, 0, at(1.0)), 1000, 15);
}

TEST(Rendering, EnvelopeShapesTheLoudness) {
    // The note begins at 0.1 s, peaks at 0.2, reaches its sustain at 0.4, is let go at 0.7 and
    // ends at 0.9. The held level is 0.8 * 0.5 = 0.4.
    const auto samples = render(recipeOf(R"({"length": 1.2, "voices": [{"start": 0.1, "freq": 500,
        "duration": 0.6, "volume": 0.8, "attack": 0.1, "decay": 0.2, "sustain": 0.5, "release": 0.2}]})"));
    EXPECT_EQ(loudestIn(samples, 0, at(0.1)), 0.0);                   // before the start
    EXPECT_NEAR(samples[at(0.1)], 0.0, 1e-6);                         // no click at the onset
    EXPECT_LT(loudestIn(samples, at(0.1), at(0.15)), 0.45);           // still rising
    EXPECT_NEAR(loudestIn(samples, at(0.19), at(0.22)), 0.8, 0.02);   // full after the attack
    EXPECT_NEAR(loudestIn(samples, at(0.5), at(0.7)), 0.4, 0.01);     // sustain level while held
    EXPECT_LT(loudestIn(samples, at(0.85), at(0.9)), 0.1);            // releasing
    // One sample of slack allows for rounding at the end of the release.
    EXPECT_EQ(loudestIn(samples, at(0.9) + 1, samples.size()), 0.0);  // silent after the release
}

TEST(Rendering, LowPassSoftensBrightSounds) {
    // 2205 Hz is exactly 20 samples a period, so the square wave has no aliasing below the cutoff.
    const char* bright = R"({"voices": [{"wave": "square", "freq": 2205, "duration": 0.5, "sustain": 1}]})";
    const char* muffled =
        R"({"voices": [{"wave": "square", "freq": 2205, "duration": 0.5, "sustain": 1, "lowpass": 150}]})";
    EXPECT_GT(peak(render(recipeOf(bright))), 0.45);
    // At 150 Hz the filter closes about 2% of the gap per sample, so in the ten samples before the
    // square flips it gets only about 19% of the way.
    EXPECT_LT(peak(render(recipeOf(muffled))), 0.1);
}

TEST(Rendering, HighPassThinsOutLowSoundsAndKeepsHighOnes) {
    // A filter of this kind passes about frequency / cutoff of a tone far below its cutoff, so 100
    // Hz through 2000 leaves about 0.05. At the cutoff it passes about 0.71.
    const struct {
        int frequency;
        int cutoff;
        double lowest, highest;  // expected peak of a full-volume sine after the filter
    } cases[] = {
        {100, 2000, 0.0, 0.08},   // far below the cutoff: almost gone
        {5000, 150, 0.95, 1.01},  // far above: untouched
        {1000, 1000, 0.6, 0.8},   // at the cutoff: about 3 dB down
    };
    for (const auto& c : cases) {
        json recipe =
            json::parse(R"({"voices": [{"duration": 1, "volume": 1, "sustain": 1, "release": 0}]})");
        recipe["voices"][0]["freq"] = c.frequency;
        recipe["voices"][0]["highpass"] = c.cutoff;
        const auto samples = render(parseRecipe(recipe));
        // Only the second half is measured, when the envelope is level and the filter has settled.
        const double settled = loudestIn(samples, at(0.5), at(1.0));
        EXPECT_GE(settled, c.lowest) << c.frequency << " Hz through " << c.cutoff;
        EXPECT_LE(settled, c.highest) << c.frequency << " Hz through " << c.cutoff;
    }
}

TEST(Rendering, RmsIsThatOfTheLoudestStretch) {
    // 0.2 s of a 0.5 sine, then 0.8 s of a 0.1 sine.
    const auto samples = render(recipeOf(R"({"length": 1, "voices": [
        {"freq": 441, "duration": 0.2, "volume": 0.5, "attack": 0, "decay": 0, "sustain": 1, "release": 0},
        {"freq": 441, "start": 0.2, "duration": 0.8, "volume": 0.1, "attack": 0, "decay": 0, "sustain": 1,
         "release": 0}]})"));
    // The RMS of a sine is its amplitude divided by the square root of 2, and a window of 0.1 s
    // fits inside the louder part.
    EXPECT_NEAR(rms(samples, 0.1), 0.5 / std::sqrt(2.0), 1e-3);
    // Mean of the squared amplitudes weighted by time, halved because they are sines: (0.05 +
    // 0.008) / 2 = 0.029, whose root is about 0.17.
    const double whole = std::sqrt((0.2 * 0.25 + 0.8 * 0.01) / 2);
    EXPECT_NEAR(rms(samples, 0), whole, 1e-3);
    EXPECT_NEAR(rms(samples, 5), whole, 1e-3);  // a window longer than the sound is the whole sound
    EXPECT_NEAR(toDb(0.5), -6.02, 0.01);
    // No samples must give 0 and not a division by zero.
    EXPECT_EQ(rms({}, 0.1), 0.0);
}

TEST(Rendering, NormalizeBringsDifferentSoundsToOneLevel) {
    const struct {
        const char* normalize;
        bool byPeak;
        double targetDb;
    } targets[] = {{R"({"rms": -20})", false, -20},
                   {R"({"rms": -14, "window": 0.2})", false, -14},
                   {R"({"peak": -6})", true, -6}};
    // A loud low hum and a faint short blip end up at the same level.
    const char* sounds[] = {
        R"({"voices": [{"wave": "square", "freq": 110, "duration": 0.5, "volume": 0.9, "sustain": 1}]})",
        R"({"voices": [{"freq": 2000, "duration": 0.03, "volume": 0.01, "decay": 0.03, "sustain": 0}]})",
    };
    for (const auto& target : targets) {
        for (const char* sound : sounds) {
            SCOPED_TRACE(std::string(target.normalize) + " " + sound);
            json recipe = json::parse(sound);
            recipe["normalize"] = json::parse(target.normalize);
            const Recipe parsed = parseRecipe(recipe);
            const auto samples = render(parsed);
            // The level is measured with the same window that render used, since another window
            // would give another level for the short blip.
            const double level = target.byPeak ? peak(samples) : rms(samples, parsed.normalize.window);
            EXPECT_NEAR(toDb(level), target.targetDb, 0.05);
        }
    }
}

TEST(Rendering, NormalizedLoudnessIgnoresASilentTail) {
    const char* burst = R"({"freq": 600, "duration": 0.1, "volume": 0.3, "sustain": 1})";
    auto normalized = [&](double length, double window) {
        json recipe = json::parse(std::string(R"({"voices": [)") + burst + "]}");
        recipe["length"] = length;
        // A window of 0 stands for the whole file.
        recipe["normalize"] = {{"rms", -18}, {"window", window}};
        return peak(render(parseRecipe(recipe)));
    };
    // Over a short window the burst is what is measured, however long the file runs on.
    EXPECT_NEAR(normalized(0.2, 0.05), normalized(2.0, 0.05), 1e-4);
    // Measured over the whole file, the silence would pull the level down and the burst up.
    EXPECT_GT(normalized(2.0, 0), normalized(0.2, 0) * 2);
}

TEST(Rendering, NormalizingSilenceLeavesItSilent) {
    const auto samples = render(recipeOf(R"({"normalize": {"rms": -20}, "voices": [{"volume": 0}]})"));
    // The peak of an empty result would be 0 as well, so this makes sure that there are samples to
    // be silent.
    ASSERT_FALSE(samples.empty());
    // Scaling to a target divides by the measured level, which is 0 here, so render must return
    // before it does that.
    EXPECT_EQ(peak(samples), 0.0);
}

TEST(Rendering, GainScalesTheMix) {
    const char* voice = R"("voices": [{"freq": 300, "duration": 0.2, "sustain": 1, "volume": 0.5}])";
    const double plain = peak(render(recipeOf((std::string("{") + voice + "}").c_str())));
    const double halved = peak(render(recipeOf((std::string(R"({"gain": 0.5, )") + voice + "}").c_str())));
    // Both peaks come from the same voice and no normalizing is asked for, so the gain is the only
    // difference.
    EXPECT_NEAR(halved, plain / 2, 1e-6);
}

TEST(Rendering, LoopingWrapsTailsRoundToTheStart) {
    // The voice is let go at 0.9 s and fades until 1.2 s, so 0.2 s of its tail lies past the
    // one-second length.
    const char* voice = R"("voices": [{"start": 0.8, "duration": 0.1, "release": 0.3, "sustain": 1}])";
    const auto once = render(recipeOf((std::string(R"({"length": 1, )") + voice + "}").c_str()));
    const auto looped =
        render(recipeOf((std::string(R"({"length": 1, "loop": true, )") + voice + "}").c_str()));
    EXPECT_EQ(loudestIn(once, 0, at(0.1)), 0.0);
    EXPECT_GT(loudestIn(looped, 0, at(0.1)), 0.05);
    // The wrapped tail is over by 0.2 s and the voice starts again at 0.8 s, so the middle stays
    // exactly silent.
    EXPECT_EQ(loudestIn(looped, at(0.3), at(0.7)), 0.0);
}

TEST(Rendering, IsDeterministicAndSeeded) {
    // One voice draws a value at each sample, the other about 2000 times a second, so both ways of
    // making noise are covered.
    const char* noisy = R"({"seed": 7, "voices": [{"wave": "noise", "freq": 0, "duration": 0.3},
                                                 {"wave": "noise", "freq": 2000, "duration": 0.3}]})";
    const auto first = render(recipeOf(noisy));
    // Compared for exact equality, since the same recipe must give the same samples bit for bit.
    EXPECT_EQ(render(recipeOf(noisy)), first);
    EXPECT_GT(peak(first), 0.2);

    json reseeded = json::parse(noisy);
    reseeded["seed"] = 8;
    EXPECT_NE(render(parseRecipe(reseeded)), first);
}

TEST(Rendering, NoiseFrequencySetsHowOftenItChanges) {
    const auto samples = render(recipeOf(R"({"voices": [{"wave": "noise", "freq": 441, "duration": 0.5,
        "sustain": 1, "volume": 1}]})"));
    // At 441 Hz a value is held for 100 samples, so 0.3 s holds about 132 changes.
    int changes = 0;
    for (std::size_t i = at(0.1); i < at(0.4); ++i)
        if (samples[i] != samples[i - 1]) ++changes;
    // The envelope is flat here, so the samples only change when a new random value is drawn.
    EXPECT_NEAR(changes, 0.3 * 441, 3);
}

TEST(HalvingTheRate, KeepsWhatTheNewRateCanCarryAndDropsTheRest) {
    auto sine = [](double hz, std::size_t n) {
        std::vector<float> s(n);
        for (std::size_t i = 0; i < n; ++i)
            s[i] = static_cast<float>(0.5 * std::sin(2 * 3.141592653589793 * hz * double(i) / kSampleRate));
        return s;
    };
    // Leaves out the first and last quarter, where the filter reaches past the ends of the sound
    // into silence.
    auto peakOfMiddle = [](const std::vector<float>& s) {
        double p = 0;
        for (std::size_t i = s.size() / 4; i < s.size() * 3 / 4; ++i) p = std::max(p, double(std::abs(s[i])));
        return p;
    };
    struct Case {
        double hz;
        double minGain, maxGain;
    };
    // The first two tones must come through nearly unchanged. The other two lie above 11025 Hz,
    // half the new rate, and without the filter would fold back to 7050 and 2050 Hz.
    const Case cases[] = {{440, 0.99, 1.01}, {4000, 0.98, 1.02}, {15000, 0, 0.01}, {20000, 0, 0.01}};
    for (const Case& c : cases) {
        const std::vector<float> out = halveRate(sine(c.hz, 44100), false);
        EXPECT_EQ(out.size(), 22050u);
        const double gain = peakOfMiddle(out) / 0.5;
        EXPECT_GE(gain, c.minGain) << c.hz;
        EXPECT_LE(gain, c.maxGain) << c.hz;
    }
    // A loop is filtered round its seam: a whole number of cycles stays seamless.
    const std::vector<float> loop = halveRate(sine(441, 44100), true);
    // 441 Hz makes exactly 441 cycles in these samples, so the sine passes through zero at the
    // seam. Filtered against silence there, the ends would be distorted.
    EXPECT_NEAR(loop.front(), 0.0, 0.01);
    double largestStep = 0;
    for (std::size_t i = 1; i < loop.size(); ++i)
        largestStep = std::max(largestStep, double(std::abs(loop[i] - loop[i - 1])));
    EXPECT_LE(std::abs(loop.back() - loop.front()), largestStep * 1.01);
}

TEST(HalvingTheRate, OnlyTheTwoRatesAreAccepted) {
    json recipe =
        json::parse(R"({"length": 0.1, "voices": [{"wave": "sine", "freq": 440, "duration": 0.1}]})");
    // A recipe that names no output rate keeps the rate it is rendered at.
    EXPECT_EQ(parseRecipe(recipe).outputRate, kSampleRate);
    recipe["outputRate"] = 22050;
    // 0.1 s is 4410 samples at the full rate and half that after conversion.
    EXPECT_EQ(renderForOutput(parseRecipe(recipe)).size(), 2205u);
    recipe["outputRate"] = 48000;
    // Refused while parsing, before anything is rendered.
    EXPECT_THROW(parseRecipe(recipe), RecipeError);
}

}  // namespace
}  // namespace eng::sfx
