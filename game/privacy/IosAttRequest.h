// The tracking-authorization request. Only iOS has the prompt; elsewhere nothing is asked,
// and inside the development environment the answer 0 comes at once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/MainThreadQueue.h"

namespace eng {
class Device;
}

namespace game {

class IosAttRequest {
public:
    using OnComplete = std::function<void(int status)>;

    /// Asks where the platform has the prompt, keeping `onComplete` and `context` (the main
    /// thread's queue) for the answer.
    static void requestTrackingAuthorization(const eng::Device& device, eng::MainThreadQueue& context,
                                             OnComplete onComplete);
    /// Called by the platform with the user's answer, on any thread: runs the kept action once,
    /// on the main thread, and forgets it.
    static void onRequestComplete(int status);

    /// Whether the platform named `platform` shows the prompt.
    static bool hasPrompt(const std::string& platform) { return platform == "iOS"; }

private:
    static OnComplete& action();
    static eng::MainThreadQueue*& context();
};

}  // namespace game
