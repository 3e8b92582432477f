// The text localization facility: a current language code and string tables per language.
// The table of a language is every JSON file in assets/locale/<code>/ (each an object of key
// to text; files are read in name order, so each part of the game keeps its own file).
// Text objects with a key, and pictures named with "{lang}", follow the current language.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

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
    /// Every key of a language's table (tests that check all languages have all texts).
    std::vector<std::string> keys(const std::string& code);
    /// `name` with "{lang}" replaced by the current code (or by `code` when given).
    std::string localizedName(const std::string& name, const std::string& code = "") const;

private:
    const std::map<std::string, std::string>& table(const std::string& code);

    const Assets& assets_;
    Log& log_;
    std::string language_ = "en";
    std::map<std::string, std::map<std::string, std::string>> tables_;
    std::set<std::string> reported_;
};

}  // namespace eng
