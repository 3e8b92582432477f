// Game settings: assets/settings.json, overridden key by key by a settings file given on
// the command line (server addresses, store pages, switches).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class Log;

class Settings {
public:
    Settings() = default;
    /// Merges the keys of a JSON object file over the current ones. False (logged) when the
    /// file is missing or not a JSON object.
    bool mergeFile(const std::string& path, Log& log);
    void merge(const nlohmann::json& object);

    std::string string(const std::string& key, const std::string& fallback = "") const;
    int integer(const std::string& key, int fallback = 0) const;
    bool flag(const std::string& key, bool fallback = false) const;
    bool has(const std::string& key) const { return values_.contains(key); }
    const nlohmann::json& raw() const { return values_; }

private:
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace eng
