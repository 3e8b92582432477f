// A request to end the run from outside (SIGTERM, SIGINT): the signal handler only records it;
// the main loop, the script reader and the harness's frame loop look at it and end the run.
#pragma once

namespace eng {

/// Records `signal` as the reason to stop; safe to call from a signal handler.
void requestStop(int signal) noexcept;
/// The signal that asked the run to stop, or 0 while none did.
int stopSignal() noexcept;
/// Forgets a recorded request (tests that run several games in one process).
void clearStopRequest() noexcept;

}  // namespace eng
