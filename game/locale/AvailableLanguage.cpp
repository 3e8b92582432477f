/*
 * Converts between language values, names and codes through one table. Values start at 1 and table
 * positions at 0, so the order of the rows must match the enumeration.
 */
#include "game/locale/AvailableLanguage.h"

#include <array>

namespace game::AutoLocalization {

namespace {

struct Entry {
    const char* name;
    const char* code;
};

// By value - 1.
constexpr std::array<Entry, kAvailableLanguageCount> kLanguages = {{{"English", "en"},
                                                                    {"Japanese", "ja"},
                                                                    {"ChineseSimplified", "zh-CN"},
                                                                    {"ChineseTraditional", "zh-TW"},
                                                                    {"Korean", "ko"},
                                                                    {"Spanish", "es"},
                                                                    {"German", "de"},
                                                                    {"French", "fr"},
                                                                    {"Russian", "ru"},
                                                                    {"Italian", "it"},
                                                                    {"Portuguese", "pt"}}};

// Value 11 gives row 10, Portuguese; 0 and 12 give null. The pointer stays valid because the table
// is static.
const Entry* entry(AvailableLanguage language) {
    auto n = static_cast<std::int32_t>(language);
    if (n < 1 || n > kAvailableLanguageCount) return nullptr;
    return &kLanguages[static_cast<std::size_t>(n - 1)];
}

}  // namespace

std::string LanguageName(AvailableLanguage language) {
    const Entry* e = entry(language);
    return e ? e->name : "";
}

std::optional<AvailableLanguage> LanguageFromName(std::string_view name) {
    // Row 4, "Korean", gives value 5. The comparison is case-sensitive, so "korean" finds nothing.
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (name == kLanguages[i].name) return static_cast<AvailableLanguage>(i + 1);
    return std::nullopt;
}

// An unknown value falls back to "en", whereas LanguageName returns an empty string for it.
std::string LanguageCode(AvailableLanguage language) {
    const Entry* e = entry(language);
    return e ? e->code : "en";
}

}  // namespace game::AutoLocalization
