/*
 * Holds the text table, the fonts and the current language, and answers lookups from them. The
 * lists are filled by load before Init attaches the store and the log and picks the language.
 * ChangeLanguage and SetFont alter the state first and then run the registered actions, through
 * which the components read it anew.
 */
#include "game/locale/LocalizationData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace game::AutoLocalization {

LocalizationData::LocalizationData() {
    // Takes id 0 with an action that does nothing. AddUpdateAction counts from 1, so 0 never names
    // a registered component and UILocalizer can use it for "none".
    OnUpdateLocalizer.emplace_back(0, [] {});
}

void LocalizationData::load(const std::string& name, const nlohmann::json& data) {
    _name = name;
    for (const auto& f : data.value("FontDataList", nlohmann::json::array())) {
        auto language = LanguageFromName(f.value("Language", std::string()));
        if (language) FontDataList.emplace_back(*language, f.value("Font", std::string()));
    }
    for (const auto& row : data.value("ExcelDataList", nlohmann::json::array())) {
        ExcelData excel;
        // A cell that is not a string becomes an empty text instead of being dropped; otherwise
        // the later languages of the row would move one column to the left.
        for (const auto& cell : row)
            excel.DataList.push_back(cell.is_string() ? cell.get<std::string>() : std::string());
        ExcelDataList.push_back(std::move(excel));
    }
}

void LocalizationData::Init(eng::Engine& engine) {
    _store = &engine.store();
    _log = &engine.log();
    // The device's language is the default while no name is stored; a name that matches no
    // language ends as English.
    std::string name = _store->getString(CURRENT_LANGUAGE_SAVE_KEY, engine.device().systemLanguage());
    _currentLanguage = LanguageFromName(name).value_or(AvailableLanguage::English);
}

const std::vector<std::string>* LocalizationData::GetAllText(LocalizedTextKey key) const {
    const std::string keyName = KeyName(key);
    for (const ExcelData& row : ExcelDataList)
        if (!row.DataList.empty() && row.DataList[0] == keyName) return &row.DataList;
    if (_log) _log->error("No data found.(Key : " + keyName + ", DataName : " + _name + ")");
    return nullptr;
}

std::optional<std::string> LocalizationData::GetLocalizedText(LocalizedTextKey key) const {
    const std::vector<std::string>* row = GetAllText(key);
    if (!row) return std::nullopt;
    auto column = static_cast<std::size_t>(_currentLanguage);
    // Entry 0 is the key's name, so a row of three strings covers the language values 1 and 2;
    // value 3 fails here.
    if (column >= row->size()) {
        if (_log) _log->error("No data found.(Key : " + KeyName(key) + ", DataName : " + _name + ")");
        return std::nullopt;
    }
    return (*row)[column];
}

std::optional<std::string> LocalizationData::GetFont(AvailableLanguage language) const {
    for (const FontData& f : FontDataList)
        if (f.Language == language) return f.Font;
    return std::nullopt;
}

std::optional<std::string> LocalizationData::GetLocalizedFont() const {
    if (auto font = GetFont(_currentLanguage)) return font;
    return GetFont(AvailableLanguage::English);
}

void LocalizationData::SetFont(AvailableLanguage language, const std::string& font) {
    bool found = false;
    for (FontData& f : FontDataList)
        if (f.Language == language) {
            f.Font = font;
            found = true;
        }
    if (!found) FontDataList.emplace_back(language, font);
    UpdateLocalizer();
}

void LocalizationData::ChangeLanguage(AvailableLanguage language) {
    // Set before the actions run, since they read it back through CurrentLanguage. Before Init
    // there is no store, and the change lasts only in memory.
    _currentLanguage = language;
    if (_store) {
        _store->setString(CURRENT_LANGUAGE_SAVE_KEY, LanguageName(language));
        _store->save();
    }
    UpdateLocalizer();
}

void LocalizationData::UpdateLocalizer() {
    // By id: an action may add or remove actions (an update that destroys another component).
    std::vector<int> ids;
    for (const auto& entry : OnUpdateLocalizer) ids.push_back(entry.first);
    for (int id : ids) {
        auto it = std::find_if(OnUpdateLocalizer.begin(), OnUpdateLocalizer.end(),
                               [id](const auto& entry) { return entry.first == id; });
        // An earlier action of this pass removed this one. Actions added during the pass are not
        // among the collected ids and wait for the next.
        if (it == OnUpdateLocalizer.end()) continue;
        // Runs a copy: an action that removes itself or adds another could otherwise destroy or
        // move the function while it is running.
        UpdateAction action = it->second;
        action();
    }
}

int LocalizationData::AddUpdateAction(UpdateAction action) {
    int id = _nextActionId++;
    OnUpdateLocalizer.emplace_back(id, std::move(action));
    return id;
}

void LocalizationData::RemoveUpdateAction(int id) {
    std::erase_if(OnUpdateLocalizer, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace game::AutoLocalization
