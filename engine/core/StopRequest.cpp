/*
 * Holds the stop request in one process-wide atomic, where 0 means none and a later signal
 * replaces an earlier one.
 */
#include "engine/core/StopRequest.h"

#include <atomic>

namespace eng {

namespace {

std::atomic<int> requestedBy{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

}  // namespace

void requestStop(int signal) noexcept {
    requestedBy.store(signal);
}

int stopSignal() noexcept {
    return requestedBy.load();
}

void clearStopRequest() noexcept {
    requestedBy.store(0);
}

}  // namespace eng
