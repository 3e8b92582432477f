// Native pulses: SDL's haptic rumble (a phone's vibration motor, a joystick's), or else a game
// controller's rumble.
#include <SDL.h>

#include "engine/platform/Haptics.h"

namespace eng {

namespace {

class SdlHaptics final : public Haptics {
public:
    SdlHaptics() {
        // On failure both pointers stay null and every vibrate() returns false.
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) != 0) return;
        openHaptic();
        // A controller is only looked for when no haptic device could be used, so at most one of
        // the two is open.
        if (!haptic_) openController();
    }
    ~SdlHaptics() override {
        // The devices are closed while their subsystems are still up.
        if (haptic_) SDL_HapticClose(haptic_);
        if (controller_) SDL_GameControllerClose(controller_);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
    }
    // A copy would close the same SDL handles a second time.
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

protected:
    bool vibrate(int milliseconds) override {
        // The cast cannot wrap: pulse() passes on only 1 to kMaxPulseMs.
        const auto length = static_cast<Uint32>(milliseconds);
        // SDL returns 0 for success in both rumble calls.
        if (haptic_) return SDL_HapticRumblePlay(haptic_, kStrength, length) == 0;
        if (controller_) return SDL_GameControllerRumble(controller_, 0x6000, 0x9000, length) == 0;
        return false;
    }

private:
    static constexpr float kStrength = 0.6f;

    void openHaptic() {
        for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
            SDL_Haptic* h = SDL_HapticOpen(i);
            // SDL needs the rumble initialised before SDL_HapticRumblePlay(). A device that fails
            // either test is closed again, and the search goes on with the next one.
            if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
                haptic_ = h;
            else if (h)
                SDL_HapticClose(h);
        }
    }
    void openController() {
        for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
            // The index counts all joysticks, including those SDL has no controller mapping for;
            // these cannot be opened as controllers.
            if (!SDL_IsGameController(i)) continue;
            SDL_GameController* c = SDL_GameControllerOpen(i);
            if (c && SDL_GameControllerHasRumble(c) == SDL_TRUE)
                controller_ = c;
            else if (c)
                SDL_GameControllerClose(c);
        }
    }

    SDL_Haptic* haptic_ = nullptr;
    SDL_GameController* controller_ = nullptr;
};

}  // namespace

std::unique_ptr<Haptics> makeDeviceHaptics() {
    return std::make_unique<SdlHaptics>();
}

}  // namespace eng
