// The store's SQLite file: creating, checking and loading it, and writing changes in one
// transaction. KeyValueStore decides what to do when this fails. In the browser the same
// class keeps the store as one entry of the page's local storage (BrowserStoreDatabase.cpp).
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/StoreFiles.h"
#include "engine/store/StoredValue.h"
#ifndef __EMSCRIPTEN__
#include "engine/store/Sqlite.h"
#endif

namespace eng {

/// Why a store file could not be used, and whether the file itself is to blame (damaged,
/// not a database, wrong schema, a link: move it aside) or the surroundings are (locked, full
/// disk, unwritable folder, a companion SQLite cannot open, newer format: leave it alone).
struct OpenFailure {
    std::string reason;
    bool fileAtFault = false;
    /// The file itself may still be read without writing anything next to it.
    bool readableWithoutWriting = false;
};

class StoreDatabase;

/// What StoreDatabase::open found. `values` may be filled even on failure, when the file
/// could be read but not written.
struct OpenResult {
    std::unique_ptr<StoreDatabase> database;  // null on failure
    std::optional<OpenFailure> failure;
    StoredValues values;
    std::size_t skippedRows = 0;  // rows that could not be read as a value
    bool valuesRead = false;      // `values` is what the file holds, even when it cannot be written
};

#ifdef __EMSCRIPTEN__
/// How a write or read went; the message says why it failed.
struct StoreStatus {
    bool succeeded = true;
    std::string message;
    bool ok() const { return succeeded; }
};
#else
using StoreStatus = sqlite::Status;
#endif

/// One open store file in WAL mode with synchronous=FULL.
class StoreDatabase {
public:
    /// The `PRAGMA user_version` of files this code writes.
    static constexpr long long kFormatVersion = 1;

    /// Opens the file at `path` (creating it if nothing is there), checks it and loads it.
    static OpenResult open(const std::string& path, int busyTimeoutMs);

    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    /// Writes `changes` in one BEGIN IMMEDIATE ... COMMIT; on failure nothing is written.
    StoreStatus write(const PendingChanges& changes);

    /// Reads every value now committed in the file.
    StoreStatus readAll(StoredValues& values, std::size_t& skippedRows) const;

    /// Keeps a damaged store at `path` under a new name (see eng::moveAside).
    static MovedAside moveAside(const std::string& path, std::chrono::system_clock::time_point now);

private:
    StoreDatabase() = default;

#ifdef __EMSCRIPTEN__
    std::string key_;         // the local storage entry
    StoredValues committed_;  // what the entry holds
#else

    std::optional<OpenFailure> attach(const std::string& path, int busyTimeoutMs, OpenResult& result);
    static void readWithoutWriting(const std::string& path, OpenResult& result);
    /// Loads through a connection `open` makes; true when that settled it (read, or damaged,
    /// which is the file's fault when `damageCounts`).
    static bool readWith(OpenResult& result, const std::function<sqlite::Status(sqlite::Database&)>& open,
                         bool damageCounts = true);
    std::optional<OpenFailure> load(OpenResult& result);
    std::optional<OpenFailure> checkIntegrity() const;
    std::optional<OpenFailure> checkSchema() const;
    std::optional<OpenFailure> switchToWal();
    std::optional<OpenFailure> prepareStatements();
    sqlite::Status writeEntries(const PendingChanges& changes);
    sqlite::Status writeEntry(const std::string& key, const StoredValue& value);
    sqlite::Status eraseEntry(const std::string& key);
    void rollbackIfOpen();
    void setCheckpointOnClose(bool checkpoint);

    // Declared first so it is destroyed last, after the statements.
    sqlite::Database db_;
    sqlite::Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
#endif
};

}  // namespace eng
