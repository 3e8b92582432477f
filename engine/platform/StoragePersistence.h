// Whether the platform keeps the game's storage when it runs short or the game goes unused for
// a while. A browser may clear a site's storage then unless asked to keep it; a file on disk
// has nothing to ask. The answer arrives in a later frame. Every implementation counts the asks,
// for the tests and the automation harness.
#pragma once

#include <functional>

namespace eng {

class StoragePersistence {
public:
    virtual ~StoragePersistence() = default;

    /// False where nothing clears the storage behind the player's back: there is nothing to ask.
    virtual bool askable() const = 0;
    /// Asks to keep the storage; `answered` runs in a later frame, told whether it is kept.
    /// Ignored while an ask is out or where nothing can be asked.
    void ask(std::function<void(bool kept)> answered);
    /// An ask is out and not answered yet.
    bool asking() const { return static_cast<bool>(answered_); }
    int asks() const { return asks_; }
    /// Runs the answer if it has arrived; the engine calls it at the start of a frame.
    void poll();
    /// The answer has arrived and poll() has not run it yet.
    bool answerWaiting() const { return arrived_; }

protected:
    /// Sends the ask; the platform calls answer() when it knows, now or later.
    virtual void request() = 0;
    void answer(bool kept);

private:
    std::function<void(bool)> answered_;
    bool arrived_ = false;
    bool kept_ = false;
    int asks_ = 0;
};

/// A file on disk (the native game): never cleared, nothing to ask.
class DiskStoragePersistence final : public StoragePersistence {
public:
    bool askable() const override { return false; }

protected:
    void request() override {}
};

/// The browser's navigator.storage.persist(), where the browser has it.
class BrowserStoragePersistence final : public StoragePersistence {
public:
    BrowserStoragePersistence();
    ~BrowserStoragePersistence() override;
    bool askable() const override;
    /// The page's answer to the ask that is out.
    static void answered(bool kept);

protected:
    void request() override;
};

/// Holds each ask until the test or the harness answers it (headless runs and tests).
class RecordingStoragePersistence final : public StoragePersistence {
public:
    /// Answers the ask that is out; false when none is.
    bool reply(bool kept) {
        if (!asking()) return false;
        answer(kept);
        return true;
    }
    bool askable() const override { return true; }

protected:
    void request() override {}
};

}  // namespace eng
