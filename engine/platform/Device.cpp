#include "engine/platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace eng {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(s.begin(), s.end(), '_', '-');
    return s;
}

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
        {"af", "Afrikaans"}, {"ar", "Arabic"},    {"eu", "Basque"},     {"be", "Belarusian"},
        {"bg", "Bulgarian"}, {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},
        {"nl", "Dutch"},     {"en", "English"},   {"et", "Estonian"},   {"fo", "Faroese"},
        {"fi", "Finnish"},   {"fr", "French"},    {"de", "German"},     {"el", "Greek"},
        {"he", "Hebrew"},    {"hu", "Hungarian"}, {"is", "Icelandic"},  {"id", "Indonesian"},
        {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},     {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},    {"sr", "SerboCroatian"},
        {"sk", "Slovak"},    {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},
        {"th", "Thai"},      {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    };
    std::string code = lower(locale);
    std::string primary = code.substr(0, code.find('-'));
    if (primary == "zh") return chineseVariant(code);
    auto it = names.find(primary);
    return it == names.end() ? "Unknown" : it->second;
}

std::string detectSystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = "English";
    if (locales && locales[0].language) {
        std::string code = locales[0].language;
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

}  // namespace eng
