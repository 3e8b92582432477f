// A file opened with C stdio, closed when it goes out of scope. The engine reads its files so
// rather than through iostreams, which would pull the whole locale library into the browser
// build and copy a file a character at a time.
#pragma once

#include <cstdio>
#include <memory>

namespace eng {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

/// The file at `path` opened for reading its bytes; empty when it cannot be opened.
inline OpenFile openToRead(const char* path) {
    return OpenFile(std::fopen(path, "rb"));
}

}  // namespace eng
