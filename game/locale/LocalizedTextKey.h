// The text keys of the own localization layer's table. Rows are found by the key's name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game::AutoLocalization {

// Each value is the index of its name in kLocalizedTextKeyNames, so a new key goes into both lists
// at the same position; Menu is 3 and the name at 3 is "Menu".
enum class LocalizedTextKey {
    BtnPlayStart,
    BtnLoadGame,
    BtnHowToPlay,
    Menu,
    Language,
    HelpTitle1,
    HelpTips1,
    HelpTitle2,
    HelpTips2,
    HelpTitle3,
    HelpTips3,
    HelpTitle4,
    HelpTips4,
    HelpTitle5,
    HelpTips5,
    Congrats,
    EscapeSuccess,
    LostData,
    WantToProceed,
    EscapeGame,
    Title,
    Answer,
    TryAgain,
    Music,
    Sound,
};

// The size is written out: raised without a name added, it leaves a null pointer at the end, which
// the functions below would read as text.
inline constexpr std::array<const char*, 25> kLocalizedTextKeyNames = {
    "BtnPlayStart", "BtnLoadGame", "BtnHowToPlay",  "Menu",      "Language",      "HelpTitle1", "HelpTips1",
    "HelpTitle2",   "HelpTips2",   "HelpTitle3",    "HelpTips3", "HelpTitle4",    "HelpTips4",  "HelpTitle5",
    "HelpTips5",    "Congrats",    "EscapeSuccess", "LostData",  "WantToProceed", "EscapeGame", "Title",
    "Answer",       "TryAgain",    "Music",         "Sound"};

inline std::string KeyName(LocalizedTextKey key) {
    auto n = static_cast<std::size_t>(key);
    // A value outside the table gives an empty name instead of reading past the end.
    return n < kLocalizedTextKeyNames.size() ? kLocalizedTextKeyNames[n] : "";
}

// Compares exactly, so "menu" does not find Menu.
inline std::optional<LocalizedTextKey> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kLocalizedTextKeyNames.size(); ++i)
        if (name == kLocalizedTextKeyNames[i]) return static_cast<LocalizedTextKey>(i);
    return std::nullopt;
}

}  // namespace game::AutoLocalization
