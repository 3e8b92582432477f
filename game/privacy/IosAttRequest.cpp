/*
 * Keeps one pending action and its queue behind a mutex, since the answer may come on another
 * thread; the action itself runs from the queue, and a new request replaces the pending one.
 */
#include "game/privacy/IosAttRequest.h"

#include <mutex>
#include <utility>

#include "engine/platform/Device.h"

namespace game {

namespace {
std::mutex& keptMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

IosAttRequest::OnComplete& IosAttRequest::action() {
    static OnComplete kept;
    return kept;
}

eng::MainThreadQueue*& IosAttRequest::context() {
    static eng::MainThreadQueue* kept = nullptr;
    return kept;
}

void IosAttRequest::requestTrackingAuthorization(const eng::Device& device, eng::MainThreadQueue& queue,
                                                 OnComplete onComplete) {
    if (device.devEnvironment()) {
        if (onComplete) onComplete(0);
        return;
    }
    if (!hasPrompt(device.platform())) return;
    std::lock_guard lock(keptMutex());
    action() = std::move(onComplete);
    context() = &queue;
    // The prompt itself belongs to the iOS build; it answers through onRequestComplete.
}

void IosAttRequest::onRequestComplete(int status) {
    std::lock_guard lock(keptMutex());
    if (!context()) return;
    // The posted step takes the action and clears both slots under the lock, so a second answer
    // finds nothing to run.
    context()->post([status] {
        OnComplete run;
        {
            std::lock_guard inner(keptMutex());
            run = std::move(action());
            action() = nullptr;
            context() = nullptr;
        }
        // Called after the lock is released, so the action may start a new request without
        // deadlocking.
        if (run) run(status);
    });
}

}  // namespace game
