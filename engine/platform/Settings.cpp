/*
 * Holds settings as one JSON object into which files are merged key by key, later values replacing
 * earlier ones. The typed readers convert nothing: a missing key or a value of another type gives
 * the caller's fallback.
 */
#include "engine/platform/Settings.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/OutsideInput.h"

namespace eng {

bool Settings::mergeFile(const std::string& path, std::string& error) {
    std::string why;
    auto text = readBoundedFile(path, kMaxSettingsBytes, why);
    nlohmann::json parsed;
    if (text) parsed = parseBoundedJson(*text, why);
    // A discarded parse is left out so that the parser's own reason in `why` is not overwritten.
    if (text && !parsed.is_discarded() && !parsed.is_object()) why = "not a JSON object";
    if (!why.empty()) {
        error = "settings file " + escapeForLog(path) + ": " + why;
        return false;
    }
    merge(parsed);
    return true;
}

bool Settings::mergeFile(const std::string& path, Log& log) {
    std::string error;
    if (mergeFile(path, error)) return true;
    log.error(error);
    return false;
}

void Settings::merge(const nlohmann::json& object) {
    // Only the top level is merged: an object under an existing key replaces the old one whole.
    for (const auto& [key, value] : object.items()) values_[key] = value;
}

std::string Settings::string(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int Settings::integer(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return fallback;
    // Unsigned values are compared as unsigned, since one above the int64 range would turn
    // negative when read as signed: 18446744073709551615 would pass as -1. A value such as
    // 3000000000 exceeds int's 2147483647 and gives the fallback.
    if (it->is_number_unsigned())
        return it->get<std::uint64_t>() <= std::numeric_limits<int>::max() ? it->get<int>() : fallback;
    const auto value = it->get<std::int64_t>();
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : fallback;
}

bool Settings::flag(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace eng
