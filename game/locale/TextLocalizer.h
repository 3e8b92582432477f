// Shows the own localization layer's text of `Key` in its Text, in the layer's font for the
// language. The text does not follow the language board.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/locale/UILocalizer.h"

namespace eng {
class Text;
}

namespace game::AutoLocalization {

class TextLocalizer final : public eng::Behaviour<TextLocalizer, UILocalizer> {
public:
    static constexpr const char* kTypeName = "TextLocalizer";
    void reflect(eng::Reflector& r) override;
    void UpdateUI() override;

    std::string Key;  // a LocalizedTextKey by name

private:
    eng::Text* _text = nullptr;
};

}  // namespace game::AutoLocalization
