#include "engine/core/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

bool Assets::isSafeRelative(const std::string& relative) {
    if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(relative))
        if (part == "..") return false;
    return true;
}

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
    if (std::filesystem::file_size(path(relative), ec) > kMaxFileBytes || ec) return false;
    std::ifstream in(path(relative), std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

}  // namespace eng
