// Helpers shared by the store tests: throwaway folders, file bytes and direct SQLite access.
#pragma once

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace store_test {

namespace fs = std::filesystem;

/// A fresh folder under the system temp folder, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        std::random_device entropy;
        std::string name = "ghostroom-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                           "-" + std::to_string(entropy());
        path_ = fs::temp_directory_path() / name;
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        // Give back write permission that a test took away, or the removal fails.
        for (auto it = fs::recursive_directory_iterator(path_, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

inline std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

/// Names in `folder` that start with `prefix`, sorted.
inline std::vector<std::string> namesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using RawDb = std::unique_ptr<sqlite3, CloseDb>;

/// A second, plain connection to a store file, to look at or tamper with it from outside.
/// Creates the file unless `create` is false.
inline RawDb openRaw(const std::string& path, bool create = true) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), nullptr);
    return RawDb(db);
}

/// Runs fixed SQL on `db`; returns SQLite's result code.
inline int runSql(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

/// The first column of the first row of `sql`, as text ("" without a row, "error: ..." on failure).
inline std::string firstText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        return std::string("error: ") + sqlite3_errmsg(db);
    }
    std::string text;
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const unsigned char* value = sqlite3_column_text(statement, 0);
        text = value ? reinterpret_cast<const char*>(value) : "";
    } else if (code != SQLITE_DONE) {
        text = std::string("error: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return text;
}

/// True if one error line of `log` mentions `text`.
inline bool loggedErrorMentioning(const eng::Log& log, const std::string& text) {
    for (const eng::LogLine& line : log.recent(1000))
        if (line.level == eng::LogLevel::Error && line.text.find(text) != std::string::npos) return true;
    return false;
}

/// A log that keeps lines without printing them, for tests that expect errors.
/// SQLite's verdict on the file ("ok"), or "no file". Never creates the file: a child killed
/// before it made one must leave nothing behind.
inline std::string integrityOf(const std::string& path) {
    if (!fs::exists(path)) return "no file";
    RawDb db = openRaw(path, false);
    return firstText(db.get(), "PRAGMA integrity_check");
}

struct QuietLog : eng::Log {
    QuietLog() { setEcho(false); }
};

}  // namespace store_test
