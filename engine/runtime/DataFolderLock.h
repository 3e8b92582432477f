// One data folder is one game: a second game started on a folder in use would merge its saves
// with the first one's into a state neither game had.
#pragma once

#include <optional>
#include <string>

namespace eng {

class Log;

/// An exclusive lock on a data folder, held for as long as the object lives: a lock file in
/// the folder, locked with flock. The system lets go of it when the process ends, even killed.
class DataFolderLock {
public:
    /// The name of the lock file in the data folder.
    static constexpr const char* kFileName = "ghostroom.lock";

    /// What acquire() found.
    enum class Outcome {
        Held,         // this process holds the folder
        InUse,        // another process holds it
        Unavailable,  // no lock file can be made (a read-only folder, a full disk): not held
    };

    /// Takes the lock of `dataDir` without waiting. A link in place of the lock file is moved
    /// aside first (logged), as the game never follows links out of its folder.
    static DataFolderLock acquire(const std::string& dataDir, Log& log);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    Outcome outcome() const { return outcome_; }
    /// Why the lock is not held, for the log; empty when it is.
    const std::string& reason() const { return reason_; }

private:
    DataFolderLock(Outcome outcome, int fd, std::string reason);

    Outcome outcome_;
    int fd_;
    std::string reason_;
};

/// The message a second game on `dataDir` shows before it ends.
std::string folderInUseMessage(const std::string& dataDir);

}  // namespace eng
