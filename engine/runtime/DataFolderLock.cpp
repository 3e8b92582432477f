/*
 * Makes sure that one process at a time plays on a data folder, by holding an flock on a file
 * inside it. acquire opens the file, moves a symbolic link out of the way if one stands there, and
 * reports the result as an outcome with a reason. The open descriptor is the lock: the object owns
 * it, moving hands it on, and closing it lets the folder go.
 */
#include "engine/runtime/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/StoreFiles.h"

namespace eng {

namespace {

// O_NOFOLLOW makes a link at this name fail with ELOOP, which acquire looks for. O_CLOEXEC matters
// for the lock itself: a program started by the game would otherwise inherit the descriptor and
// could keep the folder locked after the game ends.
int openLockFile(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
}

/// Moves a link standing in place of the lock file aside; true when it did.
bool moveLinkAside(const std::string& path, Log& log) {
    struct stat status {};
    // lstat looks at the link, not its target. The check is needed because ELOOP can also come
    // from links in the folders above.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return false;
    MovedAside moved = moveAside(path, std::chrono::system_clock::now());
    if (!moved.ok) return false;
    log.error("data folder: " + path + " is a symbolic link, which the game does not follow; kept it as " +
              moved.newPath);
    return true;
}

}  // namespace

DataFolderLock::DataFolderLock(Outcome outcome, int fd, std::string reason)
    : outcome_(outcome), fd_(fd), reason_(std::move(reason)) {}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock
// just handed over.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : outcome_(other.outcome_), fd_(std::exchange(other.fd_, -1)), reason_(std::move(other.reason_)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // A lock already held here is released before the new one is taken over.
        if (fd_ >= 0) ::close(fd_);
        outcome_ = other.outcome_;
        fd_ = std::exchange(other.fd_, -1);
        reason_ = std::move(other.reason_);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataFolderLock DataFolderLock::acquire(const std::string& dataDir, Log& log) {
    const std::string path = (std::filesystem::path(dataDir) / kFileName).string();
    int fd = openLockFile(path);
    if (fd < 0 && errno == ELOOP && moveLinkAside(path, log)) fd = openLockFile(path);
    // A folder the game cannot write is one no second game can write either: no saves to merge.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {Outcome::Unavailable, -1, "cannot open " + path + ": " + std::strerror(errno)};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {Outcome::Held, fd, ""};
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return {Outcome::InUse, -1, "another game holds " + path};
    return {Outcome::Unavailable, -1, "cannot lock " + path + ": " + std::strerror(error)};
}

std::string folderInUseMessage(const std::string& dataDir) {
    return "The game is already running on the data folder " + dataDir +
           ". Only one game can use a data folder at a time: close the other one first.";
}

}  // namespace eng
