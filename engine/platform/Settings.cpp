/*
 * Keeps all settings in one JSON object that later merges overwrite, so the order of the mergeFile
 * and merge calls decides which value wins. The typed getters never convert: a missing key or a
 * value of another type gives the caller's fallback.
 */
#include "engine/platform/Settings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

bool Settings::mergeFile(const std::string& path, Log& log) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log.error("settings file missing: " + path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error gives a discarded value, which is_object also rejects.
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (!parsed.is_object()) {
        log.error("settings file is not a JSON object: " + path);
        return false;
    }
    merge(parsed);
    return true;
}

void Settings::merge(const nlohmann::json& object) {
    // The merge is one level deep: a nested object replaces the earlier one whole.
    for (const auto& [key, value] : object.items()) values_[key] = value;
}

std::string Settings::string(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int Settings::integer(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool Settings::flag(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace eng
