// The haptic answer to a tap: every tap on a button of the interface or of a puzzle asks for one
// of the tap sounds, so the sound player gives the pulse with them, while the player has the
// haptics switch on (whether sound is on or off).
#pragma once

namespace eng {
class Engine;
}

namespace game {

inline constexpr int kTapPulseMs = 18;

/// One short pulse when the haptics switch is on; nothing when it is off.
void tapPulse(eng::Engine& engine);

}  // namespace game
