// Small owning wrappers over the SQLite C API, so every early return closes what it opened.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

namespace eng::sqlite {

/// Deleter that closes a connection.
struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
/// Deleter that finalizes a statement.
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

/// An open connection; closes on destruction (finalize its statements first).
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
/// A prepared statement; finalizes on destruction.
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// The outcome of one SQLite call: the primary result code and a readable message.
struct Status {
    int code = SQLITE_OK;
    std::string message;

    bool ok() const { return code == SQLITE_OK; }
};

/// Opens `path` with the given SQLITE_OPEN_* flags. A path is always a file name, never
/// ":memory:" or a URI.
Status openDatabase(const std::string& path, int flags, Database& out);

/// Opens `path` read-only as a file nothing changes: SQLite reads the file alone, without
/// locks and without its -wal or -shm, and writes nothing next to it.
Status openImmutable(const std::string& path, Database& out);

/// Prepares fixed SQL. Data never goes into SQL text, only into bound parameters.
Status prepare(sqlite3* db, const char* sql, Statement& out);

/// Steps a statement until it is done, then resets it and clears its bindings for reuse.
Status runToEnd(sqlite3* db, sqlite3_stmt* statement);

/// Prepares and runs fixed SQL, ignoring any rows it returns.
Status execute(sqlite3* db, const char* sql);

/// Runs fixed SQL and gives the first column of its first row as text ("" when no row).
Status queryText(sqlite3* db, const char* sql, std::string& out);

/// Runs fixed SQL and gives the first column of its first row as an integer (0 when no row).
Status queryInt(sqlite3* db, const char* sql, long long& out);

/// Binds a string by its length, so empty strings and embedded NULs survive.
int bindText(sqlite3_stmt* statement, int index, const std::string& text);

/// Reads a text column by its length (the counterpart of bindText).
std::string columnText(sqlite3_stmt* statement, int column);

/// The status for result code `code` on `db`, with the connection's message when it has one.
Status statusOf(sqlite3* db, int code);

}  // namespace eng::sqlite
