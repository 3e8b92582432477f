/*
 * Turns the locale the platform reports into an English language name and an upper-case country
 * code. For the language, the browser's string or SDL's first preferred locale goes through
 * languageNameForLocale(), which normalises the code, cuts off its first part and looks that up in
 * a table; Chinese is decided by script and region instead. For the country, the browser build has
 * to search the parts of the string, while SDL hands it over as a field of its own.
 */
#include "engine/platform/Device.h"

#ifdef __EMSCRIPTEN__
#include <cstdlib>
extern "C" char* page_language();
#else
#include <SDL.h>
#endif

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace eng {

namespace {

std::string lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(s.begin(), s.end(), '_', '-');
    return s;
}

// Expects the code already lowercased with '-' between parts. The named script wins over the
// region: "zh-hans-hk" is simplified although it contains "-hk", and a bare "zh" is simplified
// too.
std::string chineseVariant(const std::string& code) {
    // Traditional script, or the regions that write it, unless simplified is named.
    if (code.find("hans") != std::string::npos) return "ChineseSimplified";
    for (const char* traditional : {"hant", "-tw", "-hk", "-mo"})
        if (code.find(traditional) != std::string::npos) return "ChineseTraditional";
    return "ChineseSimplified";
}

}  // namespace

std::string languageNameForLocale(const std::string& locale) {
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},  {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},
        {"nl", "Dutch"},      {"en", "English"},   {"et", "Estonian"},  {"fo", "Faroese"},
        {"fi", "Finnish"},    {"fr", "French"},    {"de", "German"},    {"el", "Greek"},
        {"he", "Hebrew"},     {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"},
        {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},    {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},   {"sr", "SerboCroatian"},
        {"sk", "Slovak"},     {"sl", "Slovenian"}, {"es", "Spanish"},   {"sv", "Swedish"},
        {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    };
    std::string code = lower(locale);
    // Without a '-' find() gives npos and substr() takes the whole code: "ja" stays "ja", "pt-br"
    // becomes "pt". An empty code stays empty and ends as "Unknown".
    std::string primary = code.substr(0, code.find('-'));
    if (primary == "zh") return chineseVariant(code);
    auto it = names.find(primary);
    return it == names.end() ? "Unknown" : it->second;
}

#ifdef __EMSCRIPTEN__
namespace {
/// The browser's first preferred language, such as "ja-JP".
std::string pageLocale() {
    char* code = page_language();
    std::string locale = code ? code : "";
    // The page's string is the caller's to free; free() accepts null.
    std::free(code);
    return locale;
}
}  // namespace

std::string detectSystemLanguage() {
    std::string locale = pageLocale();
    // No locale at all means English here, where languageNameForLocale() would say "Unknown".
    return locale.empty() ? "English" : languageNameForLocale(locale);
}

std::string detectSystemRegion() {
    std::string locale = pageLocale();
    std::string region;
    // The country is a later part of two letters: "de-DE", "zh-Hant-TW".
    std::vector<std::string> parts;
    // For "zh-Hant-TW" (length 10) the parts are 0 to 2, 3 to 7 and 8 to 10; the next start, 11,
    // ends the loop. When no separator is left, min() turns npos into the length.
    for (std::size_t start = 0, end; start <= locale.size(); start = end + 1) {
        end = std::min(locale.find_first_of("-_", start), locale.size());
        parts.push_back(locale.substr(start, end - start));
    }
    // Runs from the last part down to index 1, so the language itself is never taken for a
    // country: "de" alone gives an empty region.
    for (std::size_t i = parts.size(); i-- > 1;) {
        if (parts[i].size() == 2 && std::isalpha(static_cast<unsigned char>(parts[i][0])) &&
            std::isalpha(static_cast<unsigned char>(parts[i][1]))) {
            region = parts[i];
            break;
        }
    }
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return region;
}
#else
std::string detectSystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = "English";
    // SDL ends its list with an entry whose language is null, so this check covers an empty list
    // as well.
    if (locales && locales[0].language) {
        std::string code = locales[0].language;
        // The country is joined on because Chinese needs it: "zh" with "TW" becomes "zh-TW", the
        // traditional variant.
        if (locales[0].country) code += std::string("-") + locales[0].country;
        name = languageNameForLocale(code);
    }
    SDL_free(locales);
    return name;
}

std::string detectSystemRegion() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string region;
    if (locales && locales[0].language && locales[0].country) region = locales[0].country;
    SDL_free(locales);
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return region;
}

#endif

bool isHandheldPlatform(const std::string& platform) {
    return platform == "Android" || platform == "iOS";
}

}  // namespace eng
