// Read-only access to the packaged assets (scenes, templates, pictures, texts, sounds).
#pragma once

#include <string>

namespace eng {

class Assets {
public:
    explicit Assets(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    /// The file's full path; `relative` must stay inside the asset folder.
    std::string path(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    bool readText(const std::string& relative, std::string& out) const;

    /// False for absolute paths and paths that climb out with "..".
    static bool isSafeRelative(const std::string& relative);

private:
    std::string root_;
};

}  // namespace eng
