// The own localization layer's data asset: text rows (a key's name, then one text per
// AvailableLanguage value) and a font family per language, with its own current language kept
// under its own store key. It changes language only through ChangeLanguage: the language board
// drives the engine's localization, not this.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/locale/AvailableLanguage.h"
#include "game/locale/LocalizedTextKey.h"
#include "game/locale/SingletonAsset.h"

namespace eng {
class KeyValueStore;
class Log;
}  // namespace eng

namespace game::AutoLocalization {

/// One text row: entry 0 is the key's name, entry n the text in the language of value n.
struct ExcelData {
    std::vector<std::string> DataList;
};

/// A font family of assets/fonts.json for one language.
struct FontData {
    FontData(AvailableLanguage language, std::string font) : Language(language), Font(std::move(font)) {}
    AvailableLanguage Language;
    std::string Font;
};

class LocalizationData final : public SingletonAsset<LocalizationData> {
public:
    static constexpr const char* kFullTypeName = "game::AutoLocalization::LocalizationData";
    static constexpr const char* CURRENT_LANGUAGE_SAVE_KEY = "UNI_LOCALIZATION_CURRENT_LANGUAGE_SAVE_KEY";
    using UpdateAction = std::function<void()>;

    LocalizationData();

    /// Reads the rows and fonts of the asset `name`.
    void load(const std::string& name, const nlohmann::json& data);

    AvailableLanguage CurrentLanguage() const { return _currentLanguage; }
    static AvailableLanguage DefaultLanguage() { return AvailableLanguage::English; }

    /// The key's whole row; nullptr (logged) when the table has none.
    const std::vector<std::string>* GetAllText(LocalizedTextKey key) const;
    /// The row's text in the current language; nullopt (logged) without a row or entry.
    std::optional<std::string> GetLocalizedText(LocalizedTextKey key) const;
    std::optional<std::string> GetFont(AvailableLanguage language) const;
    std::optional<std::string> GetLocalizedFont() const;
    void SetFont(AvailableLanguage language, const std::string& font);
    void ChangeLanguage(AvailableLanguage language);
    void UpdateLocalizer();

    /// Registers an update action; the id removes it again.
    int AddUpdateAction(UpdateAction action);
    void RemoveUpdateAction(int id);
    std::size_t updateActionCount() const { return OnUpdateLocalizer.size(); }

    const std::string& dataName() const { return _name; }
    const std::vector<FontData>& fontDataList() const { return FontDataList; }
    const std::vector<ExcelData>& excelDataList() const { return ExcelDataList; }

protected:
    void Init(eng::Engine& engine) override;

private:
    AvailableLanguage _currentLanguage = AvailableLanguage::English;
    std::vector<std::pair<int, UpdateAction>> OnUpdateLocalizer;
    std::vector<FontData> FontDataList;
    std::vector<ExcelData> ExcelDataList;

    std::string _name;
    int _nextActionId = 1;
    eng::KeyValueStore* _store = nullptr;
    eng::Log* _log = nullptr;
};

}  // namespace game::AutoLocalization
