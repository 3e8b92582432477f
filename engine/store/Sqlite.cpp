#include "engine/store/Sqlite.h"

#include <cctype>
#include <filesystem>

namespace eng::sqlite {

Status statusOf(sqlite3* db, int code) {
    int primary = code & 0xff;
    if (primary == SQLITE_OK || primary == SQLITE_DONE || primary == SQLITE_ROW) return {};
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return {primary, message};
}

Status openDatabase(const std::string& path, int flags, Database& out) {
    // A name starting with ':' could be taken for ":memory:"; make it a plain relative file.
    std::string fileName = !path.empty() && path.front() == ':' ? "./" + path : path;
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(fileName.c_str(), &raw, flags, nullptr);
    out.reset(raw);  // SQLite hands back a handle even on failure, to read the message from
    return statusOf(raw, code);
}

namespace {

// Percent-escapes everything of a path but the characters a URI path may hold as they are.
std::string uriPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

}  // namespace

Status openImmutable(const std::string& path, Database& out) {
    std::error_code error;
    std::string absolute = std::filesystem::absolute(path, error).string();
    if (error) absolute = path;
    std::string uri = "file:" + uriPath(absolute) + "?immutable=1";
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    out.reset(raw);
    return statusOf(raw, code);
}

Status prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return statusOf(db, code);
}

Status runToEnd(sqlite3* db, sqlite3_stmt* statement) {
    int code = SQLITE_ROW;
    while (code == SQLITE_ROW) code = sqlite3_step(statement);
    Status status = statusOf(db, code);  // read the message before reset can change it
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return status;
}

Status execute(sqlite3* db, const char* sql) {
    Statement statement;
    Status status = prepare(db, sql, statement);
    if (!status.ok()) return status;
    return runToEnd(db, statement.get());
}

namespace {

// Prepares `sql`, steps to its first row and hands the statement to `read` if there is one.
template <typename Read>
Status queryFirstRow(sqlite3* db, const char* sql, Read read) {
    Statement statement;
    Status status = prepare(db, sql, statement);
    if (!status.ok()) return status;
    int code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) read(statement.get());
    return statusOf(db, code);
}

}  // namespace

Status queryText(sqlite3* db, const char* sql, std::string& out) {
    out.clear();
    return queryFirstRow(db, sql, [&](sqlite3_stmt* row) { out = columnText(row, 0); });
}

Status queryInt(sqlite3* db, const char* sql, long long& out) {
    out = 0;
    return queryFirstRow(db, sql, [&](sqlite3_stmt* row) { out = sqlite3_column_int64(row, 0); });
}

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace eng::sqlite
