/*
 * Reads a small file whole within a size limit, and replaces one by writing a draft beside it and
 * renaming that into place. Reading opens the path without following a link, checks the open
 * descriptor and only then takes the bytes. Writing first moves a link out of the way, then
 * flushes the draft before the rename and the folder after it. Failures come back as text in the
 * result, built from errno where a system call set it.
 */
#include "engine/store/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/store/StoreFiles.h"

namespace eng {

namespace {

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    /// Closes now; false if the close reported an error (a write that did not reach the disk).
    bool close() {
        int fd = fd_;
        // Forgotten before closing, so the destructor cannot close the same number again after it
        // has been given to another file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Reads errno, so it must run before another call can overwrite it. In a return statement it runs
// before the Descriptor's destructor closes the file.
std::string systemError(const std::string& doing) {
    return doing + ": " + std::strerror(errno);
}

bool readAll(int fd, std::size_t maxBytes, std::string& text, std::string& error) {
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = systemError("cannot read it");
            return false;
        }
        if (n == 0) return true;
        // Checked before appending, so text never exceeds maxBytes. With a limit of 20000, a first
        // read of 16384 fits and a second of 5000 would make 21384, which is refused; exactly
        // 20000 passes.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            error = "it is larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// One write may take only part of the text: if 6 of 10 bytes go out, the next call sends 4 from
// offset 6. Empty text succeeds without a call.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// lstat looks at the link itself, so a link whose target is gone still counts; a missing path does
// not.
bool isLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

/// Writes `text` into a new file at `draft` and flushes it; empty on success, else why not.
std::string writeDraft(const std::string& draft, const std::string& text) {
    ::unlink(draft.c_str());  // left by a crash; unlink removes a link itself, never its target
    Descriptor fd(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) return systemError("cannot create " + draft);
    if (!writeAll(fd.get(), text)) return systemError("cannot write " + draft);
    // Flushed before the caller renames it; otherwise a power cut could leave the new name on a
    // file whose data never arrived.
    if (::fsync(fd.get()) != 0) return systemError("cannot flush " + draft);
    if (!fd.close()) return systemError("cannot close " + draft);
    return "";
}

}  // namespace

SmallFileRead readSmallFile(const std::string& path, std::size_t maxBytes) {
    SmallFileRead result;
    // O_NONBLOCK: a pipe put in the file's place must not hang the game.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        // Nothing at the path is no error: present stays false and error empty.
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.present = true;
        result.error =
            errno == ELOOP ? "it is a symbolic link, which is not followed" : systemError("cannot open it");
        return result;
    }
    result.present = true;
    struct stat status {};
    // Asks the descriptor, not the path, so the file checked is the one read even if the path
    // changes meanwhile. A folder can be opened for reading and is turned away here.
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        result.error = "it is not a regular file";
        return result;
    }
    result.ok = readAll(fd.get(), maxBytes, result.text, result.error);
    if (!result.ok) result.text.clear();
    return result;
}

SmallFileWrite writeSmallFile(const std::string& path, const std::string& text,
                              std::chrono::system_clock::time_point now) {
    SmallFileWrite result;
    // The rename below would replace a link and lose it, so it is moved aside first.
    if (isLink(path)) {
        MovedAside moved = moveAside(path, now);
        if (!moved.ok) {
            result.error = "a link stands in its place and cannot be moved aside: " + moved.error;
            return result;
        }
        result.linkKeptAs = moved.newPath;
    }
    // In the same folder, and so normally on the same file system, which rename needs to swap the
    // file in one step.
    const std::string draft = path + ".draft";
    result.error = writeDraft(draft, text);
    if (result.error.empty() && ::rename(draft.c_str(), path.c_str()) != 0)
        result.error = systemError("cannot rename " + draft + " to " + path);
    // The path itself has not been replaced at this point. linkKeptAs stays set if a link was
    // already moved, so the caller can still find it.
    if (!result.error.empty()) {
        ::unlink(draft.c_str());
        return result;
    }
    // The rename is a change to the folder, which flushing the draft does not cover.
    syncFolderOf(path);
    result.ok = true;
    return result;
}

}  // namespace eng
