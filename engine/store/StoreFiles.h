// File handling around the store's SQLite file: its companions, moving a damaged file aside,
// and making renames durable.
#pragma once

#include <array>
#include <chrono>
#include <string>

namespace eng {

/// Suffixes of the files SQLite keeps next to a database; they belong to it and move with it.
inline constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

/// True if anything (file, folder, link) exists at `path`, or if that cannot be told.
bool somethingAt(const std::string& path);

/// True if a companion of the database at `path` exists.
bool anyCompanionAt(const std::string& path);

/// `time` in UTC as "YYYYMMDDTHHMMSSZ", sortable and safe in file names.
std::string utcTimestamp(std::chrono::system_clock::time_point time);

/// The outcome of moveAside: where the file went, or why it could not.
struct MovedAside {
    bool ok = false;
    std::string newPath;  // the damaged file's new name (companions get their suffix on it)
    std::string error;
};

/// Renames a damaged store file (or folder) and its companions to "<path>.broken-<UTC time>",
/// adding "-2", "-3", ... when that name is taken. Never deletes or overwrites anything.
MovedAside moveAside(const std::string& path, std::chrono::system_clock::time_point now);

/// Flushes the folder holding `path`, so a rename inside it survives a power cut.
void syncFolderOf(const std::string& path);

}  // namespace eng
