/*
 * Moves a damaged database out of the way by renaming it together with its companion files.
 * moveAside first finds a name that is free for the whole group, then renames the main file, then
 * the companions, and syncs the folder last. A rename that fails ends the sequence and is reported
 * through MovedAside.
 */
#include "engine/store/StoreFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

bool somethingAt(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as present. On an error such
    // as denied access the type is none rather than not_found, which also gives true.
    fs::file_status status = fs::symlink_status(path, error);
    return status.type() != fs::file_type::not_found;
}

bool anyCompanionAt(const std::string& path) {
    for (const char* suffix : kCompanionSuffixes)
        if (somethingAt(path + suffix)) return true;
    return false;
}

std::string utcTimestamp(std::chrono::system_clock::time_point time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

namespace {

bool nameTaken(const std::string& path) {
    return somethingAt(path) || anyCompanionAt(path);
}

std::string freeBrokenName(const std::string& path, std::chrono::system_clock::time_point now) {
    std::string base = path + ".broken-" + utcTimestamp(now);
    std::string candidate = base;
    // Companion names are tested too, because a rename on POSIX silently replaces an existing
    // file. Timestamps drop fractions of a second, so a second move within the same second finds
    // the base name taken and gets "-2".
    for (int n = 2; nameTaken(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Renames `from` to `to` if `from` exists; false with `error` set if that fails.
bool renameIfPresent(const std::string& from, const std::string& to, std::string& error) {
    if (!somethingAt(from)) return true;
    std::error_code code;
    fs::rename(from, to, code);
    if (code) error = "cannot rename " + from + " to " + to + ": " + code.message();
    return !code;
}

}  // namespace

MovedAside moveAside(const std::string& path, std::chrono::system_clock::time_point now) {
    MovedAside moved;
    moved.newPath = freeBrokenName(path, now);
    if (!renameIfPresent(path, moved.newPath, moved.error)) return moved;
    for (const char* suffix : kCompanionSuffixes) {
        if (!renameIfPresent(path + suffix, moved.newPath + suffix, moved.error)) return moved;
    }
    syncFolderOf(path);
    moved.ok = true;
    return moved;
}

void syncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as "save.db" has an empty parent path, which open would reject.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // best effort: the rename itself already happened
    ::fsync(fd);
    ::close(fd);
}

}  // namespace eng
