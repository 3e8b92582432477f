/*
 * Finds and reads files below one root folder. Reads go through exists(), which applies
 * isSafeRelative() before the disk is touched.
 */
#include "engine/core/Assets.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/OpenFile.h"

namespace eng {

bool Assets::isSafeRelative(const std::string& relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string::npos) return false;
    // Compares whole path parts: "a..b" passes, while "a/../b" is refused even though it stays
    // inside.
    for (const auto& part : std::filesystem::path(relative))
        if (part == "..") return false;
    return true;
}

// Only joins the two; the caller has to check `relative`.
std::string Assets::path(const std::string& relative) const {
    return root_ + "/" + relative;
}

bool Assets::exists(const std::string& relative) const {
    std::error_code ec;
    return isSafeRelative(relative) && std::filesystem::is_regular_file(path(relative), ec);
}

bool Assets::readText(const std::string& relative, std::string& out) const {
    if (!exists(relative)) return false;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path(relative), ec);
    // Tested before anything is reserved or read.
    if (size > kMaxFileBytes || ec) return false;
    const OpenFile file = openToRead(path(relative).c_str());
    if (!file) return false;
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    char chunk[16384];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) text.append(chunk, n);
    if (std::ferror(file.get())) return false;
    // Set only after a complete read, so `out` is unchanged on failure.
    out = std::move(text);
    return true;
}

}  // namespace eng
