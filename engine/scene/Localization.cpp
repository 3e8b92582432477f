/*
 * Loads each language's string table on first use and answers text lookups from memory afterwards.
 * A key is tried in the current language, then in English, and is finally returned itself, so a
 * missing translation still shows something.
 */
#include "engine/scene/Localization.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {

const std::map<std::string, std::string>& Localization::table(const std::string& code) {
    auto it = tables_.find(code);
    if (it != tables_.end()) return it->second;
    // The entry is created before any reading, so a refused or missing folder is remembered as an
    // empty table and not tried again.
    auto& t = tables_[code];
    std::string folder = "locale/" + code;
    if (!Assets::isSafeRelative(folder)) return t;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that can't be opened gives an empty loop and no exception.
    for (const auto& entry : std::filesystem::directory_iterator(assets_.path(folder), ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes duplicates predictable: a key in both a.json
    // and b.json takes its text from b.json.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::string file = folder + "/" + path.filename().string(), text;
        assets_.readText(file, text);
        // Exceptions are off: bad JSON gives a value that is not an object, so only that file is
        // skipped.
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_object()) {
            log_.error("localization table malformed: " + file);
            continue;
        }
        for (const auto& [key, value] : parsed.items())
            if (value.is_string()) t[key] = value.get<std::string>();
    }
    return t;
}

std::vector<std::string> Localization::keys(const std::string& code) {
    std::vector<std::string> out;
    for (const auto& [key, text] : table(code)) out.push_back(key);
    return out;
}

std::string Localization::localizedName(const std::string& name, const std::string& code) const {
    auto at = name.find("{lang}");
    if (at == std::string::npos) return name;
    // 6 is the length of "{lang}". In "title/logo_{lang}" it is found at 11, giving
    // "title/logo_en" for "en"; only the first occurrence is replaced.
    return name.substr(0, at) + (code.empty() ? language_ : code) + name.substr(at + 6);
}

bool Localization::hasText(const std::string& code, const std::string& key) {
    return table(code).count(key) != 0;
}

std::string Localization::text(const std::string& key) {
    const auto& current = table(language_);
    if (auto it = current.find(key); it != current.end()) return it->second;
    if (reported_.insert(language_ + "/" + key).second)
        log_.error("localized text missing: \"" + key + "\" for " + language_);
    const auto& english = table("en");
    if (auto it = english.find(key); it != english.end()) return it->second;
    return key;
}

}  // namespace eng
