// Bounds the memory of pictures being rasterised at once: a helper thread asks for the bytes
// of its piece before it starts and waits while that would pass the cap; the bytes come back
// once the piece is a texture. A piece larger than the cap still goes, alone.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace eng {

class BytesInFlight {
public:
    explicit BytesInFlight(std::size_t cap) : cap_(cap) {}

    /// Waits until `bytes` fit under the cap, or nothing else is in flight.
    void acquire(std::size_t bytes) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return inFlight_ == 0 || inFlight_ + bytes <= cap_; });
        inFlight_ += bytes;
        if (inFlight_ > peak_) peak_ = inFlight_;
    }
    void release(std::size_t bytes) {
        {
            std::lock_guard lock(mutex_);
            inFlight_ -= bytes < inFlight_ ? bytes : inFlight_;
        }
        room_.notify_all();
    }
    std::size_t cap() const { return cap_; }
    /// The most that was in flight at once.
    std::size_t peak() const {
        std::lock_guard lock(mutex_);
        return peak_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::size_t cap_;
    std::size_t inFlight_ = 0;
    std::size_t peak_ = 0;
};

}  // namespace eng
