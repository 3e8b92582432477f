// Small files of the data folder besides the store (the window size, the consent choice): read
// and written without ever following a link out of the folder, and written the way the store
// writes, so a crash or a full disk leaves the old content or the new one, never a mix.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace eng {

/// What readSmallFile found.
struct SmallFileRead {
    bool present = false;  // something is at the path (a link counts, and reads as unusable)
    bool ok = false;       // `text` holds the whole file
    std::string text;
    std::string error;  // why it could not be read, when present but not ok
};

/// Reads the regular file at `path` whole when it holds at most `maxBytes`. A link is never
/// followed: it reads as present but unusable, as does a folder or anything else.
SmallFileRead readSmallFile(const std::string& path, std::size_t maxBytes = 1 << 20);

/// What writeSmallFile did.
struct SmallFileWrite {
    bool ok = false;
    std::string error;
    std::string linkKeptAs;  // a link that stood at the path was moved aside to this name
};

/// Replaces the content of `path` by `text`: a draft in the same folder is written, flushed to
/// the disk and renamed over `path`, then the folder is flushed. A link at `path` is never
/// written through: it is moved aside (see moveAside) and a plain file takes its place.
SmallFileWrite writeSmallFile(const std::string& path, const std::string& text,
                              std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace eng
