// The languages of the own localization layer. The names are stored and compared with the
// device's language names, so they are spelled exactly as the platform spells them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::AutoLocalization {

enum class AvailableLanguage : std::int32_t {
    English = 1,
    Japanese = 2,
    ChineseSimplified = 3,
    ChineseTraditional = 4,
    Korean = 5,
    Spanish = 6,
    German = 7,
    French = 8,
    Russian = 9,
    Italian = 10,
    Portuguese = 11,
};

inline constexpr int kAvailableLanguageCount = 11;

/// "English", "Japanese", ... ; empty for a value outside the enumeration.
std::string LanguageName(AvailableLanguage language);
/// The language spelled `name` exactly, if there is one.
std::optional<AvailableLanguage> LanguageFromName(std::string_view name);
/// The code the text engine uses for the language ("en", "ja", "zh-CN", ...).
std::string LanguageCode(AvailableLanguage language);

}  // namespace game::AutoLocalization
