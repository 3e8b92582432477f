#include "engine/scene/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {

const std::map<std::string, std::string>& Localization::table(const std::string& code) {
    auto it = tables_.find(code);
    if (it != tables_.end()) return it->second;
    auto& t = tables_[code];
    std::string file = "locale/" + code + ".json", text;
    if (!Assets::isSafeRelative(file) || !assets_.readText(file, text)) return t;
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        log_.error("localization table malformed: " + file);
        return t;
    }
    for (const auto& [key, value] : parsed.items())
        if (value.is_string()) t[key] = value.get<std::string>();
    return t;
}

bool Localization::hasText(const std::string& code, const std::string& key) { return table(code).count(key) != 0; }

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
