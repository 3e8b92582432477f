// Pulses in the browser: navigator.vibrate, where the browser has it (phones' browsers mostly).
#include <emscripten.h>

#include "engine/platform/Haptics.h"

namespace eng {

namespace {

// The bodies of EM_JS are JavaScript, not C++.
// clang-format off
EM_JS(int, page_vibrate, (int milliseconds), {
    try {
        return typeof navigator.vibrate === 'function' && navigator.vibrate(milliseconds) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on

class BrowserHaptics final : public Haptics {
protected:
    bool vibrate(int milliseconds) override { return page_vibrate(milliseconds) != 0; }
};

}  // namespace

std::unique_ptr<Haptics> makeDeviceHaptics() {
    return std::make_unique<BrowserHaptics>();
}

}  // namespace eng
