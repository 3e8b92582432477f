/*
 * Parses the scene's "Language=picture" entries into a list once, on awake, and from it hands the
 * Image a picture name at each update. The parsing comes before the base class's awake, because
 * that already runs the first update and would find an empty list. SetSprite changes the list
 * alone; the Image follows at the next UpdateUI.
 */
#include "game/locale/ImageLocalizer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/locale/LocalizationData.h"

namespace game::AutoLocalization {

void ImageLocalizer::reflect(eng::Reflector& r) {
    r.field("_spriteDataList", m_SpriteDataList);
}

void ImageLocalizer::awake() {
    for (const std::string& entry : m_SpriteDataList) {
        auto at = entry.find('=');
        // An entry without "=" gets no language and is skipped below, so at + 1 is never computed
        // from npos. "Japanese=title/logo_ja" splits at 8.
        auto language = at == std::string::npos ? std::nullopt : LanguageFromName(entry.substr(0, at));
        if (!language) {
            engine().log().error("ImageLocalizer: bad sprite entry \"" + entry + "\"");
            continue;
        }
        _spriteDataList.push_back({*language, entry.substr(at + 1)});
    }
    UILocalizer::awake();
}

std::optional<std::string> ImageLocalizer::GetSprite(AvailableLanguage language) const {
    for (const SpriteData& s : _spriteDataList)
        if (s.Language == language) return s.Sprite;
    return std::nullopt;
}

void ImageLocalizer::SetSprite(AvailableLanguage language, const std::string& sprite) {
    auto last = std::find_if(_spriteDataList.rbegin(), _spriteDataList.rend(),
                             [language](const SpriteData& s) { return s.Language == language; });
    // A reverse iterator's base() lies one past its element: for a match at index 2, last.base()
    // is index 3 and std::next(last).base() index 2.
    if (last != _spriteDataList.rend()) _spriteDataList.erase(std::next(last).base());
    _spriteDataList.push_back({language, sprite});
}

void ImageLocalizer::UpdateUI() {
    if (!_image) _image = object().get<eng::Image>();
    LocalizationData* d = data();
    if (!_image || !d) return;
    auto sprite = GetSprite(d->CurrentLanguage());
    if (!sprite) sprite = GetSprite(AvailableLanguage::English);
    _image->setPicture(sprite.value_or(""));
}

}  // namespace game::AutoLocalization
