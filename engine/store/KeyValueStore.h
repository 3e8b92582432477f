// The game's persistent key-value store of ints, floats and strings: one SQLite file in the
// player's data folder, read into memory on open and written only by an explicit save().
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/StoredValue.h"

namespace eng {

class StoreDatabase;

/// Settings for KeyValueStore::open.
struct StoreOptions {
    /// How long a save waits for a lock held by another connection before it fails.
    int busyTimeoutMs = 2000;
};

/// Sees each write of a save to the file: the changes just before they are written, then
/// whether they committed. A crash test learns from it which saves the file may hold.
struct WriteWatcher {
    std::function<void(const PendingChanges&)> writing;
    std::function<void(bool committed)> wrote;
};

/// Keeps the game's progress. Reads and writes work on memory at once; save() writes every
/// change since the last save in one transaction, so the file always holds one whole save.
/// Nothing here throws and nothing loses a save: a damaged file is moved aside and kept, and
/// when no file can be written the store runs in memory and save() reports failure. A good
/// save that cannot be written (a read-only folder, a full disk, a companion file SQLite cannot
/// open) is read without writing and played in memory.
/// Used from the main thread only. Destruction does not save: a quit behaves like a kill.
class KeyValueStore {
public:
    /// Opens or creates the store file at `path` and loads it. A damaged file is renamed to
    /// "<path>.broken-<UTC time>" and a new empty store started; if no file can be used the
    /// store runs in memory (isPersistent() false). Errors go to `log`, which must outlive it.
    static std::unique_ptr<KeyValueStore> open(const std::string& path, Log& log,
                                               const StoreOptions& options = {});

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// False when the store runs in memory only and save() cannot succeed.
    bool isPersistent() const { return database_ != nullptr; }
    /// True when the store runs in memory on a save it read from a file it cannot write.
    bool isReadOnly() const { return readOnly_; }
    /// Why progress cannot be saved in this run, for the player to be told; empty when it can.
    const std::string& whyNotSaved() const { return whyNotSaved_; }
    /// True while progress is not reaching the disk: the last save failed, or the store runs
    /// in memory (read-only or without a file). A save that succeeds makes it false again.
    bool savingFails() const { return !isPersistent() || lastSaveFailed_; }
    /// The file this store was opened for.
    const std::string& path() const { return path_; }

    /// True if `key` holds a value of any type.
    bool hasKey(const std::string& key) const { return values_.contains(key); }
    /// The value of `key` if it was set as an int, else `fallback`.
    int getInt(const std::string& key, int fallback = 0) const;
    /// The value of `key` if it was set as a float, else `fallback`.
    float getFloat(const std::string& key, float fallback = 0.f) const;
    /// The value of `key` if it was set as a string, else `fallback`.
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    /// The value of `key` with its type, or nullopt if it has none.
    std::optional<StoredValue> value(const std::string& key) const;
    /// Every value in memory, including changes not saved yet.
    const StoredValues& values() const { return values_; }

    /// Set `key` to a value, replacing any earlier value of any type.
    void setInt(const std::string& key, int value) { setValue(key, value); }
    void setFloat(const std::string& key, float value) { setValue(key, value); }
    void setString(const std::string& key, const std::string& value) { setValue(key, value); }
    void setValue(const std::string& key, StoredValue value);

    /// Removes `key`; on disk only after the next save().
    void deleteKey(const std::string& key);
    /// Removes every key; on disk only after the next save().
    void deleteAll();

    /// True if something was set or deleted since the last successful save.
    bool hasUnsavedChanges() const { return !pending_.empty(); }

    /// Writes every change since the last save in one transaction; does not touch the file if
    /// there is none. Returns false if the write failed (logged once per distinct failure) or
    /// the store runs in memory; the changes stay pending so a later save can retry.
    /// Inside a Batch it only asks for the write and returns true.
    bool save();

    /// While one is open, save() waits: the last Batch to close writes once for all the saves
    /// asked meanwhile. The engine opens one around each frame and each touch, so the several
    /// saves of one player action commit together or not at all.
    class Batch {
    public:
        explicit Batch(KeyValueStore& store) : store_(store) { ++store_.openBatches_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore& store_;
    };

    /// What the file holds now, read afresh (empty when in memory or unreadable).
    StoredValues readCommitted() const;

    /// Replaces the watcher of writes (an empty one watches nothing).
    void watchWrites(WriteWatcher watcher) { watcher_ = std::move(watcher); }

private:
    KeyValueStore(std::string path, Log& log, const StoreOptions& options);

    void openOrRecover();
    void useDatabase(std::unique_ptr<StoreDatabase> database, StoredValues values, std::size_t skippedRows);
    void runInMemory(const std::string& reason);
    void runReadOnly(const std::string& reason);
    bool reportSaveFailure(const std::string& reason);

    std::string path_;
    Log& log_;
    StoreOptions options_;
    std::unique_ptr<StoreDatabase> database_;  // null when running in memory
    StoredValues values_;                      // what the game sees: the file plus pending_
    PendingChanges pending_;
    std::string lastSaveFailure_;  // so a failure that repeats every save is logged once
    bool lastSaveFailed_ = false;
    std::string whyNotSaved_;  // set when running in memory
    bool readOnly_ = false;
    WriteWatcher watcher_;
    int openBatches_ = 0;
    bool saveAsked_ = false;  // save() was called inside the open batches
};

}  // namespace eng
