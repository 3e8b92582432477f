// Short vibrations the player feels under a finger: the browser's vibration call, a device's
// rumble motor through SDL natively, or only a record (headless runs and tests). Every
// implementation keeps a record of the pulses asked for while the record is on, as the sound
// requests are kept for the harness.
#pragma once

#include <memory>
#include <vector>

namespace eng {

class Haptics {
public:
    static constexpr int kMaxPulseMs = 1000;

    virtual ~Haptics() = default;
    /// One vibration of `milliseconds` (1 to kMaxPulseMs, longer ones are cut to it); false
    /// when the device has nothing that vibrates or refused.
    bool pulse(int milliseconds);
    /// While on, the pulses asked for are kept for takePulses(); off drops them.
    void keepRecord(bool on);
    /// The lengths of the pulses asked for since the last take, in order.
    std::vector<int> takePulses();

protected:
    virtual bool vibrate(int milliseconds) = 0;

private:
    bool keepRecord_ = false;
    std::vector<int> pulses_;
};

/// Vibrates nothing; the record is all there is.
class RecordingHaptics final : public Haptics {
protected:
    bool vibrate(int) override { return true; }
};

/// The platform's own: navigator.vibrate in a browser, natively the first haptic device or game
/// controller with a rumble motor that SDL finds when it is made (none: pulses do nothing).
std::unique_ptr<Haptics> makeDeviceHaptics();

}  // namespace eng
