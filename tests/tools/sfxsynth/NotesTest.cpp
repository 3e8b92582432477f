/*
 * Note names become MIDI numbers, numbers become frequencies, and sequence text becomes steps
 * timed in beats. A bad name throws std::invalid_argument on its own, but RecipeError inside a
 * sequence, as X4 shows.
 */
#include <gtest/gtest.h>

#include "tools/sfxsynth/Synth.h"

namespace eng::sfx {
namespace {

TEST(NoteNames, MapToMidiNumbers) {
    const struct {
        const char* name;
        // The accidental shifts the number after letter and octave are fixed, so Cb4 is 60 - 1 =
        // 59. C10 gives 132, past MIDI's 127, without being rejected.
        int midi;
    } cases[] = {{"C4", 60},  {"A4", 69},  {"a4", 69}, {"A#4", 70}, {"Bb4", 70}, {"B3", 59},  {"Cb4", 59},
                 {"E#4", 65}, {"G#3", 56}, {"A0", 21}, {"C-1", 0},  {"G9", 127}, {"C10", 132}};
    for (const auto& c : cases) EXPECT_EQ(noteToMidi(c.name), c.midi) << c.name;
}

TEST(NoteNames, RejectsAnythingElse) {
    for (const char* name : {"", "A", "H4", "A#", "Ab", "4A", "A4x", "Ab#4", "A 4", "#4", "A##4", "A4.5"}) {
        EXPECT_THROW(noteToMidi(name), std::invalid_argument) << '"' << name << '"';
    }
}

TEST(NoteNames, FrequenciesAreEqualTemperedAroundA440) {
    EXPECT_DOUBLE_EQ(midiToFrequency(69), 440.0);
    EXPECT_DOUBLE_EQ(midiToFrequency(57), 220.0);
    EXPECT_DOUBLE_EQ(midiToFrequency(81), 880.0);
    EXPECT_NEAR(midiToFrequency(noteToMidi("C4")), 261.6256, 1e-4);
}

TEST(Sequences, PlaceStepsOneAfterAnother) {
    // A4 fills beats 0 to 1, C5 1 to 3, the rest 3 to 4 without a step, the chord 4 to 4.5, G3 4.5
    // to 5.5. The bar and line break take no time.
    const Sequence sequence = parseSequence("A4 C5:2 | - E4+A4:0.5\n  G3");
    ASSERT_EQ(sequence.steps.size(), 4u);
    const struct {
        std::vector<int> midi;
        double beat, beats;
    } expected[] = {{{69}, 0, 1}, {{72}, 1, 2}, {{64, 69}, 4, 0.5}, {{55}, 4.5, 1}};
    for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sequence.steps[i].midi, expected[i].midi);
        EXPECT_DOUBLE_EQ(sequence.steps[i].beat, expected[i].beat);
        EXPECT_DOUBLE_EQ(sequence.steps[i].beats, expected[i].beats);
    }
    EXPECT_DOUBLE_EQ(sequence.lengthBeats, 5.5);
}

TEST(Sequences, TrailingRestsCountTowardsTheLength) {
    // The length is 1 + 2 = 3, so it can't be derived from the last step's end.
    const Sequence sequence = parseSequence("A4 -:2");
    EXPECT_EQ(sequence.steps.size(), 1u);
    EXPECT_DOUBLE_EQ(sequence.lengthBeats, 3);
}

TEST(Sequences, RejectMalformedSteps) {
    for (const char* text : {"A4:", "A4:0", "A4:-1", "A4:x", "A4:1:2", "X4", "A4+", "+A4", "A4++C5"}) {
        EXPECT_THROW(parseSequence(text), RecipeError) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace eng::sfx
