// Read-only access to the packaged assets (scenes, templates, pictures, texts, sounds).
#pragma once

#include <cstdint>
#include <string>

namespace eng {

class Assets {
public:
    explicit Assets(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    /// The file's full path; `relative` must stay inside the asset folder.
    std::string path(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    /// False also for files over kMaxFileBytes: no asset of ours comes near, and a damaged
    /// one must not take the memory of a phone.
    bool readText(const std::string& relative, std::string& out) const;

    /// The largest asset file read (4 MB; the largest of the game's own is under 50 KB).
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

    /// False for absolute paths and paths that climb out with "..".
    static bool isSafeRelative(const std::string& relative);

private:
    std::string root_;
};

}  // namespace eng
