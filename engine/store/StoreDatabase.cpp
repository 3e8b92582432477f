#include "engine/store/StoreDatabase.h"

#include <stdlib.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/store/SmallFile.h"
#include "engine/store/StoreFiles.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// real_value has no declared type on purpose: REAL affinity would store -0.0 as the integer 0.
// A float row whose real_value is NULL holds a NaN, which SQLite cannot keep as a REAL.
constexpr const char* kCreateTable = R"sql(
CREATE TABLE kv (
    key TEXT PRIMARY KEY NOT NULL,
    type INTEGER NOT NULL CHECK (type IN (1, 2, 3)),
    int_value INTEGER,
    real_value,
    text_value TEXT
))sql";

// In table order, because hasExpectedColumns compares by position. kSelectAll, kUpsert and the
// indexes below rely on the same order, so a new column has to change them together.
constexpr std::array<const char*, 5> kColumns = {"key", "type", "int_value", "real_value", "text_value"};
// Result columns count from 0 but bound parameters from 1, so bindValue adds one: int_value is
// read from column 2 and written through ?3.
constexpr int kIntColumn = 2, kRealColumn = 3, kTextColumn = 4;

constexpr const char* kSelectAll = "SELECT key, type, int_value, real_value, text_value FROM kv";
// Replaces the whole row, so a key that changes from string to int keeps no old text_value.
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO kv (key, type, int_value, real_value, text_value) VALUES (?1, ?2, ?3, ?4, ?5)";

// The largest store a read-only start copies to read it.
constexpr std::size_t kLargestCopy = 64u << 20;

// Result codes that say the file is not a usable database, as opposed to a locked file, a full
// disk, a folder we may not write to or a companion SQLite cannot open (SQLITE_CANTOPEN: the
// file itself may be a good save).
bool blamesFile(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT;
}

// Another connection is writing: a copy made now could be torn, so it is not read.
bool busy(int code) {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

OpenFailure failureFrom(const sqlite::Status& status, const std::string& doing) {
    bool fileAtFault = blamesFile(status.code);
    return {doing + ": " + status.message, fileAtFault, !fileAtFault && !busy(status.code)};
}

std::string formatVersionSql() {
    return "PRAGMA user_version = " + std::to_string(StoreDatabase::kFormatVersion);
}

// Removes what an interrupted creation left behind. The draft never holds progress.
void removeDraft(const std::string& draft) {
    // The error_code overloads keep remove from throwing, and a file that is not there is no error
    // to them.
    std::error_code ignored;
    fs::remove(draft, ignored);
    for (const char* suffix : kCompanionSuffixes) fs::remove(draft + suffix, ignored);
}

// The table and the format version commit together. The connection closes on return, so the draft
// is no longer open when renameIntoPlace moves it.
std::optional<OpenFailure> writeEmptyStore(const std::string& draft) {
    sqlite::Database db;
    sqlite::Status status = sqlite::openDatabase(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db);
    if (status.ok()) status = sqlite::execute(db.get(), "PRAGMA synchronous = FULL");
    if (status.ok()) status = sqlite::execute(db.get(), "BEGIN IMMEDIATE");
    if (status.ok()) status = sqlite::execute(db.get(), kCreateTable);
    if (status.ok()) status = sqlite::execute(db.get(), formatVersionSql().c_str());
    if (status.ok()) status = sqlite::execute(db.get(), "COMMIT");
    if (!status.ok()) return OpenFailure{"cannot create it: " + status.message, false};
    return std::nullopt;
}

std::optional<OpenFailure> renameIntoPlace(const std::string& draft, const std::string& path) {
    std::error_code error;
    fs::rename(draft, path, error);
    if (error) return OpenFailure{"cannot put the new file in place: " + error.message(), false};
    syncFolderOf(path);
    return std::nullopt;
}

// A new store is built under a draft name and renamed into place, so a crash while creating
// it never leaves an empty or half-made file at `path`.
std::optional<OpenFailure> createFile(const std::string& path) {
    // SQLite could play an old journal into a new database of the same name, so nothing is created
    // beside one.
    if (anyCompanionAt(path))
        return OpenFailure{"SQLite journal files lie there without their database", true};
    // The draft lies in the same folder, which keeps the rename within one file system.
    const std::string draft = path + ".creating";
    removeDraft(draft);
    std::optional<OpenFailure> failure = writeEmptyStore(draft);
    if (!failure) failure = renameIntoPlace(draft, path);
    if (failure) removeDraft(draft);
    return failure;
}

std::string describe(fs::file_status status) {
    if (fs::is_symlink(status)) return "a symbolic link";
    if (fs::is_directory(status)) return "a folder";
    return "not a regular file";
}

// A companion SQLite cannot use as its own (a folder, or a link it would follow out of the data
// folder) leaves the save unusable in place, but the save itself is not damaged.
std::optional<OpenFailure> checkCompanions(const std::string& path) {
    for (const char* suffix : kCompanionSuffixes) {
        std::error_code error;
        fs::file_status status = fs::symlink_status(path + suffix, error);
        if (status.type() == fs::file_type::not_found || fs::is_regular_file(status)) continue;
        return OpenFailure{"its companion " + path + suffix + " is " + describe(status), false, true};
    }
    return std::nullopt;
}

// Creates the file if nothing is at `path`, and turns away what SQLite would misread or follow:
// a folder, a link, or an empty file, which SQLite takes for a new database although ours
// never are empty.
std::optional<OpenFailure> prepareFile(const std::string& path) {
    if (path.empty()) return OpenFailure{"no file name was given", false};
    std::error_code error;
    fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) return createFile(path);
    if (error) return OpenFailure{"cannot look at it: " + error.message(), false};
    if (fs::is_symlink(status))
        return OpenFailure{"it is a symbolic link, which the game does not follow", true};
    if (!fs::is_regular_file(status)) return OpenFailure{"it is " + describe(status) + ", not a file", true};
    if (fs::file_size(path, error) == 0 && !error) return OpenFailure{"the file is empty", true};
    return checkCompanions(path);
}

using CompanionsPresent = std::array<bool, kCompanionSuffixes.size()>;

CompanionsPresent companionsPresent(const std::string& path) {
    CompanionsPresent present{};
    for (std::size_t i = 0; i < kCompanionSuffixes.size(); ++i)
        present[i] = somethingAt(path + kCompanionSuffixes[i]);
    return present;
}

// A failed open can leave companions SQLite began to make (on a full disk, an empty -wal and a
// cut -shm). They hold nothing yet, and no connection is open: the folder is left as found.
void removeCompanionsMadeSince(const std::string& path, const CompanionsPresent& before) {
    for (std::size_t i = 0; i < kCompanionSuffixes.size(); ++i) {
        const std::string companion = path + kCompanionSuffixes[i];
        std::error_code error;
        if (!before[i] && fs::is_regular_file(fs::symlink_status(companion, error)))
            fs::remove(companion, error);
    }
}

/// A private copy of the store and its -wal in the temp folder, removed when done: SQLite
/// reads it with all the companions it needs where the data folder lets none be made.
class ReadingCopy {
public:
    explicit ReadingCopy(const std::string& path) {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "ghostroom-reading-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (error || !::mkdtemp(name.data())) return;
        folder_ = name.data();
        const std::string copy = folder_ + "/store.db";
        if (!copyFile(path, copy)) return;
        if (fs::is_regular_file(fs::symlink_status(path + "-wal", error)) &&
            !copyFile(path + "-wal", copy + "-wal"))
            return;
        file_ = copy;
    }
    ~ReadingCopy() {
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    ReadingCopy(const ReadingCopy&) = delete;
    ReadingCopy& operator=(const ReadingCopy&) = delete;

    /// The copy of the store, or empty when none could be made (a full disk).
    const std::string& file() const { return file_; }

private:
    static bool copyFile(const std::string& from, const std::string& to) {
        SmallFileRead read = readSmallFile(from, kLargestCopy);
        return read.ok && writeSmallFile(to, read.text).ok;
    }

    std::string folder_;
    std::string file_;
};

std::optional<StoredValue> decodeInt(sqlite3_stmt* row) {
    // SQLite would convert other types silently, for example a NULL to 0, so the stored type is
    // checked first.
    if (sqlite3_column_type(row, kIntColumn) != SQLITE_INTEGER) return std::nullopt;
    long long value = sqlite3_column_int64(row, kIntColumn);
    // Without the range check, a stored 4294967297 would become 1 in the cast to a 32-bit int.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return StoredValue(static_cast<int>(value));
}

std::optional<StoredValue> decodeFloat(sqlite3_stmt* row) {
    int type = sqlite3_column_type(row, kRealColumn);
    if (type == SQLITE_NULL) return StoredValue(std::numeric_limits<float>::quiet_NaN());
    if (type != SQLITE_FLOAT) return std::nullopt;
    double value = sqlite3_column_double(row, kRealColumn);
    // Turns away finite numbers a float cannot hold, such as 1e39, while stored infinities pass
    // and stay infinite.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return StoredValue(static_cast<float>(value));
}

std::optional<StoredValue> decodeString(sqlite3_stmt* row) {
    // columnText gives an empty string for NULL, so without this check a missing text would pass
    // for a real empty value.
    if (sqlite3_column_type(row, kTextColumn) != SQLITE_TEXT) return std::nullopt;
    return StoredValue(sqlite::columnText(row, kTextColumn));
}

// The value of one row of kSelectAll, or nullopt if the row does not hold a valid one.
std::optional<StoredValue> decodeRow(sqlite3_stmt* row) {
    // Read as 64 bits, so a huge type number cannot be cut down to one that looks valid.
    switch (sqlite3_column_int64(row, 1)) {
        case static_cast<long long>(ValueType::Int):
            return decodeInt(row);
        case static_cast<long long>(ValueType::Float):
            return decodeFloat(row);
        case static_cast<long long>(ValueType::String):
            return decodeString(row);
        default:
            return std::nullopt;
    }
}

// Binds only the column of the value's own type. The other two stay NULL because runToEnd clears
// the bindings after each run; otherwise a string written after an int would carry that int along.
int bindValue(sqlite3_stmt* statement, const StoredValue& value) {
    if (const int* number = std::get_if<int>(&value))
        return sqlite3_bind_int(statement, kIntColumn + 1, *number);
    if (const float* real = std::get_if<float>(&value)) {
        if (std::isnan(*real)) return SQLITE_OK;  // stays NULL
        // Widening a float to double is exact, so decodeFloat gets the same float back.
        return sqlite3_bind_double(statement, kRealColumn + 1, *real);
    }
    return sqlite::bindText(statement, kTextColumn + 1, std::get<std::string>(value));
}

bool hasExpectedColumns(sqlite3* db) {
    sqlite::Statement columns;
    // A missing table gives no rows here rather than an error, so count stays 0 and the final
    // comparison fails.
    if (!sqlite::prepare(db, "SELECT name, pk FROM pragma_table_info('kv') ORDER BY cid", columns).ok()) {
        return false;
    }
    std::size_t count = 0;
    while (sqlite3_step(columns.get()) == SQLITE_ROW) {
        // The count is tested first, so a sixth column ends the check before kColumns is read past
        // its end.
        if (count >= kColumns.size() || sqlite::columnText(columns.get(), 0) != kColumns[count]) return false;
        bool isKey = count == 0;
        // pk is the column's place within the primary key, counted from 1, or 0 outside it. The
        // key column must therefore show 1 and the others 0.
        if ((sqlite3_column_int(columns.get(), 1) == 1) != isKey) return false;
        ++count;
    }
    return count == kColumns.size();
}

}  // namespace

StoreDatabase::~StoreDatabase() = default;

OpenResult StoreDatabase::open(const std::string& path, int busyTimeoutMs) {
    OpenResult result;
    result.failure = prepareFile(path);
    if (!result.failure) {
        const CompanionsPresent before = companionsPresent(path);
        {
            std::unique_ptr<StoreDatabase> database(new StoreDatabase);
            result.failure = database->attach(path, busyTimeoutMs, result);
            if (!result.failure) {
                result.database = std::move(database);
                return result;
            }
        }
        // A busy file is another connection's: what it made is its own.
        if (result.failure->fileAtFault || result.failure->readableWithoutWriting)
            removeCompanionsMadeSince(path, before);
    }
    if (result.failure->readableWithoutWriting && !result.valuesRead) readWithoutWriting(path, result);
    return result;
}

std::optional<OpenFailure> StoreDatabase::attach(const std::string& path, int busyTimeoutMs,
                                                 OpenResult& result) {
    sqlite::Status status = sqlite::openDatabase(path, SQLITE_OPEN_READWRITE, db_);
    if (!status.ok()) return failureFrom(status, "cannot open it");
    sqlite3_busy_timeout(db_.get(), busyTimeoutMs);
    if (auto failure = load(result)) return failure;
    if (auto failure = switchToWal()) return failure;
    if (auto failure = prepareStatements()) return failure;
    setCheckpointOnClose(true);
    return std::nullopt;
}

std::optional<OpenFailure> StoreDatabase::load(OpenResult& result) {
    // Check and read before anything writes, so a damaged file is moved aside as it was found.
    // Closing would otherwise checkpoint a -wal into the file, or delete one it cannot use.
    setCheckpointOnClose(false);
    if (auto failure = checkIntegrity()) return failure;
    if (auto failure = checkSchema()) return failure;
    sqlite::Status status = readAll(result.values, result.skippedRows);
    if (!status.ok()) {
        result.values.clear();
        return failureFrom(status, "cannot read its values");
    }
    result.valuesRead = true;
    return std::nullopt;
}

// The save could not be opened in place for its surroundings (a read-only folder, a full disk,
// a companion SQLite cannot open): read it from a private copy, or else the file alone, so the
// game plays it in memory. A damage found on the way still counts as the file's.
void StoreDatabase::readWithoutWriting(const std::string& path, OpenResult& result) {
    {
        ReadingCopy copy(path);
        if (!copy.file().empty() && readWith(result, [&copy](sqlite::Database& db) {
                return sqlite::openDatabase(copy.file(), SQLITE_OPEN_READWRITE, db);
            }))
            return;
    }
    // Read alone, a file whose -wal holds pages (a checkpoint cut short by a kill) can look
    // damaged while the two together are whole: then what the file alone shows proves nothing.
    std::error_code error;
    const bool walHolds = fs::is_regular_file(fs::symlink_status(path + "-wal", error)) &&
                          fs::file_size(path + "-wal", error) > 0 && !error;
    readWith(
        result, [&path](sqlite::Database& db) { return sqlite::openImmutable(path, db); }, !walHolds);
}

bool StoreDatabase::readWith(OpenResult& result, const std::function<sqlite::Status(sqlite::Database&)>& open,
                             bool damageCounts) {
    StoreDatabase reader;
    if (!open(reader.db_).ok()) return false;
    std::optional<OpenFailure> failure = reader.load(result);
    if (failure && failure->fileAtFault && damageCounts) result.failure = failure;
    return !failure || failure->fileAtFault;
}

void StoreDatabase::setCheckpointOnClose(bool checkpoint) {
    // The option is a negative one, so checkpoint = true passes 0. The cast gives the variadic
    // call a pointer of the type it expects.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1,
                      static_cast<int*>(nullptr));
}

std::optional<OpenFailure> StoreDatabase::checkIntegrity() const {
    std::string verdict;
    sqlite::Status status = sqlite::queryText(db_.get(), "PRAGMA quick_check", verdict);
    if (!status.ok()) return failureFrom(status, "cannot read it");
    // Damage is reported as rows of text, of which queryText keeps the first, so the reason names
    // one problem even if there are several.
    if (verdict != "ok") return OpenFailure{"it fails the integrity check: " + verdict, true};
    return std::nullopt;
}

std::optional<OpenFailure> StoreDatabase::checkSchema() const {
    long long version = 0;
    sqlite::Status status = sqlite::queryInt(db_.get(), "PRAGMA user_version", version);
    if (!status.ok()) return failureFrom(status, "cannot read its format version");
    std::string format = " (format " + std::to_string(version) + ")";
    // A newer game's save is not damaged: leave it for that version instead of moving it aside.
    if (version > kFormatVersion) return OpenFailure{"it was written by a newer version" + format, false};
    // Version 0, which SQLite reports when none was ever set, ends up here and blames the file,
    // while version 2 has already returned above without blame.
    if (version != kFormatVersion || !hasExpectedColumns(db_.get())) {
        return OpenFailure{"it does not hold this game's store" + format, true};
    }
    return std::nullopt;
}

// Failures from here on are not the file's: it has been read fine.
std::optional<OpenFailure> StoreDatabase::switchToWal() {
    std::string mode;
    sqlite::Status status = sqlite::queryText(db_.get(), "PRAGMA journal_mode = WAL", mode);
    // This setting belongs to the connection and is not stored in the file, so each opening has to
    // repeat it.
    if (status.ok()) status = sqlite::execute(db_.get(), "PRAGMA synchronous = FULL");
    if (!status.ok()) return OpenFailure{"cannot prepare it for saving: " + status.message, false};
    return std::nullopt;
}

// Runs after checkSchema because SQLite refuses to prepare a statement on a table that does not
// exist. Each statement is then reused by every write, which works because runToEnd resets it.
std::optional<OpenFailure> StoreDatabase::prepareStatements() {
    sqlite3* db = db_.get();
    sqlite::Status status = sqlite::prepare(db, "BEGIN IMMEDIATE", begin_);
    if (status.ok()) status = sqlite::prepare(db, "COMMIT", commit_);
    if (status.ok()) status = sqlite::prepare(db, "ROLLBACK", rollback_);
    if (status.ok()) status = sqlite::prepare(db, kUpsert, upsert_);
    if (status.ok()) status = sqlite::prepare(db, "DELETE FROM kv WHERE key = ?1", erase_);
    if (status.ok()) status = sqlite::prepare(db, "DELETE FROM kv", eraseAll_);
    if (!status.ok()) return OpenFailure{"cannot prepare it for saving: " + status.message, false};
    return std::nullopt;
}

// A row that does not decode is counted and passed over, so one bad row does not cost the others.
// On an error, values keeps what was read so far, and the caller must discard it.
sqlite::Status StoreDatabase::readAll(StoredValues& values, std::size_t& skippedRows) const {
    values.clear();
    skippedRows = 0;
    sqlite::Statement select;
    sqlite::Status status = sqlite::prepare(db_.get(), kSelectAll, select);
    if (!status.ok()) return status;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::optional<StoredValue> value = decodeRow(select.get());
        if (value) {
            values.insert_or_assign(sqlite::columnText(select.get(), 0), std::move(*value));
        } else {
            ++skippedRows;
        }
    }
    // The loop ends on SQLITE_DONE, which becomes an ok status, or on the error that stopped it.
    return sqlite::statusOf(db_.get(), code);
}

MovedAside StoreDatabase::moveAside(const std::string& path, std::chrono::system_clock::time_point now) {
    // The eng:: is needed: a plain moveAside would find this member first and call itself without
    // end.
    return eng::moveAside(path, now);
}

// BEGIN IMMEDIATE takes the write lock at once, so waiting for another connection happens before
// any entry is written. If it fails there is no transaction to undo.
sqlite::Status StoreDatabase::write(const PendingChanges& changes) {
    sqlite::Status status = sqlite::runToEnd(db_.get(), begin_.get());
    if (!status.ok()) return status;
    status = writeEntries(changes);
    if (status.ok()) status = sqlite::runToEnd(db_.get(), commit_.get());
    // A failed COMMIT, for example on a busy file, can leave the transaction open, and the next
    // BEGIN would then fail.
    if (!status.ok()) rollbackIfOpen();
    return status;
}

sqlite::Status StoreDatabase::writeEntries(const PendingChanges& changes) {
    // Has to come before the entries, or it would erase the values they have just written.
    if (changes.clearAll) {
        sqlite::Status status = sqlite::runToEnd(db_.get(), eraseAll_.get());
        if (!status.ok()) return status;
    }
    for (const auto& [key, value] : changes.entries) {
        sqlite::Status status = value ? writeEntry(key, *value) : eraseEntry(key);
        if (!status.ok()) return status;
    }
    return {};
}

sqlite::Status StoreDatabase::writeEntry(const std::string& key, const StoredValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    int code = sqlite::bindText(statement, 1, key);
    if (code == SQLITE_OK) code = sqlite3_bind_int(statement, 2, static_cast<int>(typeOf(value)));
    if (code == SQLITE_OK) code = bindValue(statement, value);
    if (code != SQLITE_OK) {
        // runToEnd is not reached on this path, so the bindings are cleared here to keep them out
        // of the next entry.
        sqlite3_clear_bindings(statement);
        return sqlite::statusOf(db_.get(), code);
    }
    return sqlite::runToEnd(db_.get(), statement);
}

sqlite::Status StoreDatabase::eraseEntry(const std::string& key) {
    int code = sqlite::bindText(erase_.get(), 1, key);
    if (code != SQLITE_OK) {
        sqlite3_clear_bindings(erase_.get());
        return sqlite::statusOf(db_.get(), code);
    }
    // Deleting a key that has no row changes nothing and still counts as success.
    return sqlite::runToEnd(db_.get(), erase_.get());
}

void StoreDatabase::rollbackIfOpen() {
    // SQLite ends the transaction itself on some errors, and a ROLLBACK would then fail;
    // autocommit being on shows that none is open. The result is dropped so that write() returns
    // the error that came first.
    if (!sqlite3_get_autocommit(db_.get())) sqlite::runToEnd(db_.get(), rollback_.get());
}

}  // namespace eng
