/*
 * Resolves the scene's key name to a table row and writes its text, font and language code to the
 * Text at each update. The key and text lookups come before the first write, so an unknown key or
 * a missing row leaves what was shown.
 */
#include "game/locale/TextLocalizer.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/locale/LocalizationData.h"

namespace game::AutoLocalization {

void TextLocalizer::reflect(eng::Reflector& r) {
    r.field("Key", Key);
}

void TextLocalizer::UpdateUI() {
    if (!_text) _text = object().get<eng::Text>();
    LocalizationData* d = data();
    if (!_text || !d) return;
    auto key = KeyFromName(Key);
    if (!key) {
        engine().log().error("No data found.(Key : " + Key + ", DataName : " + d->dataName() + ")");
        return;
    }
    auto text = d->GetLocalizedText(*key);
    if (!text) return;
    // The layer owns this text: a key would hand it back to the engine's localization.
    _text->setKey("");
    _text->setText(*text);
    // Without a font for the language or for English, the Text keeps the one it has.
    if (auto font = d->GetLocalizedFont()) _text->setFont(*font);
    _text->setLanguage(LanguageCode(d->CurrentLanguage()));
}

}  // namespace game::AutoLocalization
