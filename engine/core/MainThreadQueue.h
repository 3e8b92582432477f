// Hands work from worker threads to the main thread: workers post, the main loop drains
// once per frame, so results always reach their callers on the main thread in a later frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    void post(std::function<void()> task) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(task));
    }

    /// Runs every task posted before this call; tasks posted while running wait for the next.
    void drain() {
        std::vector<std::function<void()>> now;
        {
            std::lock_guard lock(mutex_);
            now.swap(pending_);
        }
        for (auto& task : now) task();
    }

    bool empty() const {
        std::lock_guard lock(mutex_);
        return pending_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace eng
