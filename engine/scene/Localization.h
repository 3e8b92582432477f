// The text localization facility: a current language code and string tables per language
// (assets/locale/<code>.json, an object of key to text). Text objects with a key follow it.
#pragma once

#include <map>
#include <set>
#include <string>

namespace eng {

class Assets;
class Log;

class Localization {
public:
    Localization(const Assets& assets, Log& log) : assets_(assets), log_(log) {}

    const std::string& language() const { return language_; }
    void setLanguage(const std::string& code) { language_ = code; }
    /// The text of `key` in the current language, else in English, else the key itself
    /// (logged once per missing key and language).
    std::string text(const std::string& key);
    bool hasText(const std::string& code, const std::string& key);

private:
    const std::map<std::string, std::string>& table(const std::string& code);

    const Assets& assets_;
    Log& log_;
    std::string language_ = "en";
    std::map<std::string, std::map<std::string, std::string>> tables_;
    std::set<std::string> reported_;
};

}  // namespace eng
