// Shows the picture of the own localization layer's language in its Image, the English one
// when the language has none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/locale/AvailableLanguage.h"
#include "game/locale/UILocalizer.h"

namespace eng {
class Image;
}

namespace game::AutoLocalization {

struct SpriteData {
    AvailableLanguage Language;
    std::string Sprite;  // a picture name below pictures/
};

class ImageLocalizer final : public eng::Behaviour<ImageLocalizer, UILocalizer> {
public:
    static constexpr const char* kTypeName = "ImageLocalizer";
    void reflect(eng::Reflector& r) override;
    void UpdateUI() override;

    std::optional<std::string> GetSprite(AvailableLanguage language) const;
    void SetSprite(AvailableLanguage language, const std::string& sprite);

protected:
    void awake() override;

private:
    eng::Image* _image = nullptr;
    std::vector<SpriteData> _spriteDataList;
    // Scene data: "Language=picture" entries ("Japanese=title/logo_ja").
    std::vector<std::string> m_SpriteDataList;
};

}  // namespace game::AutoLocalization
