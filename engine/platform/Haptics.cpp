/*
 * Bounds each pulse, notes it while the record is on and passes it to the platform's vibrate().
 * The note comes first, so a pulse the device refuses is recorded too.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>

namespace eng {

bool Haptics::pulse(int milliseconds) {
    if (milliseconds <= 0) return false;
    milliseconds = std::min(milliseconds, kMaxPulseMs);
    if (keepRecord_) pulses_.push_back(milliseconds);
    return vibrate(milliseconds);
}

void Haptics::keepRecord(bool on) {
    keepRecord_ = on;
    if (!on) pulses_.clear();
}

std::vector<int> Haptics::takePulses() {
    std::vector<int> out;
    out.swap(pulses_);
    return out;
}

}  // namespace eng
