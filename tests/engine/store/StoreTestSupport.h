// Helpers shared by the store tests: throwaway folders, file bytes and direct SQLite access.
#pragma once

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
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

/// How a child process of runInChild ended, and the message its story left.
struct ChildOutcome {
    int status = 0;  // as waitpid gives it
    std::string message;
};

/// Runs `story` in a child process, for tests that change what the process may do (mounts,
/// privileges, limits). The child exits 0 when the story returns true, 1 otherwise.
inline ChildOutcome runInChild(const std::function<bool(std::string& message)>& story) {
    ChildOutcome outcome;
    int report[2];
    if (::pipe(report) != 0) return {-1, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        std::string message;
        const bool ok = story(message);
        (void)!::write(report[1], message.data(), message.size());
        ::_exit(ok ? 0 : 1);
    }
    ::close(report[1]);
    char buffer[512];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) outcome.message.append(buffer, n);
    ::close(report[0]);
    if (child < 0 || ::waitpid(child, &outcome.status, 0) != child) outcome.status = -1;
    return outcome;
}

/// Mounts a small tmpfs on `folder` in a private mount namespace; false where that is not allowed.
/// Call it in a child process (runInChild).
inline bool mountSmallDisk(const std::string& folder, long bytes) {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (uid != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (uid == 0 && ::unshare(CLONE_NEWNS) != 0) return false;
    if (uid != 0) {
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    const std::string size = "size=" + std::to_string(bytes);
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

/// Fills the disk holding `folder` with one file until nothing more fits.
inline void fillDisk(const std::string& folder) {
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

}  // namespace store_test
