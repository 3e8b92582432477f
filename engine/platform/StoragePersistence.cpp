/*
 * Carries one ask at a time: ask() stores the callback, answer() only marks the arrival, and
 * poll() runs it, even when request() was answered at once.
 */
#include "engine/platform/StoragePersistence.h"

#include <utility>

namespace eng {

void StoragePersistence::ask(std::function<void(bool kept)> answered) {
    if (!askable() || asking()) return;
    answered_ = std::move(answered);
    arrived_ = false;
    ++asks_;
    request();
}

void StoragePersistence::answer(bool kept) {
    if (!asking()) return;
    arrived_ = true;
    kept_ = kept;
}

void StoragePersistence::poll() {
    if (!arrived_) return;
    arrived_ = false;
    // Emptied before the call, so asking() is already false and the callback may ask again.
    auto answered = std::exchange(answered_, nullptr);
    answered(kept_);
}

}  // namespace eng
