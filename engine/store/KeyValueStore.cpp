/*
 * Answers reads from a map in memory and gathers changes in pending_, which save() hands to the
 * database as one write. Opening settles on one of three states: a database with its values,
 * values read from a file that cannot be written, or memory alone; database_ is set only in the
 * first. Setters and deletes change values_ and pending_ together, and a failed write leaves
 * pending_ as it was for the next save. While batches are open, save() only leaves a request,
 * which the last batch to close carries out.
 */
#include "engine/store/KeyValueStore.h"

#include <chrono>
#include <exception>
#include <utility>

#include "engine/store/StoreDatabase.h"

namespace eng {

namespace {

// The stored type must be exactly T, as nothing is converted: after setInt("a", 3), getFloat("a",
// 0.5f) gives 0.5, not 3.
template <typename T>
T valueOr(const StoredValues& values, const std::string& key, T fallback) {
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return fallback;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& path, Log& log,
                                                   const StoreOptions& options) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(path, log, options));
    try {
        store->openOrRecover();
    } catch (const std::exception& error) {
        // The exception may come after some state was set, so all of it is dropped before the
        // store falls back to memory.
        store->database_.reset();
        store->values_.clear();
        store->readOnly_ = false;
        store->runInMemory(std::string("unexpected failure: ") + error.what());
    }
    return store;
}

KeyValueStore::KeyValueStore(std::string path, Log& log, const StoreOptions& options)
    : path_(std::move(path)), log_(log), options_(options) {}

// Defined here because the unique_ptr needs the complete StoreDatabase, which the header only
// declares.
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::openOrRecover() {
    OpenResult opened = StoreDatabase::open(path_, options_.busyTimeoutMs);
    if (opened.database) {
        return useDatabase(std::move(opened.database), std::move(opened.values), opened.skippedRows);
    }
    const OpenFailure& failure = *opened.failure;
    // A file that is not at fault stays where it is; only a faulty one goes on to be moved aside.
    if (!failure.fileAtFault) {
        values_ = std::move(opened.values);  // readable but not writable: keep what was read
        if (opened.valuesRead) return runReadOnly(failure.reason);
        return runInMemory(failure.reason);
    }
    MovedAside moved = StoreDatabase::moveAside(path_, std::chrono::system_clock::now());
    if (!moved.ok) return runInMemory(failure.reason + ", and it cannot be moved aside: " + moved.error);
    log_.error("store: " + path_ + ": " + failure.reason + "; kept it as " + moved.newPath +
               " and started an empty store");
    OpenResult fresh = StoreDatabase::open(path_, options_.busyTimeoutMs);
    // A second failure ends in memory whatever its cause, so recovery is tried once and cannot
    // loop.
    if (!fresh.database) return runInMemory(fresh.failure->reason);
    useDatabase(std::move(fresh.database), std::move(fresh.values), fresh.skippedRows);
}

void KeyValueStore::useDatabase(std::unique_ptr<StoreDatabase> database, StoredValues values,
                                std::size_t skippedRows) {
    database_ = std::move(database);
    values_ = std::move(values);
    if (skippedRows > 0) {
        log_.error("store: " + path_ + ": skipped " + std::to_string(skippedRows) + " unreadable entries");
    }
}

void KeyValueStore::runInMemory(const std::string& reason) {
    whyNotSaved_ = reason;
    log_.error("store: " + path_ + ": " + reason + "; running in memory, progress will not be saved");
}

void KeyValueStore::runReadOnly(const std::string& reason) {
    whyNotSaved_ = reason;
    readOnly_ = true;
    log_.error("store: " + path_ + ": " + reason +
               "; playing the saved game read-only in memory, progress will not be saved");
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    return valueOr(values_, key, fallback);
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    return valueOr(values_, key, fallback);
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    return valueOr(values_, key, fallback);
}

std::optional<StoredValue> KeyValueStore::value(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

// Memory always equals the file with pending_ applied, so setting a key to what memory already
// holds changes nothing on disk either, and need not be written.
void KeyValueStore::setValue(const std::string& key, StoredValue value) {
    auto found = values_.find(key);
    if (found != values_.end() && sameValue(found->second, value)) return;
    values_.insert_or_assign(key, value);
    // Replaces an earlier pending entry, even a deletion: deleteKey("a") then setInt("a", 1)
    // leaves just a = 1 to write.
    pending_.entries.insert_or_assign(key, std::move(value));
}

void KeyValueStore::deleteKey(const std::string& key) {
    if (values_.erase(key) == 0) return;
    // An entry without a value stands for a deletion, so it also overrides a set still waiting
    // under this key.
    pending_.entries.insert_or_assign(key, std::nullopt);
}

void KeyValueStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    // Earlier entries are void once everything goes, while later ones add to the clear: set a,
    // deleteAll(), set b leaves clearAll and b.
    pending_.entries.clear();
    pending_.clearAll = true;
}

KeyValueStore::Batch::~Batch() {
    // The count drops first, so the save() below finds no open batch and writes. With two nested
    // batches, the inner one goes from 2 to 1 and returns, and the outer one reaches 0 and saves.
    if (--store_.openBatches_ > 0 || !store_.saveAsked_) return;
    store_.saveAsked_ = false;
    store_.save();
}

bool KeyValueStore::save() {
    if (openBatches_ > 0) {
        saveAsked_ = true;
        return true;
    }
    // Tested before pending_, so a store without a database reports failure even when nothing has
    // changed.
    if (!database_) return reportSaveFailure("the store runs in memory only");
    if (pending_.empty()) return true;
    if (watcher_.writing) watcher_.writing(pending_);
    StoreStatus status = database_->write(pending_);
    // Called before the status is checked, so the watcher hears of failed writes too.
    if (watcher_.wrote) watcher_.wrote(status.ok());
    if (!status.ok()) return reportSaveFailure(status.message);
    pending_ = {};
    lastSaveFailure_.clear();
    lastSaveFailed_ = false;
    return true;
}

bool KeyValueStore::reportSaveFailure(const std::string& reason) {
    lastSaveFailed_ = true;
    // Only the latest reason is remembered: failures A, A, B, A log A, B and A. A successful write
    // clears it, so the same reason is logged again afterwards.
    if (reason != lastSaveFailure_) {
        log_.error("store: saving " + path_ + " failed: " + reason);
        lastSaveFailure_ = reason;
    }
    return false;
}

StoredValues KeyValueStore::readCommitted() const {
    StoredValues committed;
    if (!database_) return committed;
    std::size_t skippedRows = 0;
    StoreStatus status = database_->readAll(committed, skippedRows);
    if (!status.ok()) {
        log_.error("store: reading " + path_ + " failed: " + status.message);
        // Keeps a failed read from passing off part of the file as its whole content.
        committed.clear();
    }
    return committed;
}

}  // namespace eng
