// Haptic pulses: recorded only while the record is on, cut to the longest pulse, and nothing
// asked for a pulse of no length.
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"

namespace {

TEST(Haptics, PulsesAreRecordedOnlyWhileTheRecordIsOn) {
    eng::RecordingHaptics haptics;
    EXPECT_TRUE(haptics.pulse(20));
    EXPECT_TRUE(haptics.takePulses().empty()) << "no record was asked for";
    haptics.keepRecord(true);
    const std::pair<int, int> asked[] = {
        {18, 18}, {1, 1}, {eng::Haptics::kMaxPulseMs + 500, eng::Haptics::kMaxPulseMs}};
    std::vector<int> expected;
    for (const auto& [ms, kept] : asked) {
        EXPECT_TRUE(haptics.pulse(ms));
        expected.push_back(kept);
    }
    EXPECT_EQ(haptics.takePulses(), expected);
    EXPECT_TRUE(haptics.takePulses().empty()) << "a take empties the record";
    haptics.pulse(5);
    haptics.keepRecord(false);
    EXPECT_TRUE(haptics.takePulses().empty()) << "turning the record off drops it";
}

TEST(Haptics, APulseOfNoLengthIsNoPulse) {
    eng::RecordingHaptics haptics;
    haptics.keepRecord(true);
    EXPECT_FALSE(haptics.pulse(0));
    EXPECT_FALSE(haptics.pulse(-3));
    EXPECT_TRUE(haptics.takePulses().empty());
}

}  // namespace
