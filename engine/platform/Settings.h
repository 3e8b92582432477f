// Game settings: assets/settings.json, overridden key by key by a settings file given on
// the command line (server addresses, store pages, switches).
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class Log;

/// Settings files hold a few dozen keys; anything near this size is not one.
inline constexpr std::size_t kMaxSettingsBytes = 1 << 20;

class Settings {
public:
    Settings() = default;
    /// Merges the keys of a JSON object file over the current ones. False, with `error` saying
    /// why, when the file is missing, not a plain file, over kMaxSettingsBytes, nested too
    /// deeply or not a JSON object; nothing is merged then.
    bool mergeFile(const std::string& path, std::string& error);
    /// mergeFile() with the error logged.
    bool mergeFile(const std::string& path, Log& log);
    void merge(const nlohmann::json& object);

    std::string string(const std::string& key, const std::string& fallback = "") const;
    /// The whole number at `key`; `fallback` when absent, of another type or outside int.
    int integer(const std::string& key, int fallback = 0) const;
    bool flag(const std::string& key, bool fallback = false) const;
    bool has(const std::string& key) const { return values_.contains(key); }
    const nlohmann::json& raw() const { return values_; }

private:
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace eng
